#include "app/ProgramFolder.h"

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

    EXPECT_EQ(ChooseProgramFolder(option, variable), option);
    EXPECT_TRUE(QFileInfo(option).isDir());
    EXPECT_FALSE(QFileInfo::exists(variable));

    EXPECT_EQ(ChooseProgramFolder(QString(), variable), variable);
    EXPECT_TRUE(QFileInfo(variable).isDir());

    // The test mode keeps the player's own folder out of it.
    QStandardPaths::setTestModeEnabled(true);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EXPECT_EQ(ChooseProgramFolder(QString(), QString()), QDir(data).absolutePath());
    EXPECT_TRUE(QFileInfo(data).isDir());
    QDir(data).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
}

TEST(ProgramFolder, ARelativeFolderIsTakenFromWhereTheGameStarts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString chosen = ChooseProgramFolder(QStringLiteral("portable"), QString());
    QDir::setCurrent(before);
    EXPECT_EQ(chosen, QDir(dir.path()).filePath(QStringLiteral("portable")));
    EXPECT_TRUE(QFileInfo(chosen).isDir());
}

TEST(ProgramFolder, AFolderThatCannotBeMadeIsStillTheFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = QDir(dir.path()).filePath(QStringLiteral("a-file"));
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
    EXPECT_EQ(ProgramFolderOfCommandLine({QStringLiteral("qor")}), variable);
    EXPECT_EQ(ProgramFolderOfCommandLine({QStringLiteral("qor"), QStringLiteral("--data-dir"), option}), option);
    qunsetenv(ProgramFolderVariable);
}

} // namespace
