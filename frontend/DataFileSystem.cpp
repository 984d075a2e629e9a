/*
 * Wraps the POSIX calls that both the reading and the writing side of the data files use: message
 * texts for failures, an open that only keeps a regular file, and loops that write or copy whole.
 * OpenRegularFile opens without following links or waiting, checks the opened descriptor with
 * fstat, and only then clears the non-blocking flag. OpenRegularFileFailure turns its error into a
 * message, checking for a link first.
 */
#include "frontend/DataFileSystem.h"

#include <QDir>
#include <QFile>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

QByteArray NativePath(const QString& path)
{
    return QFile::encodeName(path);
}

QString DataFileFailure(const QString& path, int error)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error)));
}

QString NotARegularFile(const QString& path)
{
    return QStringLiteral("%1 is not a regular file").arg(QDir::toNativeSeparators(path));
}

namespace {

// Whether a link, dangling or not, is at path itself.
bool IsLink(const QString& path)
{
    struct stat status {};
    // lstat does not follow the link, so a dangling link counts too.
    return ::lstat(NativePath(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

QString LinkNotAFile(const QString& path)
{
    return QStringLiteral("%1 is a link, not a file").arg(QDir::toNativeSeparators(path));
}

} // namespace

QString UnreadableFile(const QString& path)
{
    return IsLink(path) ? LinkNotAFile(path) : QStringLiteral("%1 cannot be read").arg(QDir::toNativeSeparators(path));
}

QString OpenRegularFileFailure(const QString& path, int error)
{
    // An open with O_NOFOLLOW on a link fails with an errno (ELOOP on Linux), so the link is
    // looked for first to give the clearer message.
    if (IsLink(path))
        return LinkNotAFile(path);
    return error == NotARegularFileError ? NotARegularFile(path) : DataFileFailure(path, error);
}

int OpenRegularFile(const QString& path, int& error, struct stat* status)
{
    // Opening first and looking at what was opened leaves no moment in which
    // a FIFO put in the file's place could make the open wait for a writer.
    const int fd = ::open(NativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    struct stat opened {};
    const bool known = ::fstat(fd, &opened) == 0;
    if (!known || !S_ISREG(opened.st_mode)) {
        // errno values are positive, so NotARegularFileError (-1) never collides with one.
        error = known ? NotARegularFileError : errno;
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    // O_NONBLOCK was only needed for the open; once the file is known to be regular it is cleared
    // so later reads block as usual.
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error = errno;
        ::close(fd);
        return -1;
    }
    if (status)
        *status = opened;
    return fd;
}

bool WriteWhole(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, static_cast<std::size_t>(bytes.size() - done));
        // An interrupted write is retried from the same offset.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        // A partial write advances the offset: for 100 bytes, a write of 60 leaves the next call
        // to write the last 40.
        done += n;
    }
    return true;
}

bool CopyWhole(int in, int out)
{
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        // A read of 0 is end of file and succeeds; a negative read fails with errno set.
        if (n <= 0)
            return n == 0;
        if (!WriteWhole(out, QByteArrayView(buffer.data(), n)))
            return false;
    }
}
