/*
 * Tests the president-elect charts, one file per game length in a given folder. Each file is a
 * count line, then one quoted, comma-separated entry per line with CRLF ends. Adding a winner
 * reads the chart, ranks the newcomer by electoral votes, then popular votes, then states, and
 * writes the file back. Every entry that still reads is kept from a damaged chart, and the old
 * bytes are copied to .bak, .bak2 and so on. A chart that is unreadable, a link or unwritable is
 * refused and left as it was. The screen view returns fifteen formatted rows.
 */
#include "frontend/DataFileFormat.h"
#include "frontend/modPresidentElectChart.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

QString GoldenFile(const char* caseName, const char* file)
{
    // The data folder is compiled in, so a case named "first-winner" resolves to
    // QOR_TEST_DATA_DIR/chart-add/first-winner/before.QOR.
    return QStringLiteral(QOR_TEST_DATA_DIR "/chart-add/%1/%2").arg(QLatin1String(caseName), QLatin1String(file));
}

struct ChartFolder : ::testing::Test {
    // The temporary folder and everything written into it are removed when the fixture ends, so
    // each test starts empty.
    QString Path(const char* name) const { return QDir(dir.path()).filePath(QLatin1String(name)); }

    QTemporaryDir dir;
};

// Each case folder holds the chart before the addition (none for a chart that
// does not exist yet) and the file expected after it (none when it must not change).
struct AddCase {
    const char* name;
    PresidentElectChartEntry newcomer;
    bool keepsBackup = false; // the chart before is damaged: a copy stays beside the good one
};

// Lets gtest name a failing case by its folder rather than dumping the struct's bytes.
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
    // An empty before.QOR means the case starts with no chart, so nothing is written in its place.
    if (!before.isEmpty())
        WriteAll(chart, before);
    const QByteArray after =
        QFile::exists(GoldenFile(c.name, "after.QOR")) ? ReadAll(GoldenFile(c.name, "after.QOR")) : before;
    // Both golden files absent would make the comparison pass trivially, so the case is stopped.
    ASSERT_FALSE(after.isEmpty()) << "golden files missing for " << c.name;

    const PresidentElectChartEntry& n = c.newcomer;
    // 72 weeks is the length whose chart is QORCHRTE.QOR.
    EXPECT_EQ(AddPresidentElectToChart(dir.path(), 72, n.CandidateName, n.Party, n.ElectoralVotes, n.PopularVotes,
                                       n.StatesCarried)
                  .Error,
              QString());

    EXPECT_EQ(ReadAll(chart), after);
    if (c.keepsBackup) {
        // Apart from the kept copy, the listing must hold no temporary or extra file. The copy
        // must equal the damaged bytes exactly.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"QORCHRTE.QOR", "QORCHRTE.QOR.bak"}));
        EXPECT_EQ(ReadAll(chart + ".bak"), before);
    } else {
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"QORCHRTE.QOR"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddToChartOnDisk,
    ::testing::Values(AddCase{"first-winner", {"Gov. Your Name Here", "D", 306, 45'123'456, 28}},
                      AddCase{"equal-goes-after", {"Rev. Di Moe", "D", 300, 40'000'000, 29}},
                      AddCase{"sixteen-newcomer-beats-the-last", {"Lwr. Late Comer", "R", 350, 59'985'001, 1}},
                      AddCase{"sixteen-newcomer-finds-no-place", {"Lwr. Late Comer", "R", 350, 59'985'000, 25}},
                      AddCase{"seventeen-loses-its-last", {"Dr. Fifth Place", "D", 461, 1, 1}},
                      AddCase{"all-zero-newcomer-gets-no-place", {"Gov. Nobody", "D", 0, 0, 0}},
                      AddCase{"damaged-cut-short", {"Sen. Next", "R", 290, 1, 1}, true},
                      AddCase{"count-above-seventeen", {"Sen. Second", "R", 495, 1, 1}, true},
                      AddCase{"name-with-a-double-quote",
                              {QStringLiteral("Gov. Bob \"The Hat\" Smith \u00bb"), "R", 300, 1, 1}}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so the hyphens in
        // folder names are swapped.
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
        // Popular votes are set to the length itself, so the first entry of each file shows which
        // length wrote it.
        EXPECT_EQ(AddPresidentElectToChart(dir.path(), row.weeks, "Gov. A", "D", 300, row.weeks, 30).Error, QString());
        EXPECT_EQ(ParsePresidentElectChart(ReadAll(Path(row.file))).Entries.value(0).PopularVotes, row.weeks)
            << row.file;
    }
    // A length the game does not offer has no chart.
    EXPECT_EQ(AddPresidentElectToChart(dir.path(), 5, "Gov. A", "D", 300, 1, 30).Error, QString());
    // The call for 5 weeks reports no error yet adds no seventh file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 6);
}

TEST_F(ChartFolder, AFolderThatCannotBeWrittenEndsNothing)
{
    ASSERT_TRUE(dir.isValid());
    // A file where a folder of the path should be: the folder cannot be made.
    WriteAll(Path("a-file"), "x");
    // Making this folder would need a directory inside a regular file, so creating it fails with
    // ENOTDIR.
    const QString unmakeable = Path("a-file/folder");
    const ChartEntryResult entered = AddPresidentElectToChart(unmakeable, 72, "Gov. A", "D", 300, 1, 30);
    // The result converts to false on failure, and its error text carries the system's message for
    // the errno.
    EXPECT_FALSE(entered) << "a lost record is reported";
    EXPECT_TRUE(entered.Error.contains(QString::fromLocal8Bit(std::strerror(ENOTDIR)))) << entered.Error.toStdString();
    EXPECT_FALSE(QFileInfo(unmakeable).isDir());
}

// A folder removed while the game runs is made again when a winner enters
// his chart, as at start-up.
TEST_F(ChartFolder, AFolderRemovedWhileTheGameRunsIsMadeAgain)
{
    ASSERT_TRUE(dir.isValid());
    const QString folder = Path("removed/QOR");
    // Both missing levels, removed and QOR, are created before the chart is written.
    EXPECT_TRUE(AddPresidentElectToChart(folder, 72, "Gov. A", "D", 300, 1, 30));
    EXPECT_EQ(ReadAll(QDir(folder).filePath("QORCHRTE.QOR")), "1\r\n\"Gov. A\",\"D\",300,1,30\r\n");
}

TEST_F(ChartFolder, ShowsTheFirstFifteenWithTheirFormats)
{
    ASSERT_TRUE(dir.isValid());
    QList<PresidentElectChartEntry> entries;
    for (int i = 0; i < 17; ++i)
        entries.append({QStringLiteral("Gov. Number %1").arg(i + 1), i == 1 ? "X" : (i % 2 ? "R" : "D"),
                        static_cast<std::int16_t>(500 - i), 45'123'456 - i, static_cast<std::uint8_t>(40 - i)});
    // Entry 2 has party "X" and entry 3 has zero popular votes, which covers the fallback party
    // name and the zero-vote format. Entries 16 and 17 exist only to show that they are cut from
    // the screen.
    entries[2].PopularVotes = 0;
    WriteAll(Path("QORCHRTA.QOR"), WritePresidentElectChart(entries));

    const PresidentElectChartRows rows = DisplayPresidentElectChart(dir.path(), 4);

    EXPECT_EQ(rows[0], (PresidentElectChartRow{"1", "Gov. Number 1", "Democrat", "500", "45,123,456", "40"}));
    EXPECT_EQ(rows[1].PoliticalParty, "Republican"); // any code but "D"
    EXPECT_EQ(rows[2].PopularVotes, "0");
    // Row 14 is entry 15: 500-14 = 486 electoral votes, 45,123,456-14 = 45,123,442 popular votes
    // shown with thousands commas, and 40-14 = 26 states.
    EXPECT_EQ(rows[14], (PresidentElectChartRow{"15", "Gov. Number 15", "Democrat", "486", "45,123,442", "26"}));
}

TEST_F(ChartFolder, AMissingChartShowsFifteenEmptyRows)
{
    ASSERT_TRUE(dir.isValid());
    // With no file, every returned row equals a default-built row, with no rank or names.
    for (const PresidentElectChartRow& row : DisplayPresidentElectChart(dir.path(), 72))
        EXPECT_EQ(row, PresidentElectChartRow{});
}

TEST_F(ChartFolder, LengthsOtherThanTheFirstFiveShowTheTournamentChart)
{
    ASSERT_TRUE(dir.isValid());
    WriteAll(Path("QORCHRTF.QOR"), "1\r\n\"Gen. T\",\"R\",300,1,1\r\n");
    EXPECT_EQ(DisplayPresidentElectChart(dir.path(), 250)[0].CandidatesName, "Gen. T");
    // 250 and 0 both show QORCHRTF.QOR, while 72 looks for QORCHRTE.QOR, which is absent here.
    EXPECT_EQ(DisplayPresidentElectChart(dir.path(), 0)[0].CandidatesName, "Gen. T");
    EXPECT_EQ(DisplayPresidentElectChart(dir.path(), 72)[0].CandidatesName, "");
}

// Seventeen winners, best first: "Gov. Winner 1" to "Gov. Winner 17".
QList<PresidentElectChartEntry> SeventeenWinners()
{
    QList<PresidentElectChartEntry> entries;
    // Votes and states fall as i rises, so the list is already in rank order and a written chart
    // lists the names unchanged.
    for (int i = 1; i <= MaximumChartEntries; ++i)
        entries.append({QStringLiteral("Gov. Winner %1").arg(i), i % 2 ? "D" : "R", static_cast<std::int16_t>(500 - i),
                        40'000'000 - i, static_cast<std::uint8_t>(40 - i)});
    return entries;
}

QStringList NamesOf(const QList<PresidentElectChartEntry>& entries)
{
    QStringList names;
    for (const auto& e : entries)
        names.append(e.CandidateName);
    return names;
}

// "Gov. Winner first" to "Gov. Winner last".
QStringList Winners(int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        names.append(QStringLiteral("Gov. Winner %1").arg(i));
    return names;
}

// Damaged charts keep every entry that reads: the chart screen shows them, the
// next winner is ranked among them, and a copy of the damaged file stays
// beside the repaired one.
TEST_F(ChartFolder, DamagedChartsKeepEveryEntryThatReads)
{
    ASSERT_TRUE(dir.isValid());
    const QByteArray sound = WritePresidentElectChart(SeventeenWinners());
    QByteArray crOnly = sound;
    crOnly.replace("\r\n", "\r");
    QByteArray crCrLf = sound;
    crCrLf.replace("\r\n", "\r\r\n");
    QByteArray lfOnly = sound;
    lfOnly.replace("\r\n", "\n");
    const QList<QByteArray> lines = sound.split('\n');
    QList<QByteArray> badNinth = lines;
    // Index 0 of lines is the count line, so index 9 is entry 9. Its "4x1" is not a number, so
    // only that entry is dropped.
    badNinth[9] = "\"Gov. Winner 9\",\"R\",4x1,39999991,31\r";
    QList<QByteArray> blankLines = lines;
    blankLines.insert(4, "\r");
    blankLines.insert(12, "   \r");
    // Without its count line, the first line read is already an entry.
    const QByteArray noCount = lines.mid(1).join('\n');
    // One well-formed entry is used by the short cases that follow.
    const QByteArray good = "\"Dr. A\",\"D\",300,1000,30\r\n";

    const struct {
        const char* what;
        QByteArray bytes;
        QStringList before; // the entries read, in order
    } rows[] = {
        {"sound", sound, Winners(1, 17)},
        {"CR-only line ends", crOnly, Winners(1, 17)},
        {"a UTF-8 byte-order mark", "\xEF\xBB\xBF" + sound, Winners(1, 17)},
        {"CR CR LF line ends", crCrLf, Winners(1, 17)},
        {"LF-only line ends", lfOnly, Winners(1, 17)},
        {"a non-number in entry 9", badNinth.join('\n'), Winners(1, 8) + Winners(10, 17)},
        {"blank lines among the entries", blankLines.join('\n'), Winners(1, 17)},
        {"no count line", noCount, Winners(1, 17)},
        {"cut in the middle of entry 12", sound.left(sound.indexOf("Winner 12") + 5), Winners(1, 11)},
        {"empty file", "", {}},
        {"text for the count", "many\r\n" + good, {"Dr. A"}},
        {"negative count", "-1\r\n" + good, {"Dr. A"}},
        {"count with a second item", "1,2\r\n" + good, {"Dr. A"}},
        {"a huge count", "99999999999999999999\r\n" + good, {"Dr. A"}},
        {"count above the lines", "3\r\n" + good, {"Dr. A"}},
        {"letters for votes", "2\r\n" + good + "\"Dr. B\",\"D\",abc,1,1\r\n", {"Dr. A"}},
        {"votes beyond 16 bits", "2\r\n\"Dr. B\",\"D\",40000,1,1\r\n" + good, {"Dr. A"}},
        {"states beyond a byte", "2\r\n" + good + "\"Dr. B\",\"D\",3,1,256\r\n", {"Dr. A"}},
        {"an item missing", "2\r\n\"Dr. B\",\"D\",3,1\r\n" + good, {"Dr. A"}},
        {"an item too many", "2\r\n" + good + "\"Dr. B\",\"D\",3,1,1,1\r\n", {"Dr. A"}},
        {"a quote never closed", "2\r\n" + good + "\"Dr. B,\"D,3,1,1\r\n", {"Dr. A"}},
        {"binary junk", QByteArray("\x00\xff\"\x01,\r\r\n\"", 9), {}},
        {"junk after the counted lines", "1\r\n" + good + QByteArray(200'000, 'x'), {"Dr. A"}},
        {"an endless first line", QByteArray(200'000, '7'), {}},
    };
    const PresidentElectChartEntry newcomer{"Sen. New", "R", 538, 1, 1}; // first in any chart
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString chart = Path("QORCHRTE.QOR");
        WriteAll(chart, row.bytes);
        const PresidentElectChartRows shown = DisplayPresidentElectChart(dir.path(), 72);
        // value(j) is an empty string past the read entries, so every screen row beyond them must
        // show no name.
        for (int j = 0; j < ShownChartEntries; ++j)
            EXPECT_EQ(shown[j].CandidatesName, row.before.value(j)) << "row " << j;

        EXPECT_EQ(AddPresidentElectToChart(dir.path(), 72, newcomer.CandidateName, newcomer.Party,
                                           newcomer.ElectoralVotes, newcomer.PopularVotes, newcomer.StatesCarried)
                      .Error,
                  QString());

        // A 17th entry drops out when anyone comes in.
        const QStringList after = QStringList{"Sen. New"} + row.before.mid(0, RankedChartEntries);
        const PresidentElectChartContents written = ParsePresidentElectChart(ReadAll(chart));
        // However damaged the input, the rewritten chart must parse as sound.
        EXPECT_TRUE(written.Sound);
        EXPECT_EQ(NamesOf(written.Entries), after);
        // Any bytes other than the exact sound file count as damage. An empty file is treated as a
        // missing chart and gets no copy.
        const bool damaged = row.bytes != sound && !row.bytes.isEmpty();
        EXPECT_EQ(QFile::exists(chart + ".bak"), damaged);
        if (damaged) {
            EXPECT_EQ(ReadAll(chart + ".bak"), row.bytes) << "the copy holds the whole file, past what was read";
        }
        // The copy is removed so the next row's copy is named .bak again rather than .bak2.
        QFile::remove(chart + ".bak");
    }
}

// A chart that is there but cannot be read is shown empty and never written
// over, so a winner cannot wipe it out.
TEST_F(ChartFolder, AChartThatCannotBeReadIsNeverWrittenOver)
{
    ASSERT_TRUE(dir.isValid());
    const QString chart = Path("QORCHRTE.QOR");
    const QByteArray sound = WritePresidentElectChart(SeventeenWinners());
    const struct {
        const char* what;
        std::function<void()> make;
        std::function<bool()> unchanged;
        // The row is skipped for root, which reads past permission bits and would not see the
        // failure.
        bool rootReadsItAnyway = false;
    } rows[] = {
        {"a folder in its place", [&] { ASSERT_TRUE(QDir(dir.path()).mkdir("QORCHRTE.QOR")); },
         [&] { return QFileInfo(chart).isDir(); }},
        {"a FIFO in its place", [&] { MakeFifo(chart); }, [&] { return IsFifo(chart); }},
        // A regular file whose reading fails: the kernel refuses to read page 0.
        {"a file whose reading fails", [&] { ASSERT_TRUE(QFile::link("/proc/self/mem", chart)); },
         [&] { return QFileInfo(chart).symLinkTarget() == "/proc/self/mem"; }},
        {"a file without read permission",
         [&] {
             WriteAll(chart, sound);
             QFile::setPermissions(chart, QFile::WriteOwner);
         },
         [&] {
             QFile::setPermissions(chart, QFile::ReadOwner | QFile::WriteOwner);
             return ReadAll(chart) == sound;
         },
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.rootReadsItAnyway && geteuid() == 0)
            continue; // the other rows take the same path
        row.make();
        // In a child, so that a read that waits on the FIFO fails rather than hangs.
        EXPECT_EXIT(
            {
                EndIfHung();
                const bool shownEmpty = DisplayPresidentElectChart(dir.path(), 72)[0] == PresidentElectChartRow{};
                const bool refused = !AddPresidentElectToChart(dir.path(), 72, "Sen. New", "R", 538, 1, 1);
                _exit(shownEmpty && refused ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
        // Whatever stood in the chart's place must still be there unchanged.
        EXPECT_TRUE(row.unchanged());
        // Hidden and system entries are listed too, so no backup, temporary file or leftover of
        // any kind escapes the check.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{"QORCHRTE.QOR"});
        // One of these two calls fails on each row, since only the folder row leaves a directory
        // behind.
        QFile::remove(chart);
        QDir(dir.path()).rmdir("QORCHRTE.QOR");
    }
}

// A link in a chart's place, dangling or not, is never read through: the
// chart shows empty and says why, and a winner is refused with the same
// words, the link left as it was.
TEST_F(ChartFolder, ALinkedChartSaysItIsALink)
{
    ASSERT_TRUE(dir.isValid());
    const QString chart = Path("QORCHRTE.QOR");
    const QByteArray sound = WritePresidentElectChart(SeventeenWinners());
    WriteAll(Path("elsewhere"), sound);
    const QString why = QDir::toNativeSeparators(chart) + " is a link, not a file";
    // Both a link to a real file and a dangling link must be refused without following them.
    for (const char* target : {"elsewhere", "nowhere"}) {
        SCOPED_TRACE(target);
        QFile::remove(chart);
        ASSERT_TRUE(QFile::link(Path(target), chart));
        QString unreadable;
        EXPECT_EQ(DisplayPresidentElectChart(dir.path(), 72, &unreadable)[0], PresidentElectChartRow{});
        EXPECT_EQ(unreadable, why);
        EXPECT_EQ(AddPresidentElectToChart(dir.path(), 72, "Sen. New", "R", 538, 1, 1).Error, why);
        EXPECT_EQ(QFileInfo(chart).symLinkTarget(), Path(target));
    }
    // The linked target still holds its original bytes, so nothing was written through the link.
    EXPECT_EQ(ReadAll(Path("elsewhere")), sound);
    // The out-string is pre-filled to show that a missing chart clears it rather than leaving old
    // text.
    QString unreadable = "stale";
    EXPECT_EQ(DisplayPresidentElectChart(dir.path(), 4, &unreadable)[0], PresidentElectChartRow{});
    EXPECT_EQ(unreadable, QString()) << "a missing chart is no failure";
}

// A winner added on a full disk (a file-size limit stands in for it) leaves the
// chart as it was, sound or damaged.
TEST_F(ChartFolder, AFullDiskLeavesTheChartAsItWas)
{
    ASSERT_TRUE(dir.isValid());
    const QString chart = Path("QORCHRTE.QOR");
    const QByteArray sound = WritePresidentElectChart(SeventeenWinners());
    QByteArray crOnly = sound;
    crOnly.replace("\r\n", "\r");
    for (const QByteArray& before : {sound, crOnly}) {
        WriteAll(chart, before);
        EXPECT_EXIT(
            {
                LimitFileSize(64);
                _exit(AddPresidentElectToChart(dir.path(), 72, "Sen. New", "R", 538, 1, 1) ? 1 : 0);
            },
            ::testing::ExitedWithCode(0), "");
        // A sound chart is far larger than 64 bytes, so any rewrite would be cut short; the
        // original must stay intact.
        EXPECT_EQ(ReadAll(chart), before);
        // A damaged chart's backup is a hard link, which takes no room: it
        // is made and stays, the same bytes under a second name.
        const bool damaged = before != sound;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (damaged ? QStringList{"QORCHRTE.QOR", "QORCHRTE.QOR.bak"} : QStringList{"QORCHRTE.QOR"}));
        if (damaged) {
            EXPECT_EQ(ReadAll(chart + ".bak"), before);
        }
    }
}

// Without its copy a damaged chart is not rewritten: what could not be read
// of it would be lost for good.
TEST_F(ChartFolder, ADamagedChartWhoseCopyCannotBeMadeStaysAsItIs)
{
    ASSERT_TRUE(dir.isValid());
    const QString chart = Path("QORCHRTE.QOR");
    // The count promises two entries, but the second line does not read, so the chart is damaged.
    const QByteArray damaged = "2\r\n\"Dr. A\",\"D\",300,1000,30\r\nbad\r\n";
    WriteAll(chart, damaged);
    // Fills .bak and .bak2 through .bak99, leaving the add no free name for its copy.
    for (int n = 1; n <= 99; ++n)
        WriteAll(chart + (n == 1 ? QString(".bak") : QStringLiteral(".bak%1").arg(n)), "taken");

    EXPECT_FALSE(AddPresidentElectToChart(dir.path(), 72, "Sen. B", "R", 200, 1, 1));
    EXPECT_EQ(ReadAll(chart), damaged);
    // The chart plus the 99 occupied names make 100 files, so no copy or temporary file was left
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 100) << "no copy, no temporary file";
}

TEST_F(ChartFolder, EachDamageKeepsItsOwnCopy)
{
    ASSERT_TRUE(dir.isValid());
    const QString chart = Path("QORCHRTE.QOR");
    WriteAll(chart, "2\r\n\"Dr. A\",\"D\",300,1000,30\r\nbad\r\n");
    EXPECT_EQ(AddPresidentElectToChart(dir.path(), 72, "Sen. B", "R", 200, 1, 1).Error, QString());
    // LF line ends mark this chart damaged too. With .bak taken, its copy goes to .bak2.
    WriteAll(chart, "1\n\"Dr. C\",\"D\",300,1000,30\n");
    EXPECT_EQ(AddPresidentElectToChart(dir.path(), 72, "Sen. D", "R", 200, 1, 1).Error, QString());
    EXPECT_EQ(ReadAll(chart + ".bak"), "2\r\n\"Dr. A\",\"D\",300,1000,30\r\nbad\r\n");
    EXPECT_EQ(ReadAll(chart + ".bak2"), "1\n\"Dr. C\",\"D\",300,1000,30\n");
    // Dr. C's 300 electoral votes rank above Sen. D's 200. The first repair was overwritten at the
    // step above.
    EXPECT_EQ(NamesOf(ParsePresidentElectChart(ReadAll(chart)).Entries), (QStringList{"Dr. C", "Sen. D"}));
}

TEST(PlaceInPresidentElectChart, TiesAreBrokenByPopularVotesThenStates)
{
    // The three entries are already in rank order: A and B tie on electoral votes, and A leads on
    // popular votes.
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
        // A three-entry chart has room, so each placement succeeds and grows the list to four.
        ASSERT_TRUE(PlaceInPresidentElectChart(entries, row.newcomer)) << row.place;
        EXPECT_EQ(entries.indexOf(row.newcomer), row.place);
        EXPECT_EQ(entries.size(), 4);
    }
}

} // namespace
