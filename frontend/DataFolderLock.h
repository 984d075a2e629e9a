#pragma once

#include <QString>

#include <chrono>

// The right to write into the data folder, held by one write of the game at
// a time, so that a second copy of the game on the same folder can neither
// remove this write's files nor have its own undone. Whoever reads a file to
// write it again (the slot list, a chart) takes the lock before reading and
// holds it until the file is written, and hands it to the writes below.
//
// The lock is the folder's own flock(2): nothing is created in the folder,
// and a copy of the game that is killed lets go of it with its process. A
// folder that is missing is made first, as at start-up and for this user
// alone, so a folder removed while the game runs is there again for the
// write.
//
// One process takes it once per write: a second lock of the same folder in
// the same process would wait on the first and then fail.
class DataFolderLock {
public:
    // How long a write waits for another copy of the game to finish its own
    // before it gives up and says so.
    static constexpr std::chrono::milliseconds DefaultPatience{2000};

    explicit DataFolderLock(const QString& folder, std::chrono::milliseconds patience = DefaultPatience);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // True while the folder is this write's.
    explicit operator bool() const { return m_error.isEmpty(); }
    // Why the folder could not be had; empty while it is held.
    const QString& Error() const { return m_error; }
    // True when the folder could not be had only because another copy of
    // the game was writing into it all the while: the same write may work
    // a moment later.
    bool Busy() const { return m_busy; }
    // The folder, as an absolute path.
    const QString& Folder() const { return m_folder; }

private:
    QString m_folder;
    QString m_error;
    bool m_busy = false;
    int m_fd = -1;
};
