#include "frontend/DataFolderLock.h"

#include "frontend/DataFileSystem.h"
#include "frontend/PrivateFolder.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

DataFolderLock::DataFolderLock(const QString& folder, std::chrono::milliseconds patience)
    : m_folder(QDir::cleanPath(QDir(folder).absolutePath()))
{
    MakePrivateFolder(m_folder);
    m_fd = ::open(NativePath(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
        m_error = DataFileFailure(m_folder, errno);
        return;
    }
    const auto giveUpAt = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return;
        if (errno == EINTR)
            continue;
        // A file system that keeps no locks (some network shares) cannot
        // tell us about another copy; writing there beats refusing to.
        if (errno != EWOULDBLOCK)
            return;
        if (std::chrono::steady_clock::now() >= giveUpAt)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_busy = true;
    m_error = QStringLiteral("another copy of QOR was writing into this folder");
    ::close(m_fd);
    m_fd = -1;
}

DataFolderLock::~DataFolderLock()
{
    // Closing the folder lets go of its lock.
    if (m_fd >= 0)
        ::close(m_fd);
}
