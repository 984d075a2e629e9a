#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

// Another copy of the game writing into a folder, in a process of its own:
// it holds the folder's lock as a write does, and lets go after holdFor, at
// Release(), or when it ends, whichever comes first. The child calls only
// what is safe after fork() in a process with threads.
class FolderLockHolder {
public:
    FolderLockHolder(const QString& folder, std::chrono::milliseconds holdFor)
    {
        const QByteArray path = QFile::encodeName(folder);
        if (pipe(m_held) != 0 || pipe(m_release) != 0)
            return;
        m_pid = fork();
        if (m_pid != 0)
            return;
        alarm(30);
        const int fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || flock(fd, LOCK_EX) != 0 || write(m_held[1], "h", 1) != 1)
            _exit(3);
        pollfd release{m_release[0], POLLIN, 0};
        poll(&release, 1, int(holdFor.count()));
        _exit(0);
    }
    ~FolderLockHolder()
    {
        Release();
        for (int* ends : {m_held, m_release})
            for (int i : {0, 1})
                if (ends[i] >= 0)
                    close(ends[i]);
    }
    FolderLockHolder(const FolderLockHolder&) = delete;
    FolderLockHolder& operator=(const FolderLockHolder&) = delete;

    // Returns once the holder has the folder; false when it never got it.
    bool Holds()
    {
        char c = 0;
        return m_pid > 0 && read(m_held[0], &c, 1) == 1;
    }
    // Lets go of the folder and waits for the holder to end.
    void Release()
    {
        if (m_pid <= 0)
            return;
        // A holder that has ended already is reaped all the same.
        const ssize_t told = write(m_release[1], "r", 1);
        (void)told;
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_held[2] = {-1, -1};
    int m_release[2] = {-1, -1};
};
