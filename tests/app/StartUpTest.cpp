#include "app/GameProgram.h"
#include "frontend/modPresidentElectChart.h"
#include "frontend/modSavedCampaign.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/TestGame.h"

#include "app/ProgramIcon.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Started under a file-size limit, the game must live through a save and a
// chart entry that do not fit: both report the failure and the old files
// stay. The child starts with SIGXFSZ at its default, which ends a process,
// as the game's own process does; only the start-up code may change that.
TEST(StartUp, AFileSizeLimitFailsTheWritesInsteadOfEndingTheGame)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString chart = QDir(dir.path()).filePath(QStringLiteral("QORCHRTE.QOR"));
    QList<PresidentElectChartEntry> winners;
    for (int i = 0; i < 12; ++i)
        winners.append({QStringLiteral("Gov. Winner %1").arg(i), QStringLiteral("D"), std::int16_t(500 - i), 1, 1});
    const QByteArray oldChart = WritePresidentElectChart(winners);
    ASSERT_GT(oldChart.size(), 300);
    WriteAll(chart, oldChart);
    TestGame t;
    t.Game.States.InitializeStateInformation();
    t.Game.Clock.SetTotalWeeks(18);

    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            SetUpGameApplication();
            rlimit limit{};
            limit.rlim_cur = limit.rlim_max = 300;
            setrlimit(RLIMIT_FSIZE, &limit);
            const bool entered =
                static_cast<bool>(AddPresidentElectToChart(dir.path(), 72, "Sen. New", "R", 538, 1, 1));
            SavedCampaignIndex index;
            const SaveCampaignResult saved =
                SaveCampaign(dir.path(), t.Game, {}, 2, LookAtSavedSlot(dir.path(), 2), index);
            std::fprintf(stderr, "chart entered: %d, save: [%s]\n", entered, qPrintable(saved.Error));
            _exit(!entered && !saved ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "chart entered: 0, save: \\[.*File too large\\]");
    EXPECT_EQ(ReadAll(chart), oldChart);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"QORCHRTE.QOR"});
}

// The icon comes once the first window has painted, and it is the game's
// own: the window shown before it carries it too. In a child process, since
// the set-up changes the process's signal handling.
TEST(StartUp, TheFirstWindowGetsTheGamesIconOnceItHasPainted)
{
    EXPECT_EXIT(
        {
            SetUpGameApplication();
            QWidget window;
            window.show();
            const QDeadlineTimer deadline(5000);
            while (QApplication::windowIcon().isNull() && !deadline.hasExpired())
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            const QImage expected = ProgramIcon().pixmap(QSize(32, 32)).toImage();
            const bool same = window.windowIcon().pixmap(QSize(32, 32)).toImage() == expected &&
                              QApplication::windowIcon().availableSizes() == ProgramIcon().availableSizes();
            std::fprintf(stderr, "icon: %s\n", same ? "the game's" : "other");
            _exit(same ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "icon: the game's");
}

} // namespace
