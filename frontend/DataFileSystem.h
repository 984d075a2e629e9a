#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <sys/stat.h>

// The system calls under the data files, shared by their reading and writing
// side: how a path is named to the system, how a failure is told, and how a
// file is opened, written and copied without ever waiting on what is not a
// regular file.

QByteArray NativePath(const QString& path);

// "<path>: <the system's text for error>", for a message to the player.
QString DataFileFailure(const QString& path, int error);
// "<path> is not a regular file".
QString NotARegularFile(const QString& path);
// Why a file was not read, for a message: "<path> is a link, not a file"
// when a link, dangling or not, is in its place, else "<path> cannot be read".
QString UnreadableFile(const QString& path);

// What OpenRegularFile sets error to when something other than a regular
// file is at the path.
inline constexpr int NotARegularFileError = -1;

// Opens the file at path for reading, never through a link and never waiting
// on a FIFO or device: what was opened is checked, and only a regular file is
// kept open. Returns its descriptor, or -1 with error set to errno or to
// NotARegularFileError. When status is given it receives the file's status.
int OpenRegularFile(const QString& path, int& error, struct stat* status = nullptr);
// Why OpenRegularFile failed with error, for a message: a link says so,
// something else that is not a regular file too, and any other failure
// gives the system's text.
QString OpenRegularFileFailure(const QString& path, int error);

// Writes all of bytes to fd; false with errno on failure.
bool WriteWhole(int fd, QByteArrayView bytes);

// Copies everything from in to out in small pieces, so a file of any size
// costs no more memory than one piece; false with errno on failure.
bool CopyWhole(int in, int out);
