/*
 * Tests ChooseProgramFolder, which picks the folder from the command-line option, then from the
 * environment variable, then from the user's data location, and creates it. The folder is returned
 * even when it cannot be created. A folder it creates, and any parent it creates on the way, gets
 * mode 0700 under any umask, while a folder that already exists keeps its mode. A relative path is
 * resolved against the current folder. ProgramFolderOfCommandLine is tested for letting --data-dir
 * outrank the environment variable.
 */
#include "app/ProgramFolder.h"

#include "tests/support/FileHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Where the files go, from the strongest choice to the default; each folder
// is made when missing.
TEST(ProgramFolder, CommandLineThenEnvironmentThenTheUsersDataFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString option = QDir(dir.path()).filePath(QStringLiteral("option/nested"));
    const QString variable = QDir(dir.path()).filePath(QStringLiteral("variable"));

    // The variable is also given but loses to the option, and it is never created.
    EXPECT_EQ(ChooseProgramFolder(option, variable), option);
    EXPECT_TRUE(QFileInfo(option).isDir());
    EXPECT_FALSE(QFileInfo::exists(variable));

    EXPECT_EQ(ChooseProgramFolder(QString(), variable), variable);
    EXPECT_TRUE(QFileInfo(variable).isDir());

    // The test mode keeps the player's own folder out of it.
    QStandardPaths::setTestModeEnabled(true);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The data location is compared in absolute form, since that is how ChooseProgramFolder
    // returns it.
    EXPECT_EQ(ChooseProgramFolder(QString(), QString()), QDir(data).absolutePath());
    EXPECT_TRUE(QFileInfo(data).isDir());
    // Removed while test mode is still on, so the test-mode folder is what gets deleted and not
    // the player's own.
    QDir(data).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
}

// Whatever the umask, the folder the game makes and each parent it makes on
// the way are the user's alone; a folder that was there keeps its mode, so
// one shared on purpose stays shared.
TEST(ProgramFolder, AFolderTheGameMakesIsTheUsersAloneAndOneThatWasThereKeepsItsMode)
{
    // Umask 0 would leave a created folder open to everyone unless its mode is set on purpose, and
    // 022 is the usual default; both must end at 0700.
    for (const mode_t mask : {mode_t(0), mode_t(022)}) {
        SCOPED_TRACE(mask);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString shared = dir.filePath(QStringLiteral("shared"));
        ASSERT_TRUE(QDir().mkdir(shared));
        // The mode is set explicitly because mkdir's result depends on the umask of the running
        // process.
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0775), 0);
        const QString parent = QDir(shared).filePath(QStringLiteral("made"));
        const QString folder = QDir(parent).filePath(QStringLiteral("QOR"));
        {
            // The umask applies only inside this block, so the mode checks below run under the
            // process's own umask.
            const UmaskScope scope(mask);
            EXPECT_EQ(ChooseProgramFolder(folder, QString()), folder);
        }
        EXPECT_EQ(ModeOf(folder), 0700);
        EXPECT_EQ(ModeOf(parent), 0700);
        EXPECT_EQ(ModeOf(shared), 0775);

        // A mode other than 0700 is set on the existing folder so the second call can show that it
        // is left alone.
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0750), 0);
        const UmaskScope scope(mask);
        EXPECT_EQ(ChooseProgramFolder(QString(), folder), folder);
        EXPECT_EQ(ModeOf(folder), 0750) << "the player's own choice stays";
    }
}

TEST(ProgramFolder, ARelativeFolderIsTakenFromWhereTheGameStarts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString chosen = ChooseProgramFolder(QStringLiteral("portable"), QString());
    // The current folder is restored before the checks, so the tests that follow do not run from
    // inside the temporary folder.
    QDir::setCurrent(before);
    EXPECT_EQ(chosen, QDir(dir.path()).filePath(QStringLiteral("portable")));
    EXPECT_TRUE(QFileInfo(chosen).isDir());
}

TEST(ProgramFolder, AFolderThatCannotBeMadeIsStillTheFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = QDir(dir.path()).filePath(QStringLiteral("a-file"));
    // A plain file stands where a parent folder would have to go, so creating the folder beneath
    // it fails.
    QFile(file).open(QIODevice::WriteOnly);
    const QString beneath = QDir(file).filePath(QStringLiteral("saves"));
    EXPECT_EQ(ChooseProgramFolder(beneath, QString()), beneath);
    EXPECT_FALSE(QFileInfo(beneath).isDir());
}

TEST(ProgramFolder, TheOptionOutranksTheEnvironmentVariable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString option = QDir(dir.path()).filePath(QStringLiteral("option"));
    const QString variable = QDir(dir.path()).filePath(QStringLiteral("variable"));
    qputenv(ProgramFolderVariable, variable.toLocal8Bit());
    // With only the program name on the command line, the environment variable decides.
    EXPECT_EQ(ProgramFolderOfCommandLine({QStringLiteral("qor")}), variable);
    EXPECT_EQ(ProgramFolderOfCommandLine({QStringLiteral("qor"), QStringLiteral("--data-dir"), option}), option);
    // Unset after the checks so the variable does not reach later tests; a failed EXPECT does not
    // stop the test before this line.
    qunsetenv(ProgramFolderVariable);
}

} // namespace
