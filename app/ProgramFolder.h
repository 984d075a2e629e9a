#pragma once

#include <QString>
#include <QStringList>

// The environment variable that names the folder where the game keeps its
// files, for a portable game or a test run.
inline constexpr char ProgramFolderVariable[] = "QOR_DATA_DIR";

// The folder where the game keeps its charts and saved campaigns: the one
// given on the command line (--data-dir), else the one named by QOR_DATA_DIR,
// else the player's own application data folder (~/.local/share/QOR on
// Linux). It is made when missing, for this user alone (mode 0700, with any
// parent it makes); one that is there keeps its mode. One that cannot be
// made is still the folder, and every save into it then tells the player it
// failed.
QString ChooseProgramFolder(const QString& commandLineFolder, const QString& environmentFolder);

// Reads --data-dir from the program's arguments (and answers --help); exits
// with a message on an option it does not know, as command-line tools do.
QString ProgramFolderOfCommandLine(const QStringList& arguments);
