#include "frontend/DataFileFormat.h"
#include "frontend/modPresidentElectChart.h"
#include "tests/support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString GoldenFile(const char* caseName, const char* file)
{
    return QStringLiteral(QOR_TEST_DATA_DIR "/chart-add/%1/%2").arg(QLatin1String(caseName), QLatin1String(file));
}

struct ChartFolder : ::testing::Test {
    QString Path(const char* name) const { return QDir(dir.path()).filePath(QLatin1String(name)); }

    QTemporaryDir dir;
};

// Each case folder holds the chart before the addition (none for a chart that
// does not exist yet) and the file expected after it (none when it must not change).
struct AddCase {
    const char* name;
    PresidentElectChartEntry newcomer;
};

void PrintTo(const AddCase& c, std::ostream* os)
{
    *os << c.name;
}

class AddToChartOnDisk : public ChartFolder, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddToChartOnDisk, WritesExactlyTheExpectedFile)
{
    ASSERT_TRUE(dir.isValid());
    const AddCase& c = GetParam();
    const QString chart = Path("QORCHRTE.QOR");
    const QByteArray before = ReadAll(GoldenFile(c.name, "before.QOR"));
    if (!before.isEmpty())
        WriteAll(chart, before);
    const QByteArray after =
        QFile::exists(GoldenFile(c.name, "after.QOR")) ? ReadAll(GoldenFile(c.name, "after.QOR")) : before;
    ASSERT_FALSE(after.isEmpty()) << "golden files missing for " << c.name;

    const PresidentElectChartEntry& n = c.newcomer;
    AddPresidentElectToChart(dir.path(), 72, n.CandidateName, n.Party, n.ElectoralVotes, n.PopularVotes,
                             n.StatesCarried);

    EXPECT_EQ(ReadAll(chart), after);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"QORCHRTE.QOR"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddToChartOnDisk,
    ::testing::Values(AddCase{"first-winner", {"Gov. Your Name Here", "D", 306, 45'123'456, 28}},
                      AddCase{"equal-goes-after", {"Rev. Di Moe", "D", 300, 40'000'000, 29}},
                      AddCase{"sixteen-newcomer-beats-the-last", {"Lwr. Late Comer", "R", 350, 59'985'001, 1}},
                      AddCase{"sixteen-newcomer-finds-no-place", {"Lwr. Late Comer", "R", 350, 59'985'000, 25}},
                      AddCase{"seventeen-loses-its-last", {"Dr. Fifth Place", "D", 461, 1, 1}},
                      AddCase{"all-zero-newcomer-gets-no-place", {"Gov. Nobody", "D", 0, 0, 0}},
                      AddCase{"damaged-cut-short", {"Sen. Next", "R", 290, 1, 1}},
                      AddCase{"count-above-seventeen", {"Sen. Second", "R", 495, 1, 1}},
                      AddCase{"name-with-a-double-quote",
                              {QStringLiteral("Gov. Bob \"The Hat\" Smith \u00bb"), "R", 300, 1, 1}}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST_F(ChartFolder, EachLengthHasItsOwnFile)
{
    ASSERT_TRUE(dir.isValid());
    const struct {
        int weeks;
        const char* file;
    } rows[] = {{4, "QORCHRTA.QOR"},  {9, "QORCHRTB.QOR"},  {18, "QORCHRTC.QOR"},
                {36, "QORCHRTD.QOR"}, {72, "QORCHRTE.QOR"}, {250, "QORCHRTF.QOR"}};
    for (const auto& row : rows) {
        AddPresidentElectToChart(dir.path(), row.weeks, "Gov. A", "D", 300, row.weeks, 30);
        EXPECT_EQ(ParsePresidentElectChart(ReadAll(Path(row.file))).Entries.value(0).PopularVotes, row.weeks)
            << row.file;
    }
    // A length the game does not offer has no chart.
    AddPresidentElectToChart(dir.path(), 5, "Gov. A", "D", 300, 1, 30);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 6);
}

TEST_F(ChartFolder, AFolderThatCannotBeWrittenEndsNothing)
{
    ASSERT_TRUE(dir.isValid());
    const QString missing = Path("no-such-folder");
    EXPECT_FALSE(AddPresidentElectToChart(missing, 72, "Gov. A", "D", 300, 1, 30)) << "a lost record is reported";
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(WriteDataFile(QDir(missing).filePath("QORCHRTE.QOR"), "1\r\n"));
}

TEST_F(ChartFolder, ShowsTheFirstFifteenWithTheirFormats)
{
    ASSERT_TRUE(dir.isValid());
    QList<PresidentElectChartEntry> entries;
    for (int i = 0; i < 17; ++i)
        entries.append({QStringLiteral("Gov. Number %1").arg(i + 1), i == 1 ? "X" : (i % 2 ? "R" : "D"),
                        static_cast<std::int16_t>(500 - i), 45'123'456 - i, static_cast<std::uint8_t>(40 - i)});
    entries[2].PopularVotes = 0;
    WriteAll(Path("QORCHRTA.QOR"), WritePresidentElectChart(entries));

    const PresidentElectChartRows rows = DisplayPresidentElectChart(dir.path(), 4);

    EXPECT_EQ(rows[0], (PresidentElectChartRow{"1", "Gov. Number 1", "Democrat", "500", "45,123,456", "40"}));
    EXPECT_EQ(rows[1].PoliticalParty, "Republican"); // any code but "D"
    EXPECT_EQ(rows[2].PopularVotes, "0");
    EXPECT_EQ(rows[14], (PresidentElectChartRow{"15", "Gov. Number 15", "Democrat", "486", "45,123,442", "26"}));
}

TEST_F(ChartFolder, AMissingChartShowsFifteenEmptyRows)
{
    ASSERT_TRUE(dir.isValid());
    for (const PresidentElectChartRow& row : DisplayPresidentElectChart(dir.path(), 72))
        EXPECT_EQ(row, PresidentElectChartRow{});
}

TEST_F(ChartFolder, LengthsOtherThanTheFirstFiveShowTheTournamentChart)
{
    ASSERT_TRUE(dir.isValid());
    WriteAll(Path("QORCHRTF.QOR"), "1\r\n\"Gen. T\",\"R\",300,1,1\r\n");
    EXPECT_EQ(DisplayPresidentElectChart(dir.path(), 250)[0].CandidatesName, "Gen. T");
    EXPECT_EQ(DisplayPresidentElectChart(dir.path(), 0)[0].CandidatesName, "Gen. T");
    EXPECT_EQ(DisplayPresidentElectChart(dir.path(), 72)[0].CandidatesName, "");
}

// Files that are not in the format: the chart shows the entries before the
// first bad line, and the next addition writes a good file.
TEST_F(ChartFolder, DamagedFilesShowWhatCanBeReadAndAreRepairedByTheNextAddition)
{
    ASSERT_TRUE(dir.isValid());
    const QByteArray good = "\"Dr. A\",\"D\",300,1000,30\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
        int shown;
    } rows[] = {
        {"empty file", "", 0},
        {"text for the count", "many\r\n" + good, 0},
        {"negative count", "-1\r\n" + good, 0},
        {"count with a second item", "1,2\r\n" + good, 0},
        {"count above the lines", "3\r\n" + good, 1},
        {"letters for votes", "2\r\n" + good + "\"Dr. B\",\"D\",abc,1,1\r\n", 1},
        {"votes beyond 16 bits", "2\r\n" + good + "\"Dr. B\",\"D\",40000,1,1\r\n", 1},
        {"states beyond a byte", "2\r\n" + good + "\"Dr. B\",\"D\",3,1,256\r\n", 1},
        {"an item missing", "2\r\n" + good + "\"Dr. B\",\"D\",3,1\r\n", 1},
        {"an item too many", "2\r\n" + good + "\"Dr. B\",\"D\",3,1,1,1\r\n", 1},
        {"a quote never closed", "2\r\n" + good + "\"Dr. B,\"D,3,1,1\r\n", 1},
        {"a huge count", "99999999999999999999\r\n" + good, 0},
        {"binary junk", QByteArray("\x00\xff\"\x01,\r\r\n\"", 9), 0},
        {"junk after the counted lines", "1\r\n" + good + QByteArray(200'000, 'x'), 1},
        {"an endless first line", QByteArray(200'000, '7'), 0},
    };
    for (const auto& row : rows) {
        WriteAll(Path("QORCHRTE.QOR"), row.bytes);
        const PresidentElectChartRows shown = DisplayPresidentElectChart(dir.path(), 72);
        for (int j = 0; j < ShownChartEntries; ++j)
            EXPECT_EQ(shown[j].Ranking.isEmpty(), j >= row.shown) << row.what << " row " << j;

        AddPresidentElectToChart(dir.path(), 72, "Sen. New", "R", 200, 5, 5);
        const PresidentElectChartContents after = ParsePresidentElectChart(ReadAll(Path("QORCHRTE.QOR")));
        EXPECT_TRUE(after.Sound) << row.what;
        EXPECT_EQ(after.Entries.size(), row.shown + 1) << row.what;
        EXPECT_EQ(after.Entries.last().CandidateName, "Sen. New") << row.what;
    }
}

TEST_F(ChartFolder, AChartPathThatIsAFolderReadsAsEmpty)
{
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("QORCHRTE.QOR"));
    EXPECT_EQ(DisplayPresidentElectChart(dir.path(), 72)[0], PresidentElectChartRow{});
    AddPresidentElectToChart(dir.path(), 72, "Sen. New", "R", 200, 5, 5);
    EXPECT_TRUE(QFileInfo(Path("QORCHRTE.QOR")).isDir());
}

TEST(PlaceInPresidentElectChart, TiesAreBrokenByPopularVotesThenStates)
{
    const QList<PresidentElectChartEntry> chart{
        {"A", "D", 300, 1000, 20},
        {"B", "R", 300, 900, 30},
        {"C", "D", 250, 5000, 40},
    };
    const struct {
        PresidentElectChartEntry newcomer;
        int place;
    } rows[] = {
        {{"N", "R", 301, 0, 0}, 0},     {{"N", "R", 300, 1001, 0}, 0}, {{"N", "R", 300, 1000, 21}, 0},
        {{"N", "R", 300, 1000, 20}, 1}, {{"N", "R", 300, 950, 1}, 1},  {{"N", "R", 260, 1, 1}, 2},
        {{"N", "R", 0, 0, 1}, 3},
    };
    for (const auto& row : rows) {
        QList<PresidentElectChartEntry> entries = chart;
        ASSERT_TRUE(PlaceInPresidentElectChart(entries, row.newcomer)) << row.place;
        EXPECT_EQ(entries.indexOf(row.newcomer), row.place);
        EXPECT_EQ(entries.size(), 4);
    }
}

} // namespace
