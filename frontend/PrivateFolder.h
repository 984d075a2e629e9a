#pragma once

#include <QString>

// Makes the folder, and any of its parents that are missing, for this user
// alone (mode 0700, whatever the umask): the game's folder holds the saves
// and the lock every write takes, neither of which is another user's
// business. A folder that is there already keeps its mode, so a folder
// shared on purpose stays shared. True when the folder is there afterwards.
bool MakePrivateFolder(const QString& folder);
