#pragma once

#include "frontend/DataFolderLock.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// The write side of the data files: whole files, synced and renamed into
// place under the folder's lock, so a file on disk is always an old one or a
// new one, never half.

// How a write went: Error says why the file is not in place, and is empty
// when it is.
struct [[nodiscard]] DataFileWriteResult {
    QString Error;

    explicit operator bool() const { return Error.isEmpty(); }
};

// Files that belong together, written all or none.
struct DataFileContents {
    QString Path;
    QByteArray Bytes;
};

// The calls that give files their names, each returning 0 or the errno of
// its failure. Only tests give any: a write uses rename(2), link(2) and
// renameat2(2) with RENAME_NOREPLACE.
struct DataFileSeams {
    using Call = std::function<int(const QString& from, const QString& to)>;
    Call Rename;
    Call Link;
    Call RenameNoReplace;
};

// Writes files into the locked folder whole, all or none: every one is first
// written and synced beside its old file, under a temporary name of the game
// (the file's name, ".qor-writing-" and six letters or digits); only then are
// they put in place, in the order given. Every old file but the last keeps a
// second name meanwhile (".qor-kept-"), a hard link where this user may
// remove it again, else a copy written under a temporary name and named once
// whole. Should one fail to go in place, those before it get their old files
// back, so a reader never finds the new first file with the old second one
// but for the instant between two renames. When anything fails (a full disk,
// a file too large, a folder that cannot be written, something other than a
// regular file in a file's place) the old files stay and the result says
// why; an old file that cannot be put back stays for good under a name of
// its own (the file's name, ".qor-old-" and six letters or digits), which the
// result gives. A replaced file keeps its mode. Every write first removes
// what a killed write of the game left: every regular file under one of its
// temporary names, and an empty one at a name it gives for good (an old
// file's or a backup's, taken ahead where the folder has no safer way to
// name a file). No files: nothing is written.
DataFileWriteResult WriteDataFiles(const DataFolderLock& lock, const std::vector<DataFileContents>& files,
                                   const DataFileSeams& seams = {});
DataFileWriteResult WriteDataFile(const DataFolderLock& lock, const QString& path, const QByteArray& bytes);

// Keeps the whole file at path, byte for byte, beside it under the first
// name of path.bak, path.bak2, path.bak3, ... at which nothing is, not even
// a dangling link: the copy never goes through an existing name, so no
// earlier copy is written over and nothing is written outside the folder.
// It is a hard link where this user may remove it again, else a copy
// written beside under a temporary name and given its name once whole: by a
// rename that refuses to replace, a hard link, or where the folder has
// neither, by replacing an empty file made at the free name. A copy cut
// short never stays.
DataFileWriteResult WriteDataFileBackup(const DataFolderLock& lock, const QString& path,
                                        const DataFileSeams& seams = {});

// True for a name the game alone gives its temporary files in the data
// folder ("QORDATA0.QOR.qor-writing-tghaKB", "QORDATA0.QOR.qor-kept-tghaKB"),
// whole, and for no other name; not for the names of what it keeps for good
// ("QORDATA0.QOR.qor-old-tghaKB").
bool IsTemporaryDataFileName(const QString& fileName);
