/*
 * Checks the President-Elect chart screen against chart files written into the test game's folder.
 * It covers which of the six length options is selected, the title each one shows, how entries
 * fill the fixed rows, how damaged, missing and unreadable files show, and the ways of closing the
 * screen. The ChartScreen fixture writes files with WritePresidentElectChart and opens the screen
 * through the screen registry. Each test writes its files before Open, since the screen reads the
 * chosen chart as it opens and again on every selection. Message boxes are answered from what
 * S.T.Answerer.Expect queued, and each one asked is kept in Asked.
 */
#include "frontend/PresidentElectChartFile.h"
#include "frontend/screens/frmPresidentElectCharts.h"
#include "frontend/screens/frmQORTitle.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/ScriptedRandomSource.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// A game on the screens with a scripted random source. Its folder S.T.Folder is where the screen
// looks for chart files, as the paths in the told messages show.
class ChartScreen : public ::testing::Test {
protected:
    ScreenRegistry& Screens() { return S.Screens(); }

    // Truncate drops whatever an earlier write left, so a shorter chart written over a longer one
    // keeps none of the old rows.
    void WriteChart(const char* file, const QList<PresidentElectChartEntry>& entries)
    {
        QFile chart(QDir(S.T.Folder.path()).filePath(QLatin1String(file)));
        ASSERT_TRUE(chart.open(QIODevice::WriteOnly | QIODevice::Truncate));
        chart.write(WritePresidentElectChart(entries));
    }

    // Shows the screen and lets events settle before returning the loaded instance, so any message
    // the opening chart raises has already been asked when the test checks.
    frmPresidentElectCharts& Open()
    {
        Screens().Show<frmPresidentElectCharts>();
        Settle();
        return Screens().Load<frmPresidentElectCharts>();
    }

    GameOnScreens<ScriptedRandomSource> S;
};

// A one-entry chart row. Its fields go name, party, electoral votes, popular votes and states
// carried, as the full-length test checks cell by cell.
PresidentElectChartEntry Winner(const QString& name, const char* party = "D", std::int16_t electoralVotes = 300)
{
    return {name, QLatin1String(party), electoralVotes, 45'123'456, 28};
}

// One length option: the radio button's object name, the chart file it reads and the title it
// shows.
struct OptionCase {
    const char* option;
    const char* file;
    const char* title;
};

class ChartOption : public ChartScreen, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(ChartOption, ClickingItShowsThatLengthsChartUnderItsTitle)
{
    const OptionCase& c = GetParam();
    // Every chart file gets a winner named after its file, so the first row shows which file the
    // click read: QORCHRTC.QOR's winner reads "Winner of QORCHRTC.QOR".
    for (const PresidentElectChartKind& kind : PresidentElectChartKinds)
        WriteChart(kind.FileName, {Winner(QStringLiteral("Winner of ") + QLatin1String(kind.FileName))});
    frmPresidentElectCharts& charts = Open();
    // Start from another chart, so a click on the one opened with changes too.
    QTest::mouseClick(c.option == QLatin1String("optSampleCampaigns") ? charts.optTestCampaigns
                                                                      : charts.optSampleCampaigns,
                      Qt::LeftButton);

    // Looked up by object name, so the case's option string must match the screen's own.
    auto* option = charts.findChild<QRadioButton*>(QLatin1String(c.option));
    ASSERT_TRUE(option);
    QTest::mouseClick(option, Qt::LeftButton);

    EXPECT_TRUE(option->isChecked());
    int selected = 0;
    // Counts every radio button on the screen, so any option left checked beside the clicked one
    // fails.
    for (QRadioButton* each : charts.findChildren<QRadioButton*>())
        selected += each->isChecked() ? 1 : 0;
    EXPECT_EQ(selected, 1) << "one option of the group is selected";
    EXPECT_EQ(charts.lblPresidentElectChartTypeTitle->text(), QLatin1String(c.title));
    EXPECT_EQ(charts.lblCandidatesName[0]->text(), QStringLiteral("Winner of ") + QLatin1String(c.file));
}

INSTANTIATE_TEST_SUITE_P(
    SixCharts, ChartOption,
    ::testing::Values(
        OptionCase{"optSampleCampaigns", "QORCHRTA.QOR", "President-Elect Chart for Sample Campaigns"},
        OptionCase{"optTestCampaigns", "QORCHRTB.QOR", "President-Elect Chart for Test Campaigns"},
        OptionCase{"optPartialCampaigns", "QORCHRTC.QOR", "President-Elect Chart for Partial Campaigns"},
        OptionCase{"optSemiCampaigns", "QORCHRTD.QOR", "President-Elect Chart for Semi-Campaigns"},
        OptionCase{"optFullLengthCampaigns", "QORCHRTE.QOR", "President-Elect Chart for Full-Length Campaigns"},
        OptionCase{"optTournamentCampaigns", "QORCHRTF.QOR", "President-Elect Chart for Tournament Campaigns"}),
    [](const auto& info) { return std::string(info.param.option); });

TEST_F(ChartScreen, OpensOnTheFullLengthChartAndShowsItsFirstFifteenEntries)
{
    // Seventeen entries, more than the rows, so the last ones must not show. Entry i has party "D"
    // when i is odd and "X" otherwise, 400 - i electoral votes, i million popular votes and i
    // states; entry 2 reads Republican, 398, 2,000,000 and 2.
    QList<PresidentElectChartEntry> entries;
    for (int i = 1; i <= 17; ++i)
        entries << PresidentElectChartEntry{QStringLiteral("Entry %1").arg(i), i % 2 ? "D" : "X",
                                            static_cast<std::int16_t>(400 - i), 1'000'000 * i,
                                            static_cast<std::uint8_t>(i)};
    WriteChart("QORCHRTE.QOR", entries);

    frmPresidentElectCharts& charts = Open();

    EXPECT_TRUE(charts.optFullLengthCampaigns->isChecked());
    EXPECT_EQ(charts.lblPresidentElectChartTypeTitle->text(),
              QStringLiteral("President-Elect Chart for Full-Length Campaigns"));
    // Row j shows entry j + 1, so the ranking starts at 1.
    for (int j = 0; j < ShownChartEntries; ++j) {
        const int entry = j + 1;
        EXPECT_EQ(charts.lblRanking[j]->text(), QString::number(entry));
        EXPECT_EQ(charts.lblCandidatesName[j]->text(), QStringLiteral("Entry %1").arg(entry));
        // Any party but "D" reads as Republican.
        EXPECT_EQ(charts.lblPoliticalParty[j]->text(),
                  entry % 2 ? QStringLiteral("Democrat") : QStringLiteral("Republican"));
        EXPECT_EQ(charts.lblElectoralVotes[j]->text(), QString::number(400 - entry));
        // Popular votes are grouped in US English, so entry 3 reads 3,000,000.
        EXPECT_EQ(charts.lblPopularVotes[j]->text(),
                  QLocale(QLocale::English, QLocale::UnitedStates).toString(1'000'000 * entry));
        EXPECT_EQ(charts.lblStatesCarried[j]->text(), QString::number(entry));
    }
}

TEST_F(ChartScreen, RowsPastTheLastEntryAreEmptyAndAMissingChartShowsNone)
{
    // Only the Sample chart exists, with two entries. The screen opens on Full-Length, whose file
    // is absent, so every name starts empty.
    WriteChart("QORCHRTA.QOR", {Winner(QStringLiteral("First")), Winner(QStringLiteral("Second"), "R", 280)});
    frmPresidentElectCharts& charts = Open();
    for (int j = 0; j < ShownChartEntries; ++j)
        EXPECT_EQ(charts.lblCandidatesName[j]->text(), QString()) << "no Full-Length chart yet, row " << j;

    QTest::mouseClick(charts.optSampleCampaigns, Qt::LeftButton);

    EXPECT_EQ(charts.lblCandidatesName[1]->text(), QStringLiteral("Second"));
    EXPECT_EQ(charts.lblPoliticalParty[1]->text(), QStringLiteral("Republican"));
    // From the third row on, every cell is empty, not just the name.
    for (int j = 2; j < ShownChartEntries; ++j) {
        for (QLabel* cell : {charts.lblRanking[j], charts.lblCandidatesName[j], charts.lblPoliticalParty[j],
                             charts.lblElectoralVotes[j], charts.lblPopularVotes[j], charts.lblStatesCarried[j]})
            EXPECT_EQ(cell->text(), QString()) << cell->objectName().toStdString();
    }
}

TEST_F(ChartScreen, EachSelectionReadsTheFileAgain)
{
    // The first click on Test reads "Before". The file is then rewritten, and clicking Semi first
    // makes the second click on Test a change of option.
    WriteChart("QORCHRTB.QOR", {Winner(QStringLiteral("Before"))});
    frmPresidentElectCharts& charts = Open();
    QTest::mouseClick(charts.optTestCampaigns, Qt::LeftButton);
    ASSERT_EQ(charts.lblCandidatesName[0]->text(), QStringLiteral("Before"));

    WriteChart("QORCHRTB.QOR", {Winner(QStringLiteral("After"))});
    QTest::mouseClick(charts.optSemiCampaigns, Qt::LeftButton);
    QTest::mouseClick(charts.optTestCampaigns, Qt::LeftButton);

    EXPECT_EQ(charts.lblCandidatesName[0]->text(), QStringLiteral("After"));
}

TEST_F(ChartScreen, ADamagedChartShowsWhatCanBeRead)
{
    // Written by hand rather than by WritePresidentElectChart: a first line and one whole row,
    // then a row cut off inside its name.
    QFile chart(QDir(S.T.Folder.path()).filePath(QStringLiteral("QORCHRTE.QOR")));
    ASSERT_TRUE(chart.open(QIODevice::WriteOnly));
    chart.write("3\r\n\"Gov. Kept\",\"D\",300,100,20\r\n\"Cut");
    chart.close();

    frmPresidentElectCharts& charts = Open();

    // The whole row before the cut shows; the cut one shows nothing.
    EXPECT_EQ(charts.lblCandidatesName[0]->text(), QStringLiteral("Gov. Kept"));
    EXPECT_EQ(charts.lblCandidatesName[1]->text(), QString());
}

// A chart that is there but cannot be read shows empty, and the player is
// told why once the screen is up, each time that chart is chosen; a chart
// chosen away from before the screen is up says nothing.
TEST_F(ChartScreen, AChartThatCannotBeReadIsToldWhenShown)
{
    const QDir folder(S.T.Folder.path());
    WriteChart("QORCHRTA.QOR", {Winner(QStringLiteral("Readable"))});
    // QORCHRTE.QOR becomes a link to a file that does not exist and QORCHRTB.QOR becomes a folder,
    // giving the two reasons told, while Sample stays readable.
    ASSERT_TRUE(QFile::link(folder.filePath("nowhere"), folder.filePath("QORCHRTE.QOR")));
    ASSERT_TRUE(folder.mkdir("QORCHRTB.QOR"));
    // The expected text: the file's native path, then the reason.
    const auto told = [&](const char* file, const char* why) {
        return QStringLiteral("This chart cannot be shown: QOR cannot read its file\n(%1 %2)")
            .arg(QDir::toNativeSeparators(folder.filePath(QLatin1String(file))), QLatin1String(why));
    };

    // Queued before Open because the Full-Length chart, the one the screen opens on, is told about
    // during Open.
    S.T.Answerer.Expect(MessageAnswer::Ok);
    frmPresidentElectCharts& charts = Open();
    ASSERT_EQ(S.T.Answerer.Asked.size(), 1U);
    EXPECT_EQ(S.T.Answerer.Asked[0].Title, QStringLiteral("President-Elect Chart"));
    EXPECT_EQ(S.T.Answerer.Asked[0].Text, told("QORCHRTE.QOR", "is a link, not a file"));
    EXPECT_EQ(charts.lblCandidatesName[0]->text(), QString());

    QTest::mouseClick(charts.optSampleCampaigns, Qt::LeftButton);
    Settle();
    EXPECT_EQ(S.T.Answerer.Asked.size(), 1U) << "a readable chart says nothing";
    EXPECT_EQ(charts.lblCandidatesName[0]->text(), QStringLiteral("Readable"));

    S.T.Answerer.Expect(MessageAnswer::Ok);
    QTest::mouseClick(charts.optTestCampaigns, Qt::LeftButton);
    Settle();
    ASSERT_EQ(S.T.Answerer.Asked.size(), 2U);
    EXPECT_EQ(S.T.Answerer.Asked[1].Text, told("QORCHRTB.QOR", "cannot be read"));
    charts.close();
    Settle();

    // As the election screens open it: shown, then the chart of the length.
    Screens().Show<frmPresidentElectCharts>();
    // Sample is checked before Settle, while the screen is not yet up, so the Full-Length chart it
    // replaced is never told about.
    Screens().Load<frmPresidentElectCharts>().optSampleCampaigns->setChecked(true);
    Settle();
    EXPECT_EQ(S.T.Answerer.Asked.size(), 2U) << "nothing said of a chart no longer shown";
}

// Its button, its close box, Escape and Enter close it; "&Ok" shares its
// access key with "T&ournament Campaigns", so the keys are the sure way.
struct ClosingWay {
    const char* name;
    // A captureless lambda, converted to a plain function pointer, that closes the screen one way.
    void (*close)(frmPresidentElectCharts&);
};

class ClosingTheChartScreen : public ChartScreen, public ::testing::WithParamInterface<ClosingWay> {};

TEST_P(ClosingTheChartScreen, ShowsTheTitleScreenWithoutAQuestion)
{
    frmPresidentElectCharts& charts = Open();
    // Counts AllScreensClosed. Closing must hand over to the title screen, loaded and visible,
    // rather than end the game.
    QSignalSpy ended(&Screens(), &ScreenRegistry::AllScreensClosed);

    GetParam().close(charts);
    Settle();

    EXPECT_FALSE(Screens().IsLoaded<frmPresidentElectCharts>());
    ASSERT_TRUE(Screens().IsLoaded<frmQORTitle>());
    EXPECT_TRUE(Screens().Load<frmQORTitle>().isVisible());
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(S.T.Answerer.Asked.empty()) << "it asks nothing";
}

// A key goes to the control with the focus, here a length's option.
void PressOnAnOption(frmPresidentElectCharts& charts, Qt::Key key)
{
    charts.optTournamentCampaigns->setFocus();
    QTest::keyClick(charts.optTournamentCampaigns, key);
}

INSTANTIATE_TEST_SUITE_P(
    EachWay, ClosingTheChartScreen,
    ::testing::Values(ClosingWay{"OkButton",
                                 [](frmPresidentElectCharts& c) { QTest::mouseClick(c.cmdOk, Qt::LeftButton); }},
                      ClosingWay{"Window", [](frmPresidentElectCharts& c) { c.close(); }},
                      ClosingWay{"Escape", [](frmPresidentElectCharts& c) { PressOnAnOption(c, Qt::Key_Escape); }},
                      ClosingWay{"Enter", [](frmPresidentElectCharts& c) { PressOnAnOption(c, Qt::Key_Return); }},
                      ClosingWay{"KeypadEnter", [](frmPresidentElectCharts& c) { PressOnAnOption(c, Qt::Key_Enter); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
