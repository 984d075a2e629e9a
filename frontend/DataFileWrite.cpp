// The write side of the data files: whole files, synced and renamed into
// place, so a file on disk is always an old one or a new one, never half.

#include "frontend/DataFileFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

QString Failure(const QString& path, int error)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error)));
}

// A name beside target that a temporary file may take: target, a dot and six
// letters or digits.
QString NameBeside(const QString& target)
{
    static constexpr char Characters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = target + QLatin1Char('.');
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(Characters[QRandomGenerator::global()->bounded(int(sizeof Characters - 1))]);
    return name;
}

// Runs make on fresh names beside target until one is free; make returns -1
// with errno EEXIST for a name already taken. Returns make's result.
template <typename Make> int MakeBeside(const QString& target, QString& name, Make make)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = NameBeside(target);
        const int result = make(Native(name));
        if (result >= 0 || errno != EEXIST)
            return result;
    }
    return -1;
}

// A new empty file beside target, for writing, at a name nobody has taken;
// never through a link. Returns its descriptor, or -1 with errno.
int CreateBeside(const QString& target, QString& name)
{
    return MakeBeside(target, name, [](const QByteArray& path) {
        return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    });
}

bool WriteWhole(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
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
    ::unlink(Native(name));
    return {Failure(target, error)};
}

// A new file beside target holding bytes, synced, with the mode of the file
// it is to replace.
DataFileWriteResult WriteBeside(const QString& target, QByteArrayView bytes, QString& name)
{
    struct stat old {};
    const bool replaces = ::stat(Native(target), &old) == 0;
    const int fd = CreateBeside(target, name);
    if (fd < 0)
        return {Failure(target, errno)};
    if (replaces)
        ::fchmod(fd, old.st_mode & 07777);
    return FinishBeside(fd, name, target, [&](int out) { return WriteWhole(out, bytes); });
}

// A second name for the file at target, to put it back by, so a later file
// of the same commit that cannot go in place undoes this one. A folder that
// knows no hard links gets a copy.
DataFileWriteResult KeepBeside(const QString& target, QString& name)
{
    const QByteArray from = Native(target);
    if (MakeBeside(target, name, [&](const QByteArray& path) { return ::link(from.constData(), path.constData()); }) ==
        0)
        return {};
    QFile old(target);
    if (!old.open(QIODevice::ReadOnly))
        return {Failure(target, EIO)};
    const QByteArray bytes = old.readAll();
    if (old.error() != QFileDevice::NoError)
        return {Failure(target, EIO)};
    return WriteBeside(target, bytes, name);
}

int Rename(const QString& from, const QString& to)
{
    return std::rename(Native(from).constData(), Native(to).constData()) == 0 ? 0 : errno;
}

void SyncFolder(const QString& folder)
{
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool IsRegularFile(const QString& path)
{
    struct stat status {};
    return ::lstat(Native(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// Only what a killed write of the game left behind goes: regular files of
// the temporary pattern, never a link or anything else.
void RemoveLeftoverTemporaryFiles(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = dir.filePath(name);
        if (IsLeftoverTemporaryFileName(name) && IsRegularFile(path))
            ::unlink(Native(path).constData());
    }
}

void RemoveLeftoversBeside(const std::vector<DataFileContents>& files)
{
    QSet<QString> folders;
    for (const DataFileContents& contents : files)
        folders.insert(QFileInfo(contents.Path).absolutePath());
    for (const QString& folder : folders)
        RemoveLeftoverTemporaryFiles(folder);
}

// Puts a file that is already written in place at a free name of the
// backups, never replacing anything that is there.
DataFileWriteResult PlaceBackup(const QString& path, const QString& written)
{
    // Enough names for any number of damaged files a player will ever see.
    constexpr int MostBackups = 99;
    for (int n = 1; n <= MostBackups; ++n) {
        const QString backup = path + (n == 1 ? QStringLiteral(".bak") : QStringLiteral(".bak%1").arg(n));
        const QByteArray from = Native(written);
        const QByteArray to = Native(backup);
        int result = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        if (result != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
            // A folder that cannot rename without replacing: a hard link
            // refuses an existing name just the same.
            result = ::link(from.constData(), to.constData());
            if (result == 0)
                ::unlink(from.constData());
        }
        if (result == 0)
            return {};
        if (errno != EEXIST)
            return {Failure(backup, errno)};
    }
    return {QStringLiteral("no free backup name for %1").arg(QDir::toNativeSeparators(path))};
}

} // namespace

bool IsLeftoverTemporaryFileName(const QString& fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(QORDATA[0-9]|STORECAMP|QORCHRT[A-F])\.QOR(\.bak[0-9]*)?\.[A-Za-z0-9]{6}$)"));
    return pattern.match(fileName).hasMatch();
}

DataFileWriteResult WriteDataFile(const QString& path, const QByteArray& bytes)
{
    return WriteDataFiles({{path, bytes}});
}

DataFileWriteResult WriteDataFiles(const std::vector<DataFileContents>& files, const DataFileRename& rename)
{
    RemoveLeftoversBeside(files);
    for (const DataFileContents& contents : files) {
        const QFileInfo existing(contents.Path);
        if (existing.exists() && !existing.isFile())
            return {QStringLiteral("%1 is not a regular file").arg(QDir::toNativeSeparators(contents.Path))};
    }
    struct Pending {
        QString Written; // the new file beside its place, until it is renamed
        QString Kept;    // the old file's second name, to put it back by
    };
    std::vector<Pending> pending(files.size());
    const auto discard = [&] {
        for (const Pending& p : pending)
            for (const QString& name : {p.Written, p.Kept})
                if (!name.isEmpty())
                    ::unlink(Native(name).constData());
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (const DataFileWriteResult written = WriteBeside(files[i].Path, files[i].Bytes, pending[i].Written);
            !written) {
            discard();
            return written;
        }
    }
    // Every file but the last may have to be put back.
    for (std::size_t i = 0; i + 1 < files.size(); ++i) {
        if (!QFileInfo::exists(files[i].Path))
            continue;
        if (const DataFileWriteResult kept = KeepBeside(files[i].Path, pending[i].Kept); !kept) {
            discard();
            return kept;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const int error =
            rename ? rename(pending[i].Written, files[i].Path) : Rename(pending[i].Written, files[i].Path);
        if (error == 0) {
            pending[i].Written.clear();
            continue;
        }
        DataFileWriteResult failed{Failure(files[i].Path, error)};
        for (std::size_t j = 0; j < i; ++j) {
            const bool putBack = pending[j].Kept.isEmpty() ? ::unlink(Native(files[j].Path).constData()) == 0
                                                           : Rename(pending[j].Kept, files[j].Path) == 0;
            if (putBack)
                pending[j].Kept.clear();
            else
                failed.Error +=
                    QStringLiteral("; %1 could not be put back").arg(QDir::toNativeSeparators(files[j].Path));
        }
        discard();
        return failed;
    }
    SyncFolder(QFileInfo(files.front().Path).absolutePath());
    discard();
    return {};
}

DataFileWriteResult WriteDataFileBackup(const QString& path)
{
    RemoveLeftoversBeside({{path, {}}});
    const int in = ::open(Native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return {Failure(path, errno)};
    struct stat status {};
    if (::fstat(in, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(in);
        return {QStringLiteral("%1 is not a regular file").arg(QDir::toNativeSeparators(path))};
    }
    QString written;
    const int out = CreateBeside(path, written);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return {Failure(path, error)};
    }
    const DataFileWriteResult copied = FinishBeside(out, written, path, [in](int fd) {
        std::array<char, 64 * 1024> buffer{};
        for (;;) {
            const ssize_t n = ::read(in, buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return n == 0;
            if (!WriteWhole(fd, QByteArrayView(buffer.data(), n)))
                return false;
        }
    });
    ::close(in);
    if (!copied)
        return copied;
    const DataFileWriteResult placed = PlaceBackup(path, written);
    if (!placed)
        ::unlink(Native(written).constData());
    else
        SyncFolder(QFileInfo(path).absolutePath());
    return placed;
}
