/*
 * Checks that AddElectionWinnerToChart writes an entry only for a decided result, using a game set
 * to 18 weeks whose two candidates are tied at 269 electoral votes. A result that names a
 * candidate adds that candidate's title, name, party, electoral votes, popular votes and states as
 * the first line after the count. The Senate test scripts the random source so that its pick is
 * the Republican.
 */
#include "frontend/ElectionWinnerChart.h"
#include "campaign/ElectionWinner.h"
#include "frontend/DataFileFormat.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestGame.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct WinnerChartTest : ::testing::Test {
    WinnerChartTest()
    {
        // The length of 18 weeks selects the chart file QORCHRTC.QOR that Chart reads back.
        t.Game.Clock.SetTotalWeeks(18);
        t.Game.DemocraticCandidate.InitializeCandidateValues("Ann Lee", "Dr.", 0, 0, 0, 0, 0, 0, 500, 1, 4, 8, 3,
                                                             5'000'000, 47, 269, 45'000'001, 26);
        t.Game.RepublicanCandidate.InitializeCandidateValues("Bo Ray", "Sen.", 0, 0, 0, 0, 0, 0, 500, 1, 4, 8, 3,
                                                             5'000'000, 47, 269, 46'463'165, 25);
    }
    QByteArray Chart() const { return ReadDataFile(QDir(dir.path()).filePath("QORCHRTC.QOR"), 4096).Bytes; }

    QTemporaryDir dir;
    TestGame t;
};

TEST_F(WinnerChartTest, TheSenatesPickEntersTheChartOfTheLengthWithTheTiedVotes)
{
    ASSERT_TRUE(dir.isValid());
    // The Senate pick must reseed and then draw once; this script makes the draw land on the
    // Republican, whom the expected chart names.
    t.Random.ExpectReseed().ExpectOneTo(2, 2);
    EXPECT_EQ(AddElectionWinnerToChart(t.Game, dir.path(), SenatePicksPresidentElect(t.Random)).Error, QString());
    EXPECT_EQ(Chart(), QByteArray("1\r\n\"Sen. Bo Ray\",\"R\",269,46463165,25\r\n"));
}

TEST_F(WinnerChartTest, OnlyAWinnerEntersTheChart)
{
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(AddElectionWinnerToChart(t.Game, dir.path(), ElectionResult::NeitherCandidateWins).Error, QString());
    EXPECT_EQ(AddElectionWinnerToChart(t.Game, dir.path(), ElectionResult::SenatePicksPresidentElect).Error, QString());
    // A result that names no winner returns no error and leaves the folder empty, so no chart file
    // is even created.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_EQ(AddElectionWinnerToChart(t.Game, dir.path(), ElectionResult::DemocraticCandidateWins).Error, QString());
    EXPECT_EQ(Chart(), QByteArray("1\r\n\"Dr. Ann Lee\",\"D\",269,45000001,26\r\n"));
}

} // namespace
