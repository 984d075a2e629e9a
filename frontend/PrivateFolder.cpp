#include "frontend/PrivateFolder.h"

#include "frontend/DataFileSystem.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

bool MakePrivateFolder(const QString& folder)
{
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    const QString parent = info.path();
    if (parent != path && !MakePrivateFolder(parent))
        return false;
    const QByteArray native = NativePath(path);
    if (::mkdir(native.constData(), 0700) != 0)
        // Another process may have made it meanwhile; that one keeps its mode.
        return errno == EEXIST && QFileInfo(path).isDir();
    // A umask that takes the owner's own bits away would leave a folder the
    // game cannot use; only the folder just made is changed.
    return ::chmod(native.constData(), 0700) == 0;
}
