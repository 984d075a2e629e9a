#include "frontend/DataFileWrite.h"

#include "frontend/DataFileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The marks that make a name the game's own: a new file being written beside
// its place, an old file's second name while a write runs, and an old file
// that a failed write could not put back, which stays for the player. Nobody
// names a copy of his own like that.
const QString WritingMark = QStringLiteral(".qor-writing-");
const QString KeptMark = QStringLiteral(".qor-kept-");
const QString OldMark = QStringLiteral(".qor-old-");

int SystemRename(const QString& from, const QString& to)
{
    return std::rename(NativePath(from).constData(), NativePath(to).constData()) == 0 ? 0 : errno;
}

int SystemLink(const QString& from, const QString& to)
{
    return ::link(NativePath(from).constData(), NativePath(to).constData()) == 0 ? 0 : errno;
}

int SystemRenameNoReplace(const QString& from, const QString& to)
{
    return ::renameat2(AT_FDCWD, NativePath(from).constData(), AT_FDCWD, NativePath(to).constData(),
                       RENAME_NOREPLACE) == 0
               ? 0
               : errno;
}

// The seams a caller gave, the system's calls for the others.
DataFileSeams WithSystemCalls(DataFileSeams seams)
{
    if (!seams.Rename)
        seams.Rename = SystemRename;
    if (!seams.Link)
        seams.Link = SystemLink;
    if (!seams.RenameNoReplace)
        seams.RenameNoReplace = SystemRenameNoReplace;
    return seams;
}

// A name beside target that a temporary file may take: target, the mark and
// six letters or digits.
QString NameBeside(const QString& target, const QString& mark)
{
    static constexpr char Characters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = target + mark;
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(Characters[QRandomGenerator::global()->bounded(int(sizeof Characters - 1))]);
    return name;
}

// Runs make on fresh names beside target until one is free; make returns 0,
// EEXIST for a name already taken, or another errno. Returns make's result.
template <typename Make> int MakeBeside(const QString& target, const QString& mark, QString& name, Make make)
{
    int result = EEXIST;
    for (int attempt = 0; attempt < 100 && result == EEXIST; ++attempt) {
        name = NameBeside(target, mark);
        result = make(name);
    }
    return result;
}

// A new empty file beside target, for writing, at a name nobody has taken;
// never through a link. Returns its descriptor, or -1 with errno.
int CreateBeside(const QString& target, const QString& mark, QString& name)
{
    int fd = -1;
    const int error = MakeBeside(target, mark, name, [&fd](const QString& path) {
        fd = ::open(NativePath(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        return fd >= 0 ? 0 : errno;
    });
    errno = error;
    return fd;
}

// Closes fd after its file has been written by fill; syncs it first. On any
// failure the file is removed again and the result says why.
template <typename Fill> DataFileWriteResult FinishBeside(int fd, const QString& name, const QString& target, Fill fill)
{
    bool written = fill(fd) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written)
        return {};
    ::unlink(NativePath(name).constData());
    return {DataFileFailure(target, error)};
}

// Gives the file at from the name to, which must be free: the call never
// goes through an existing name or a link, dangling or not. A rename that
// refuses to replace where the folder has one, else a hard link; where it has
// neither (FAT through FUSE) the name is first taken by a new empty file,
// which the whole file then replaces: under the lock no other write can come
// between, and a kill leaves an empty file there, never a piece of the file.
// Returns 0, EEXIST for a name already taken, or another errno.
int GiveFreeName(const DataFileSeams& seams, const QString& from, const QString& to)
{
    int result = seams.RenameNoReplace(from, to);
    if (result != EINVAL && result != ENOSYS && result != ENOTSUP)
        return result;
    result = seams.Link(from, to);
    if (result == 0)
        ::unlink(NativePath(from).constData());
    if (result == 0 || result == EEXIST)
        return result;
    const int taken = ::open(NativePath(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (taken < 0)
        return errno;
    ::close(taken);
    result = seams.Rename(from, to);
    if (result != 0)
        ::unlink(NativePath(to).constData());
    return result;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file at path itself, not a link's target; false when nothing is there.
bool StatusOf(const QString& path, struct stat& status)
{
    return ::lstat(NativePath(path).constData(), &status) == 0;
}

// Whether this user may remove a name of the file again in its folder. In a
// folder with the sticky bit (a shared 1777 folder) only the owner of the
// file or of the folder may, so a hard link to someone else's file there
// would stay for good.
bool MayRemoveAgain(const QString& folder, const struct stat& file)
{
    struct stat dir {};
    if (::stat(NativePath(folder).constData(), &dir) != 0)
        return false;
    if (!(dir.st_mode & S_ISVTX))
        return true;
    const uid_t user = ::geteuid();
    return user == 0 || user == file.st_uid || user == dir.st_uid;
}

// A new file beside target holding bytes, synced, with the mode of the file
// it is to replace. written receives its status.
DataFileWriteResult WriteBeside(const QString& target, QByteArrayView bytes, QString& name, struct stat& written)
{
    struct stat old {};
    const bool replaces = ::stat(NativePath(target).constData(), &old) == 0;
    const int fd = CreateBeside(target, WritingMark, name);
    if (fd < 0)
        return {DataFileFailure(target, errno)};
    // The old mode where the folder keeps modes; a folder that keeps none
    // (a FAT stick) may refuse it, which fails nothing.
    if (replaces)
        ::fchmod(fd, old.st_mode & 07777);
    if (::fstat(fd, &written) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(NativePath(name).constData());
        return {DataFileFailure(target, error)};
    }
    return FinishBeside(fd, name, target, [&](int out) { return WriteWhole(out, bytes); });
}

// A copy of the regular file at from, streamed into a new file beside target
// under mark, with from's mode.
DataFileWriteResult CopyBeside(const QString& from, const QString& target, const QString& mark, QString& name)
{
    int error = 0;
    struct stat status {};
    const int in = OpenRegularFile(from, error, &status);
    if (in < 0)
        return {OpenRegularFileFailure(from, error)};
    const int out = CreateBeside(target, mark, name);
    if (out < 0) {
        error = errno;
        ::close(in);
        return {DataFileFailure(target, error)};
    }
    const DataFileWriteResult copied = FinishBeside(out, name, target, [&](int fd) {
        ::fchmod(fd, status.st_mode & 07777);
        return CopyWhole(in, fd);
    });
    ::close(in);
    return copied;
}

// A second name for the file at target, to put it back by, so a later file
// of the same commit that cannot go in place undoes this one: a hard link
// where this user may remove it again, else (a folder without hard links, a
// shared folder) a copy, written under a temporary name and named only once
// whole, so a kill during the copy never leaves a piece under a kept name.
DataFileWriteResult KeepBeside(const QString& target, const QString& folder, const DataFileSeams& seams, QString& name)
{
    struct stat old {};
    if (StatusOf(target, old) && MayRemoveAgain(folder, old) &&
        MakeBeside(target, KeptMark, name, [&](const QString& path) { return seams.Link(target, path); }) == 0)
        return {};
    QString copy;
    if (const DataFileWriteResult copied = CopyBeside(target, target, WritingMark, copy); !copied)
        return copied;
    if (const int named =
            MakeBeside(target, KeptMark, name, [&](const QString& path) { return GiveFreeName(seams, copy, path); });
        named != 0) {
        ::unlink(NativePath(copy).constData());
        name.clear();
        return {DataFileFailure(target, named)};
    }
    return {};
}

void SyncFolder(const QString& folder)
{
    const int fd = ::open(NativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The game's file names, the start of every name the game gives.
const QString GameFileNames = QStringLiteral(R"((QORDATA[0-9]|STORECAMP|QORCHRT[A-F])\.QOR)");

// True for a name the game gives for good and takes ahead with an empty file
// where the folder can name a file in no other safe way: an old file that
// could not be put back, and a damaged file's backup.
bool IsLastingDataFileName(const QString& fileName)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        GameFileNames + QStringLiteral(R"(\.(qor-old-[A-Za-z0-9]{6}|bak([2-9]|[1-9][0-9])?))")));
    return pattern.match(fileName).hasMatch();
}

// Removes what a killed write of the game left behind, as only regular files:
// every file under one of its temporary names, for a second name belongs to
// the write that made it, and an empty file at a name it gives for good,
// which a write killed before its file came there left. A link, a FIFO or
// anything else under such a name stays, and so does every file the game
// keeps for good.
void RemoveLeftoverTemporaryFiles(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = dir.filePath(name);
        struct stat status {};
        if (!StatusOf(path, status) || !S_ISREG(status.st_mode))
            continue;
        if (IsTemporaryDataFileName(name) || (status.st_size == 0 && IsLastingDataFileName(name)))
            ::unlink(NativePath(path).constData());
    }
}

// Why files may not be written under lock: the lock is not held, or a file
// lies outside its folder. Empty when they may.
QString RefusalUnder(const DataFolderLock& lock, const std::vector<DataFileContents>& files)
{
    if (!lock)
        return lock.Error();
    for (const DataFileContents& contents : files)
        if (QDir::cleanPath(QFileInfo(contents.Path).absolutePath()) != lock.Folder())
            return QStringLiteral("%1 lies outside %2")
                .arg(QDir::toNativeSeparators(contents.Path), QDir::toNativeSeparators(lock.Folder()));
    return {};
}

// Gives place the free backup names of path in turn, path.bak first, until
// it takes one (0) or fails otherwise than finding the name taken (its
// errno). EEXIST when every name is taken.
template <typename Place> int PlaceAtFreeBackupName(const QString& path, QString& backup, Place place)
{
    // Enough names for any number of damaged files a player will ever see.
    constexpr int MostBackups = 99;
    for (int n = 1; n <= MostBackups; ++n) {
        backup = path + (n == 1 ? QStringLiteral(".bak") : QStringLiteral(".bak%1").arg(n));
        if (const int result = place(backup); result != EEXIST)
            return result;
    }
    return EEXIST;
}

DataFileWriteResult NoFreeBackupName(const QString& path)
{
    return {QStringLiteral("no free backup name for %1").arg(QDir::toNativeSeparators(path))};
}

} // namespace

bool IsTemporaryDataFileName(const QString& fileName)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(GameFileNames + QStringLiteral(R"(\.qor-(writing|kept)-[A-Za-z0-9]{6})")));
    return pattern.match(fileName).hasMatch();
}

DataFileWriteResult WriteDataFile(const DataFolderLock& lock, const QString& path, const QByteArray& bytes)
{
    return WriteDataFiles(lock, {{path, bytes}});
}

DataFileWriteResult WriteDataFiles(const DataFolderLock& lock, const std::vector<DataFileContents>& files,
                                   const DataFileSeams& given)
{
    if (const QString refused = RefusalUnder(lock, files); !refused.isEmpty())
        return {refused};
    if (files.empty())
        return {};
    const DataFileSeams seams = WithSystemCalls(given);
    RemoveLeftoverTemporaryFiles(lock.Folder());
    for (const DataFileContents& contents : files) {
        const QFileInfo existing(contents.Path);
        if (existing.exists() && !existing.isFile())
            return {NotARegularFile(contents.Path)};
    }
    struct Pending {
        QString Written;    // the new file beside its place, until it is renamed
        struct stat New {}; // what was written, to know it again in its place
        QString Kept;       // the old file's second name, to put it back by
    };
    std::vector<Pending> pending(files.size());
    const auto discard = [&] {
        for (const Pending& p : pending)
            for (const QString& name : {p.Written, p.Kept})
                if (!name.isEmpty())
                    ::unlink(NativePath(name).constData());
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (const DataFileWriteResult written =
                WriteBeside(files[i].Path, files[i].Bytes, pending[i].Written, pending[i].New);
            !written) {
            discard();
            return written;
        }
    }
    // Every file but the last may have to be put back.
    for (std::size_t i = 0; i + 1 < files.size(); ++i) {
        if (!QFileInfo::exists(files[i].Path))
            continue;
        if (const DataFileWriteResult kept = KeepBeside(files[i].Path, lock.Folder(), seams, pending[i].Kept); !kept) {
            discard();
            return kept;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const int error = seams.Rename(pending[i].Written, files[i].Path);
        if (error == 0) {
            pending[i].Written.clear();
            continue;
        }
        // A temporary file that is gone is the one to name, not its target.
        DataFileWriteResult failed{DataFileFailure(error == ENOENT ? pending[i].Written : files[i].Path, error)};
        for (std::size_t j = 0; j < i; ++j) {
            // Only what this write put there is undone.
            struct stat now {};
            if (!StatusOf(files[j].Path, now) || !SameFile(now, pending[j].New))
                continue;
            if (pending[j].Kept.isEmpty()) {
                ::unlink(NativePath(files[j].Path).constData());
            } else if (seams.Rename(pending[j].Kept, files[j].Path) == 0) {
                pending[j].Kept.clear();
            } else {
                // The last copy of the old file stays, under a name that no
                // later write removes, and the player is told where.
                QString old;
                if (MakeBeside(files[j].Path, OldMark, old,
                               [&](const QString& name) { return GiveFreeName(seams, pending[j].Kept, name); }) != 0)
                    old = pending[j].Kept;
                failed.Error += QStringLiteral("; the old %1 could not be put back and is kept as %2")
                                    .arg(QDir::toNativeSeparators(files[j].Path), QDir::toNativeSeparators(old));
                pending[j].Kept.clear();
            }
        }
        discard();
        return failed;
    }
    discard();
    SyncFolder(lock.Folder());
    return {};
}

DataFileWriteResult WriteDataFileBackup(const DataFolderLock& lock, const QString& path, const DataFileSeams& given)
{
    if (const QString refused = RefusalUnder(lock, {{path, {}}}); !refused.isEmpty())
        return {refused};
    const DataFileSeams seams = WithSystemCalls(given);
    RemoveLeftoverTemporaryFiles(lock.Folder());
    int error = 0;
    struct stat status {};
    const int in = OpenRegularFile(path, error, &status);
    if (in < 0)
        return {OpenRegularFileFailure(path, error)};
    ::close(in);
    QString backup;
    // A hard link keeps every byte at once, however large the file; the
    // chart itself is then replaced by a new file, never written through.
    if (MayRemoveAgain(lock.Folder(), status)) {
        const int linked =
            PlaceAtFreeBackupName(path, backup, [&](const QString& name) { return seams.Link(path, name); });
        if (linked == 0) {
            SyncFolder(lock.Folder());
            return {};
        }
        if (linked == EEXIST)
            return NoFreeBackupName(path);
    }
    QString written;
    if (const DataFileWriteResult copied = CopyBeside(path, path, WritingMark, written); !copied)
        return copied;
    const int placed =
        PlaceAtFreeBackupName(path, backup, [&](const QString& name) { return GiveFreeName(seams, written, name); });
    if (placed != 0) {
        ::unlink(NativePath(written).constData());
        return placed == EEXIST ? NoFreeBackupName(path) : DataFileWriteResult{DataFileFailure(backup, placed)};
    }
    SyncFolder(lock.Folder());
    return {};
}
