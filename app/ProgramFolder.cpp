/*
 * Decides where the game keeps its files, taking the --data-dir option, then the
 * ProgramFolderVariable environment value, then Qt's writable AppDataLocation, and makes the
 * chosen folder absolute and private before returning it.
 */
#include "app/ProgramFolder.h"

#include "frontend/PrivateFolder.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

QString ChooseProgramFolder(const QString& commandLineFolder, const QString& environmentFolder)
{
    // An empty string counts as not given, so an empty --data-dir falls through to the environment
    // value.
    QString folder = !commandLineFolder.isEmpty()   ? commandLineFolder
                     : !environmentFolder.isEmpty() ? environmentFolder
                                                    : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A relative choice is resolved against the working directory at the time of this call.
    folder = QDir(folder).absolutePath();
    MakePrivateFolder(folder);
    return folder;
}

QString ProgramFolderOfCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("QOR, the Ballotrix game"));
    parser.addHelpOption();
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QStringLiteral("Keep the charts and saved campaigns in <folder> (else $%1, else the user's data folder).")
            .arg(QLatin1String(ProgramFolderVariable)),
        QStringLiteral("folder"));
    parser.addOption(dataDir);
    parser.process(arguments);
    return ChooseProgramFolder(parser.value(dataDir), qEnvironmentVariable(ProgramFolderVariable));
}
