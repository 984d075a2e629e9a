#include "campaign/CampaignConstants.h"
#include "campaign/CampaignScreenEvents.h"
#include "campaign/DayActions.h"
#include "campaign/RandomSource.h"
#include "frontend/DataFileWrite.h"
#include "frontend/modPresidentElectChart.h"
#include "frontend/modSavedCampaign.h"
#include "tests/support/CampaignScreenEmulation.h"
#include "tests/support/TestGame.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <pwd.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace {

QString GoldenFolder(const char* caseName)
{
    return QStringLiteral(QOR_TEST_DATA_DIR "/saved-campaign/%1").arg(QLatin1String(caseName));
}

// A journal label as the campaign screen shows it: the clock's text of a day.
QString JournalText(const QString& dayAction)
{
    if (dayAction.isEmpty())
        return {};
    CampaignClock clock;
    clock.SetLastDayAction(dayAction);
    return clock.GetLastDayAction();
}

struct CandidateValues {
    QString Profession;
    QString Name;
    std::int32_t Treasury;
    std::int16_t Health;
    std::uint8_t ResidingState;
    std::array<std::uint8_t, 5> Positions; // Unemployment to Education
    std::uint8_t Unpopularity;
};

void SetCandidate(clsCandidate& c, const CandidateValues& v)
{
    c.SetProfession(v.Profession);
    c.SetName(v.Name);
    c.SetTreasury(v.Treasury);
    c.SetHealth(v.Health);
    c.SetResidingState(v.ResidingState);
    // Cleared first, so the 32-point rule lets every position in as given.
    for (auto clear : {&clsCandidate::SetUnemployment, &clsCandidate::SetTaxes, &clsCandidate::SetNationalDebt,
                       &clsCandidate::SetDrugWar, &clsCandidate::SetEducation})
        (c.*clear)(0);
    c.SetUnemployment(v.Positions[0]);
    c.SetTaxes(v.Positions[1]);
    c.SetNationalDebt(v.Positions[2]);
    c.SetDrugWar(v.Positions[3]);
    c.SetEducation(v.Positions[4]);
    c.SetUnpopularity(v.Unpopularity);
}

// The states and candidates every golden file was made from; each case adds
// its clock, journal and slot.
void SetUpGoldenCampaign(GameState& game)
{
    game.States.InitializeStateInformation();
    const QString parties[] = {PartyDemocratic, PartyRepublican, PartyUndecided};
    // Appearances in a few states, within what the shortest campaign gives a
    // candidate: 25 for the Democrat, 28 for the Republican.
    for (int i = 0; i < StateCount; ++i) {
        game.States.SetStateCurrentlySupporting(i, i == 0 ? PartyRepublican : parties[i % 3]);
        game.States.SetDemocraticCampaignsInState(i, i % 10 == 3 ? 5 : 0);
        game.States.SetRepublicanCampaignsInState(i, i % 7 == 2 ? 4 : 0);
    }
    const QString defaultName = QStringLiteral("Your Name Here");
    SetCandidate(game.DemocraticCandidate,
                 {QStringLiteral("Gov."), defaultName, 5'000'000, 500, 4, {8, 6, 7, 5, 6}, 12});
    SetCandidate(game.RepublicanCandidate,
                 {QStringLiteral("Sen."), defaultName, 4'700'000, 385, 43, {10, 2, 0, 10, 10}, 0});
}

struct GoldenCase {
    const char* name;
    std::uint8_t slot;
    std::uint8_t turn;
    std::uint8_t day;
    std::uint8_t week;
    std::uint8_t totalWeeks;
    std::array<QString, JournalDays> dayActions; // Sunday first; empty for a day not yet spent
};

void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << c.name;
}

const QString Sentinel = QStringLiteral("untouched  ");

const GoldenCase GoldenCases[] = {
    {"week-three-wednesday",
     3,
     1,
     4,
     3,
     18,
     {DayActionTexts::PublicService, DayActionTexts::Travel, DayActionTexts::FundRaise, {}, {}, {}, {}}},
    {"slot-nine-week-used-up",
     9,
     0,
     WeekUsedUp,
     9,
     9,
     {DayActionTexts::Speech, DayActionTexts::Debate, DayActionTexts::Rest, DayActionTexts::Hospital,
      DayActionTexts::MustFundRaise, DayActionTexts::Travel, DayActionTexts::PublicService}},
    {"slot-zero-sunday", 0, 1, 1, 1, 4, {}},
};

class SavedCampaignGolden : public ::testing::TestWithParam<GoldenCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const GoldenCase& c = GetParam();
        SetUpGoldenCampaign(saved.Game);
        saved.Game.Clock.SetTotalWeeks(c.totalWeeks);
        saved.Game.Clock.SetWeekNumber(c.week);
        saved.Game.Clock.SetDayOfWeek(c.day);
        saved.Game.Clock.SetCandidateTurn(c.turn);
        for (int d = 0; d < JournalDays; ++d)
            journal[static_cast<std::size_t>(d)] = JournalText(c.dayActions[static_cast<std::size_t>(d)]);
    }

    QString Golden(const QString& file) const { return QDir(GoldenFolder(GetParam().name)).filePath(file); }
    QString SlotFileName() const { return QStringLiteral("QORDATA%1.QOR").arg(GetParam().slot); }

    QTemporaryDir dir;
    TestGame saved;
    WeeklyJournal journal;
};

TEST_P(SavedCampaignGolden, SaveWritesExactlyTheSlotFileAndTheSlotList)
{
    const GoldenCase& c = GetParam();
    WriteAll(SavedCampaignIndexPath(dir.path()), ReadAll(Golden(QStringLiteral("before/STORECAMP.QOR"))));
    SavedCampaignIndex index = ReadSavedCampaignIndex(dir.path());

    ASSERT_TRUE(SaveCampaign(dir.path(), saved.Game, journal, c.slot, LookAtSavedSlot(dir.path(), c.slot), index));

    EXPECT_EQ(saved.Game.LastSavedSlot, c.slot);
    const QString slotFile = QDir(dir.path()).filePath(SlotFileName());
    EXPECT_EQ(slotFile, SavedCampaignPath(dir.path(), c.slot));
    EXPECT_EQ(ReadAll(slotFile), ReadAll(Golden(SlotFileName())));
    EXPECT_EQ(ReadAll(SavedCampaignIndexPath(dir.path())), ReadAll(Golden(QStringLiteral("STORECAMP.QOR"))));
    EXPECT_EQ(index, ReadSavedCampaignIndex(dir.path()));
}

TEST_P(SavedCampaignGolden, LoadRestoresTheCampaignOverAnotherOne)
{
    const GoldenCase& c = GetParam();
    // A different campaign in progress, whose issue positions would cut the
    // saved ones under the 32-point rule if they were not cleared first.
    TestGame running;
    running.Game.States.InitializeStateInformation();
    SetCandidate(running.Game.DemocraticCandidate,
                 {QStringLiteral("Sen."), QStringLiteral("Other"), 10, 20, 30, {2, 10, 10, 0, 10}, 99});
    SetCandidate(running.Game.RepublicanCandidate,
                 {QStringLiteral("Rep."), QStringLiteral("Another"), 20, 30, 1, {2, 10, 10, 10, 0}, 50});
    running.Game.States.SetDemocraticCampaignsInState(0, 77);
    running.Game.Clock.SetLastDayAction(Sentinel);
    running.Game.LastSavedSlot = 5;

    const QDir folder(GoldenFolder(c.name));
    const auto read = ReadSavedCampaign(folder.path(), c.slot);
    ASSERT_TRUE(read.has_value());
    ApplySavedCampaign(running.Game, *read, c.slot);

    saved.Game.LastSavedSlot = c.slot;
    EXPECT_EQ(CaptureSavedCampaign(running.Game, read->Journal), CaptureSavedCampaign(saved.Game, journal));
    EXPECT_EQ(read->Journal, journal);
    EXPECT_EQ(running.Game.LastSavedSlot, c.slot);
    EXPECT_EQ(running.Game.LastLoadedSlot, c.slot);
    EXPECT_TRUE(running.Game.CampaignLoaded);
    EXPECT_EQ(running.Game.CurrentCandidate, &running.Game.CandidateOfTurn(c.turn));
    // The day before the saved one; a week's first day has none.
    const QString lastDay = c.day >= 2 ? journal[static_cast<std::size_t>(c.day - 2)] : Sentinel;
    EXPECT_EQ(running.Game.Clock.GetLastDayAction(), lastDay);
    // The fixed data comes from the table, not the file.
    EXPECT_EQ(running.Game.States.GetStateElectoralVotes(0), saved.Game.States.GetStateElectoralVotes(0));
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedCampaignGolden, ::testing::ValuesIn(GoldenCases), [](const auto& info) {
    QString name = QString::fromLatin1(info.param.name);
    return name.remove(QLatin1Char('-')).toStdString();
});

// A campaign on the emulated campaign screen, its chance drawn from a seed.
struct PlayedCampaign {
    PlayedCampaign() { EmulateCampaignScreen(Ui, Game); }

    void Start()
    {
        Game.DemocraticCandidate.InitializeCandidateValues(QStringLiteral("Jones"), QStringLiteral("Gov."), 3, 3, 3, 3,
                                                           3, 0, clsCandidate::MaximumHealth, 0, 0, 0, 0,
                                                           clsCandidate::MaximumTreasury, WashingtonDC, 0, 0, 0);
        Game.RepublicanCandidate.InitializeCandidateValues(QStringLiteral("Smith"), QStringLiteral("Sen."), 9, 1, 5, 7,
                                                           2, 0, clsCandidate::MaximumHealth, 0, 0, 0, 0,
                                                           clsCandidate::MaximumTreasury, 12, 0, 0, 0);
        Game.DemocraticCandidate.CalculateUnpopularityFromCandidateStatus();
        Game.RepublicanCandidate.CalculateUnpopularityFromCandidateStatus();
        Game.Clock.SetTotalWeeks(9);
        InitializeCampaignClock(Game);
        Game.States.InitializeStateInformation();
        Ui.ClearWeeklyJournal();
        CampaignScreenLoad(Game);
        CampaignScreenActivate(Game);
    }

    SeededRandomSource Random{20261213};
    FakeUiPort Ui;
    GameState Game{Random, Ui};
};

TEST(SavedCampaignFile, CampaignInProgressComesBackAsItWasSaved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PlayedCampaign played;
    played.Start();
    void (*const actions[])(GameState&) = {FundRaiseAction, PublicServiceAction, RestAction, CampaignAction};
    for (int i = 0; i < 17; ++i)
        actions[i % 4](played.Game);
    const std::uint8_t day = played.Game.Clock.GetDayOfWeek();
    ASSERT_TRUE(day >= 2 && day <= 7) << "the seed must leave a week under way, not day " << int(day);
    SavedCampaignIndex index;
    ASSERT_TRUE(SaveCampaign(dir.path(), played.Game, played.Ui.Journal, 6, LookAtSavedSlot(dir.path(), 6), index));

    PlayedCampaign loaded;
    loaded.Start();
    RestAction(loaded.Game);
    const auto read = ReadSavedCampaign(dir.path(), 6);
    ASSERT_TRUE(read.has_value());
    ApplySavedCampaign(loaded.Game, *read, 6);
    loaded.Ui.Journal = read->Journal; // what the load dialog shows on the campaign screen

    EXPECT_EQ(CaptureSavedCampaign(loaded.Game, loaded.Ui.Journal),
              CaptureSavedCampaign(played.Game, played.Ui.Journal));
    EXPECT_EQ(loaded.Game.Clock.GetLastDayAction(), played.Game.Clock.GetLastDayAction());
    EXPECT_EQ(loaded.Game.CurrentCandidate == &loaded.Game.DemocraticCandidate,
              played.Game.CurrentCandidate == &played.Game.DemocraticCandidate);
    EXPECT_EQ(index[6].DurationCaption, DurationCaption(played.Game.Clock.GetWeekNumber(), 9));
}

// The golden campaign on Monday of its first week, as a playable save.
void SetUpMondayCampaign(GameState& game)
{
    SetUpGoldenCampaign(game);
    game.Clock.SetTotalWeeks(18);
    game.Clock.SetWeekNumber(1);
    game.Clock.SetDayOfWeek(2);
}

TEST(SavedCampaignFile, TravelTextKeepsItsHighBytesAndTrailingBlanks)
{
    TestGame t;
    SetUpMondayCampaign(t.Game);
    WeeklyJournal journal;
    journal[0] = JournalText(DayActionTexts::Travel);
    const QByteArray bytes = WriteSavedCampaign(CaptureSavedCampaign(t.Game, journal));
    EXPECT_TRUE(bytes.contains("\"\xBB \xBB \xBB \xBB \xBB  \"\r\n"));

    const auto read = ParseSavedCampaign(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Journal[0], QStringLiteral("» » » » »  "));
    ApplySavedCampaign(t.Game, *read, 0);
    EXPECT_EQ(t.Game.Clock.GetLastDayAction(), QStringLiteral("» » » » »  "));
}

TEST(SavedCampaignFile, NameWithADoubleQuoteIsStoredWithAnApostrophe)
{
    TestGame t;
    SetUpMondayCampaign(t.Game);
    t.Game.DemocraticCandidate.SetName(QStringLiteral("Bob \"Ace\" Lee"));
    const auto read = ParseSavedCampaign(WriteSavedCampaign(CaptureSavedCampaign(t.Game, {})));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Democratic.Name, QStringLiteral("Bob 'Ace' Lee"));
}

// A campaign loaded from a file with nothing in the journal for the day
// before the saved one: the campaign screen's redraw fills that line out with
// blanks from the clock, and the next save writes them. That save loads.
TEST(SavedCampaignFile, ALoadWithAnEmptyJournalLineSavesAndLoadsAgain)
{
    TestGame golden;
    SetUpGoldenCampaign(golden.Game);
    golden.Game.Clock.SetTotalWeeks(18);
    golden.Game.Clock.SetWeekNumber(3);
    golden.Game.Clock.SetDayOfWeek(4);
    WeeklyJournal journal;
    journal[0] = JournalText(DayActionTexts::PublicService);
    journal[1] = JournalText(DayActionTexts::Travel); // Tuesday's, the day before, stays empty
    const auto file = ParseSavedCampaign(WriteSavedCampaign(CaptureSavedCampaign(golden.Game, journal)));
    ASSERT_TRUE(file.has_value());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PlayedCampaign loaded;
    ApplySavedCampaign(loaded.Game, *file, 2);
    loaded.Ui.Journal = file->Journal;
    CampaignScreenLoad(loaded.Game);
    loaded.Ui.Draw();
    ASSERT_EQ(loaded.Ui.Journal[2], QString(LastDayActionWidth, QLatin1Char(' ')));
    SavedCampaignIndex index;
    ASSERT_TRUE(SaveCampaign(dir.path(), loaded.Game, loaded.Ui.Journal, 2, LookAtSavedSlot(dir.path(), 2), index));

    const auto again = ReadSavedCampaign(dir.path(), 2);
    ASSERT_TRUE(again.has_value()) << "the game's own save is refused";
    SavedCampaign expected = *file;
    expected.Journal[2] = loaded.Ui.Journal[2];
    expected.LastSavedSlot = 2;
    EXPECT_EQ(*again, expected);
}

// A position above its cap of 10 on any issue, with the five well within the
// 32 points, is refused on its own; 10 is kept.
TEST(SavedCampaignFile, APositionOverTenIsRefusedWithinThe32Points)
{
    TestGame t;
    SetUpMondayCampaign(t.Game);
    const SavedCampaign good = CaptureSavedCampaign(t.Game, {});
    std::uint8_t SavedCandidate::*const issues[] = {&SavedCandidate::Unemployment, &SavedCandidate::Taxes,
                                                    &SavedCandidate::NationalDebt, &SavedCandidate::DrugWar,
                                                    &SavedCandidate::Education};
    for (SavedCandidate SavedCampaign::*const party : {&SavedCampaign::Democratic, &SavedCampaign::Republican})
        for (std::size_t issue = 0; issue < std::size(issues); ++issue) {
            SCOPED_TRACE(testing::Message() << (party == &SavedCampaign::Democratic ? "Democrat" : "Republican")
                                            << ", issue " << issue + 1);
            for (const std::uint8_t position : {10, 11}) {
                SavedCampaign s = good;
                SavedCandidate& c = s.*party;
                for (std::uint8_t SavedCandidate::*const other : issues)
                    c.*other = 5;
                c.*issues[issue] = position; // 25 or 26 points
                EXPECT_EQ(ParseSavedCampaign(WriteSavedCampaign(s)).has_value(), position == 10) << int(position);
            }
        }
}

// A good file with one line replaced (or dropped when text is null); line 75
// is one past the end.
struct DamageCase {
    const char* name;
    int line;
    const char* text;
    bool readable;
};

void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

const DamageCase DamageCases[] = {
    {"longer party code counts by its first letter", 1, "\"Rxyz\",0,0", true},
    {"blanks around items", 53, "  4 ", true},
    {"unknown party code", 1, "\"X\",0,0", false},
    {"empty party code", 2, "\"\",0,0", false},
    {"missing item", 3, "\"D\",0", false},
    {"extra item", 3, "\"D\",0,0,0", false},
    {"appearances beyond 16 bits", 4, "\"D\",32768,0", false},
    {"turn not a number", 52, "one", false},
    {"day zero", 53, "0", false},
    {"day nine", 53, "9", false},
    {"weeks beyond a byte", 55, "256", false},
    {"unterminated name", 57, "\"Your Name Here,\"Your Name Here\"", false},
    {"treasury beyond 32 bits", 58, "5000000,2147483648", false},
    {"residing state past the table", 60, "4,51", false},
    {"negative position", 61, "-1,0", false},
    {"journal without quotes closed", 67, "\"Public Good", false},
    {"slot ten", 74, "10", false},
    // Values no running campaign holds: each would lead the rules astray
    // (a division by zero, a week that never ends, a day past the week).
    {"negative appearances", 4, "\"D\",-1,0", false},
    // 18 weeks give each candidate 126 days; the file holds 25 and 28
    // elsewhere, 5 and 0 on this line.
    {"appearances on every day of the campaign", 4, "\"D\",106,98", true},
    {"appearances adding up to one more than the campaign has days", 4, "\"D\",107,0", false},
    {"more appearances in one state than the campaign has days", 5, "\"D\",0,127", false},
    {"turn two", 52, "2", false},
    {"week zero", 54, "0", false},
    {"last week", 54, "18", true},
    {"week past the campaign", 54, "19", false},
    {"no length", 55, "0", false},
    {"a length the title does not offer", 55, "5", false},
    {"tournament length", 55, "250", true},
    {"unknown profession", 56, "\"Mr.\",\"Sen.\"", false},
    {"name as long as its box", 57, "\"12345678901234567890\",\"R\"", true},
    {"name longer than its box", 57, "\"D\",\"123456789012345678901\"", false},
    // An unquoted item may hold a double quote; a save would write it back
    // as an apostrophe.
    {"name with a double quote", 57, "\"Your Name Here\",Bob \"Ace\" Lee", false},
    {"unquoted name", 57, "\"Your Name Here\",Bob Lee", true},
    {"empty treasury", 58, "0,0", true},
    {"negative treasury", 58, "-1,4700000", false},
    {"treasury over its cap", 58, "5000000,5000001", false},
    {"no health", 59, "0,0", true},
    {"negative health", 59, "-1,385", false},
    {"health over its cap", 59, "500,501", false},
    {"position over ten", 61, "8,11", false},
    {"position of 255", 61, "255,10", false},
    {"positions over 32 points", 61, "9,10", false},
    {"unpopularity over its cap", 66, "101,0", false},
    {"full unpopularity", 66, "100,100", true},
    {"journal text of no day", 67, "\"Hello\"", false},
    {"journal text not filled out", 68, "\"SPEECH\"", false},
    {"journal line of blanks", 70, "\"           \"", true},
    {"journal blanks not filled out", 70, "\" \"", false},
    {"last line missing", 74, nullptr, false},
    {"a line too many", 75, "0", false},
    {"state line missing", 20, nullptr, false},
};

class DamagedSavedCampaign : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedSavedCampaign, IsReadWholeOrNotAtAll)
{
    const DamageCase& c = GetParam();
    QList<QByteArray> lines =
        ReadAll(QDir(GoldenFolder("week-three-wednesday")).filePath(QStringLiteral("QORDATA3.QOR"))).split('\n');
    ASSERT_EQ(lines.size(), 75); // 74 lines and the empty tail
    lines.removeLast();
    const qsizetype at = c.line - 1;
    if (!c.text)
        lines.removeAt(at);
    else if (at == lines.size())
        lines.append(QByteArray(c.text) + '\r');
    else
        lines[at] = QByteArray(c.text) + '\r';

    const auto read = ParseSavedCampaign(lines.join('\n') + '\n');
    EXPECT_EQ(read.has_value(), c.readable);
    if (read && c.line == 1) {
        EXPECT_EQ(read->States[0].CurrentlySupporting, PartyRepublican);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSavedCampaign, ::testing::ValuesIn(DamageCases));

TEST(SavedCampaignFile, MissingEmptyOrForeignFilesReadAsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(ReadSavedCampaign(dir.path(), 2).has_value()) << "missing";
    WriteAll(SavedCampaignPath(dir.path(), 2), {});
    EXPECT_FALSE(ReadSavedCampaign(dir.path(), 2).has_value()) << "empty";
    WriteAll(SavedCampaignPath(dir.path(), 2), QByteArray(5000, '\xBB'));
    EXPECT_FALSE(ReadSavedCampaign(dir.path(), 2).has_value()) << "foreign bytes";
    EXPECT_FALSE(ReadSavedCampaign(GoldenFolder("week-three-wednesday"), SlotCount).has_value()) << "no such slot";
}

// A folder to save into and a campaign whose last save went into slot 4.
struct SaveFolder : ::testing::Test {
    SaveFolder()
    {
        t.Game.States.InitializeStateInformation();
        t.Game.LastSavedSlot = 4;
    }

    QTemporaryDir dir;
    TestGame t;
};

TEST_F(SaveFolder, FailedSaveChangesNothing)
{
    ASSERT_TRUE(dir.isValid());
    SavedCampaignIndex index;
    index[1] = {QStringLiteral("kept"), QStringLiteral("Week 1 of 4")};
    const SavedCampaignIndex before = index;

    // A file where a folder of the path should be: the folder cannot be made.
    WriteAll(QDir(dir.path()).filePath(QStringLiteral("a-file")), "x");
    const QString nowhere = QDir(dir.path()).filePath(QStringLiteral("a-file/folder"));
    EXPECT_FALSE(SaveCampaign(nowhere, t.Game, {}, 1, LookAtSavedSlot(nowhere, 1), index));
    EXPECT_EQ(t.Game.LastSavedSlot, 4);
    EXPECT_EQ(index, before);
    EXPECT_FALSE(QFile::exists(SavedCampaignIndexPath(nowhere)));
}

// A save that meets a full disk (a file-size limit stands in for it) says why
// and leaves both files as they were, also when the slot file fitted but the
// list did not.
TEST_F(SaveFolder, ASaveOnAFullDiskSaysWhyAndKeepsTheOldFiles)
{
    ASSERT_TRUE(dir.isValid());
    t.Game.Clock.SetTotalWeeks(18);
    SavedCampaignIndex index;
    for (SlotCaptions& slot : index)
        slot = {QString(60, QLatin1Char('c')), QStringLiteral("Week 10 of 250")};
    const QString slotFile = SavedCampaignPath(dir.path(), 3);
    const QString list = SavedCampaignIndexPath(dir.path());
    t.Game.LastSavedSlot = 3;
    const QByteArray newSlot = WriteSavedCampaign(CaptureSavedCampaign(t.Game, {}));
    t.Game.LastSavedSlot = 4;
    ASSERT_GT(WriteSavedCampaignIndex(index).size(), newSlot.size() + 100);
    const struct {
        const char* what;
        rlim_t limit;
    } rows[] = {
        {"neither file fits", 64},
        {"only the slot file fits", static_cast<rlim_t>(newSlot.size() + 10)},
    };
    // The save writes the list that is in the folder again, so that is where
    // the long rows must be.
    const QByteArray earlierList = WriteSavedCampaignIndex(index);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        WriteAll(slotFile, "an earlier save\r\n");
        WriteAll(list, earlierList);
        EXPECT_EXIT(
            {
                LimitFileSize(row.limit);
                const SaveCampaignResult saved =
                    SaveCampaign(dir.path(), t.Game, {}, 3, LookAtSavedSlot(dir.path(), 3), index);
                std::fprintf(stderr, "error: [%s]\n", qPrintable(saved.Error));
                _exit(saved ? 0 : 1);
            },
            ::testing::ExitedWithCode(1), "error: \\[.+\\]");
        EXPECT_EQ(ReadAll(slotFile), "an earlier save\r\n");
        EXPECT_EQ(ReadAll(list), earlierList);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{"QORDATA3.QOR", "STORECAMP.QOR"}));
    }
}

// A FIFO in place of a slot file or the slot list is read as nothing without
// waiting on it, and a save does not write over it.
TEST_F(SaveFolder, AFifoInAFilesPlaceIsNeitherOpenedNorWrittenOver)
{
    ASSERT_TRUE(dir.isValid());
    MakeFifo(SavedCampaignPath(dir.path(), 2));
    MakeFifo(SavedCampaignIndexPath(dir.path()));
    EXPECT_EXIT(
        {
            EndIfHung();
            SavedCampaignIndex index = ReadSavedCampaignIndex(dir.path());
            const bool readNothing = !ReadSavedCampaign(dir.path(), 2) && index == SavedCampaignIndex{};
            const bool refused = !SaveCampaign(dir.path(), t.Game, {}, 2, LookAtSavedSlot(dir.path(), 2), index) &&
                                 t.Game.LastSavedSlot == 4;
            _exit(readNothing && refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(IsFifo(SavedCampaignPath(dir.path(), 2)));
    EXPECT_TRUE(IsFifo(SavedCampaignIndexPath(dir.path())));
}

TEST(SavedCampaignFile, ASlotListThatCannotBeWrittenTakesTheSlotBackToWhatItHeld)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder where the list should be: no file can take its place.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("STORECAMP.QOR")));
    TestGame t;
    SetUpMondayCampaign(t.Game);
    t.Game.LastSavedSlot = 4;
    const QByteArray kept =
        ReadAll(QDir(GoldenFolder("week-three-wednesday")).filePath(QStringLiteral("QORDATA3.QOR")));
    WriteAll(SavedCampaignPath(dir.path(), 3), kept);
    SavedCampaignIndex index;
    index[3] = {QStringLiteral("kept"), QStringLiteral("Week 3 of 18")};
    const SavedCampaignIndex before = index;

    for (const std::uint8_t slot : {3, 5}) {
        SCOPED_TRACE(int(slot));
        EXPECT_FALSE(SaveCampaign(dir.path(), t.Game, {}, slot, LookAtSavedSlot(dir.path(), slot), index));
        EXPECT_EQ(t.Game.LastSavedSlot, 4);
        EXPECT_EQ(index, before);
    }
    EXPECT_EQ(ReadAll(SavedCampaignPath(dir.path(), 3)), kept) << "the old save, as it was";
    EXPECT_FALSE(QFile::exists(SavedCampaignPath(dir.path(), 5))) << "no save the list does not name";
}

// The dialogs show each slot as its file says, whatever the list says, for a
// save killed between the two files leaves the list a save behind. A slot
// whose file is missing or damaged keeps what the list says.
TEST(SavedCampaignIndex, ASlotsRowFollowsItsFileWhenTheyDisagree)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TestGame t;
    SetUpMondayCampaign(t.Game);
    t.Game.Clock.SetWeekNumber(10);
    WeeklyJournal journal;
    journal[0] = JournalText(DayActionTexts::Rest);
    const QByteArray weekTen = WriteSavedCampaign(CaptureSavedCampaign(t.Game, journal));
    const SlotCaptions weekTenCaptions = {QStringLiteral("Gov. Your Name Here (D) vs. Sen. Your Name Here (R)"),
                                          QStringLiteral("Week 10 of 18")};
    const SlotCaptions listed = {QStringLiteral("Gov. Your Name Here (D) vs. Sen. Your Name Here (R)"),
                                 QStringLiteral("Week 9 of 18")};
    const struct {
        const char* what;
        QByteArray file; // empty: no file
        SlotCaptions row;
        SlotCaptions shown;
    } rows[] = {
        {"the list a save behind", weekTen, listed, weekTenCaptions},
        {"a first save without its row", weekTen, {}, weekTenCaptions},
        {"a damaged row", weekTen, {QStringLiteral("12"), {}}, weekTenCaptions},
        {"a damaged file", weekTen.left(500), listed, listed},
        {"no file", {}, listed, listed},
    };
    // The first slot, one between and the last.
    for (const std::uint8_t slot : {0, 6, 9}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "slot " << int(slot) << ": " << row.what);
            QFile::remove(SavedCampaignPath(dir.path(), slot));
            if (!row.file.isEmpty())
                WriteAll(SavedCampaignPath(dir.path(), slot), row.file);
            SavedCampaignIndex index;
            index[slot] = row.row;
            index[2] = {QStringLiteral("another slot"), QStringLiteral("Week 1 of 4")};
            WriteAll(SavedCampaignIndexPath(dir.path()), WriteSavedCampaignIndex(index));
            SavedCampaignIndex expected = index;
            expected[slot] = row.shown;
            EXPECT_EQ(ReadSavedCampaignIndex(dir.path()), expected);
        }
        QFile::remove(SavedCampaignPath(dir.path(), slot));
    }
}

// A slot list that is there but cannot be read is never written over from
// ten empty rows: the save fails and changes nothing. Root reads anything,
// so the child drops to an unprivileged user first.
TEST_F(SaveFolder, ASlotListThatCannotBeReadFailsTheSaveAndStaysAsItWas)
{
    ASSERT_TRUE(dir.isValid());
    const QString list = SavedCampaignIndexPath(dir.path());
    SavedCampaignIndex index;
    index[1] = {QStringLiteral("Gov. A (D) vs. Sen. B (R)"), QStringLiteral("Week 3 of 18")};
    const QByteArray before = WriteSavedCampaignIndex(index);
    WriteAll(list, before);
    ASSERT_TRUE(QFile::setPermissions(list, QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() == 0 && !nobody)
        GTEST_SKIP() << "no unprivileged user to drop to";
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0))
                _exit(2);
            SavedCampaignIndex shown = ReadSavedCampaignIndex(dir.path());
            const bool refused = !SaveCampaign(dir.path(), t.Game, {}, 1, LookAtSavedSlot(dir.path(), 1), shown) &&
                                 t.Game.LastSavedSlot == 4;
            _exit(shown == SavedCampaignIndex{} && refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    ASSERT_TRUE(QFile::setPermissions(list, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(ReadAll(list), before);
    EXPECT_FALSE(QFile::exists(SavedCampaignPath(dir.path(), 1)));
}

// What a kill in the middle of a save can leave in the folder, by what is
// found there afterwards.
enum class KillStage {
    WritingTheNewFiles,   // temporary files beside the old ones
    BetweenTheTwoRenames, // the new slot file under the old list
    BetweenSaves,         // both files of one save, nothing else
};

// The temporary files of the game in the folder, all of which its next write
// must remove: new files being written, and old files' second names.
bool HasLeftovers(const QString& folder)
{
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(names.begin(), names.end(), IsTemporaryDataFileName);
}

// Children save into slot 0 of their folders again and again, a week further
// each time, and are killed at random moments: 160 kills in 4 folders at
// once. After every kill the slot file reads whole and the row the dialogs
// show agrees with it; the next save, the next child's first, leaves no
// temporary file behind, and the last leaves nothing but the slot file and
// the list: no second name of an old save, no piece of a copy.
TEST(SaveKilledAtRandom, TheRowAlwaysFollowsAWholeSlotFileAndNoTemporaryFileOutlivesTheNextSave)
{
    constexpr int Folders = 4;
    constexpr int Rounds = 40;
    // In memory where the machine has it: a save takes a fraction of a
    // millisecond there, so the kills come quickly and the short steps of a
    // save get their share of them.
    const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/qor-XXXXXX")
                                                                            : QDir::tempPath() + "/qor-XXXXXX";
    std::array<QTemporaryDir, Folders> dirs{QTemporaryDir(base), QTemporaryDir(base), QTemporaryDir(base),
                                            QTemporaryDir(base)};
    TestGame t;
    SetUpMondayCampaign(t.Game);
    WeeklyJournal journal;
    journal[0] = JournalText(DayActionTexts::Rest);
    const auto save = [&](const QString& folder, int week) {
        t.Game.Clock.SetWeekNumber(static_cast<std::uint8_t>(week));
        SavedCampaignIndex index = ReadSavedCampaignIndex(folder);
        return static_cast<bool>(SaveCampaign(folder, t.Game, journal, 0, LookAtSavedSlot(folder, 0), index));
    };

    for (const QTemporaryDir& dir : dirs)
        ASSERT_TRUE(dir.isValid() && save(dir.path(), 4));

    std::mt19937 delays(20240611);
    std::map<KillStage, int> stages;
    for (int round = 0; round < Rounds; ++round) {
        struct Child {
            QString folder;
            pid_t pid = -1;
            int ready = -1;
            std::chrono::steady_clock::time_point killAt;
        };
        std::array<Child, Folders> children;
        for (int f = 0; f < Folders; ++f) {
            Child& c = children[static_cast<std::size_t>(f)];
            c.folder = dirs[static_cast<std::size_t>(f)].path();
            int ready[2];
            ASSERT_EQ(pipe(ready), 0);
            c.pid = fork();
            ASSERT_GE(c.pid, 0);
            if (c.pid == 0) {
                // The first save tells whether it left anything of the last
                // killed one; the kill falls in the saves after it.
                const char clean = save(c.folder, 5) && !HasLeftovers(c.folder) ? '!' : 'x';
                if (write(ready[1], &clean, 1) != 1)
                    _exit(1);
                for (int week = 6;; week = week == 18 ? 5 : week + 1)
                    if (!save(c.folder, week))
                        _exit(1);
            }
            close(ready[1]);
            c.ready = ready[0];
        }
        for (Child& c : children) {
            char clean = 0;
            ASSERT_EQ(read(c.ready, &clean, 1), 1) << "the child never saved";
            close(c.ready);
            EXPECT_EQ(clean, '!') << "a temporary file outlived the next save, round " << round;
            c.killAt = std::chrono::steady_clock::now() + std::chrono::microseconds(delays() % 2'000);
        }
        std::sort(children.begin(), children.end(), [](const Child& a, const Child& b) { return a.killAt < b.killAt; });
        for (const Child& c : children) {
            std::this_thread::sleep_until(c.killAt);
            ::kill(c.pid, SIGKILL);
        }
        for (const Child& c : children) {
            int status = 0;
            ASSERT_EQ(waitpid(c.pid, &status, 0), c.pid);
            ASSERT_TRUE(WIFSIGNALED(status)) << "a saving child stopped by itself";
            const auto saved = ReadSavedCampaign(c.folder, 0);
            ASSERT_TRUE(saved.has_value()) << "round " << round << ": a slot file not whole";
            const SlotCaptions captions = CaptionsOfSavedCampaign(*saved);
            EXPECT_EQ(ReadSavedCampaignIndex(c.folder)[0], captions) << "round " << round;
            const bool listBehind = ParseSavedCampaignIndex(ReadAll(SavedCampaignIndexPath(c.folder)))[0] != captions;
            ++stages[listBehind               ? KillStage::BetweenTheTwoRenames
                     : HasLeftovers(c.folder) ? KillStage::WritingTheNewFiles
                                              : KillStage::BetweenSaves];
        }
    }
    for (const QTemporaryDir& dir : dirs) {
        ASSERT_TRUE(save(dir.path(), 4));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  (QStringList{"QORDATA0.QOR", "STORECAMP.QOR"}));
    }
    const QString counts = QStringLiteral("%1 kills: %2 writing the new files, %3 between the two renames, %4 between "
                                          "saves")
                               .arg(Folders * Rounds)
                               .arg(stages[KillStage::WritingTheNewFiles])
                               .arg(stages[KillStage::BetweenTheTwoRenames])
                               .arg(stages[KillStage::BetweenSaves]);
    RecordProperty("stages", counts.toStdString());
    std::printf("%s\n", qPrintable(counts));
}

// Whether a slot holds a file, by what is at its path: anything there means a
// save would replace something, read or not.
TEST(SavedCampaignFile, ASlotHoldsAFileWhenAnythingIsAtItsPath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* what;
        std::function<void(const QString& path)> make;
        bool exists;
    } rows[] = {
        {"missing", [](const QString&) {}, false},
        {"a regular file", [](const QString& path) { WriteAll(path, "x"); }, true},
        {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, true},
        {"a dangling link", [](const QString& path) { ASSERT_TRUE(QFile::link(path + ".nowhere", path)); }, true},
    };
    std::uint8_t slot = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.make(SavedCampaignPath(dir.path(), slot));
        EXPECT_EQ(SavedCampaignFileExists(dir.path(), slot), row.exists);
        EXPECT_FALSE(SavedCampaignFileExists(dir.path(), slot + 1)) << "only that slot";
        slot += 2;
    }
}

// A folder removed while the game runs is made again by the next save, as at
// start-up.
TEST_F(SaveFolder, AFolderRemovedWhileTheGameRunsIsMadeAgainBySavingForTheUserAlone)
{
    ASSERT_TRUE(dir.isValid());
    SetUpMondayCampaign(t.Game);
    for (const mode_t mask : {mode_t(0), mode_t(022)}) {
        SCOPED_TRACE(mask);
        const QString parent = QDir(dir.path()).filePath(QStringLiteral("removed%1").arg(mask));
        const QString folder = QDir(parent).filePath(QStringLiteral("QOR"));
        SavedCampaignIndex index;
        {
            const UmaskScope scope(mask);
            ASSERT_TRUE(SaveCampaign(folder, t.Game, {}, 1, LookAtSavedSlot(folder, 1), index));
        }
        EXPECT_TRUE(ReadSavedCampaign(folder, 1).has_value());
        EXPECT_EQ(ReadSavedCampaignIndex(folder), index);
        EXPECT_EQ(ModeOf(folder), 0700);
        EXPECT_EQ(ModeOf(parent), 0700);
    }
}

// A folder that has neither hard links nor a rename that refuses to replace
// (some network shares): the old slot file's second name is a copy, and a
// save over it succeeds and leaves nothing else.
TEST_F(SaveFolder, ASaveIntoAUsedSlotWorksWithoutHardLinks)
{
    ASSERT_TRUE(dir.isValid());
    WriteAll(SavedCampaignPath(dir.path(), 3), "an earlier save");
    WriteAll(SavedCampaignIndexPath(dir.path()), "the earlier list");
    DataFileSeams seams;
    seams.Link = [](const QString&, const QString&) { return EPERM; };
    seams.RenameNoReplace = [](const QString&, const QString&) { return EINVAL; };
    SetUpMondayCampaign(t.Game);
    SavedCampaignIndex index;
    ASSERT_TRUE(SaveCampaign(dir.path(), t.Game, {}, 3, LookAtSavedSlot(dir.path(), 3), index, seams));
    const auto saved = ReadSavedCampaign(dir.path(), 3);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(ParseSavedCampaignIndex(ReadAll(SavedCampaignIndexPath(dir.path())))[3], CaptionsOfSavedCampaign(*saved));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"QORDATA3.QOR", "STORECAMP.QOR"}));
}

// Copies the player keeps beside the game's files, under names of his own,
// stay byte for byte through a save and a chart entry, however much their
// names look like the game's; what killed writes of the game left goes.
TEST_F(SaveFolder, ThePlayersOwnFilesStayAndOnlyKilledWritesLeftoversGo)
{
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    const QStringList players = {
        "QORDATA0.QOR.backup",
        "STORECAMP.QOR.before",
        "QORCHRTA.QOR.orig01",
        "QORDATA3.QOR.week10",
        "QORDATA0.QOR.bak.saved1",
        "QORDATA1.QOR.tghaKB",               // six letters or digits alone
        "QORDATA2.QOR.qor-writing-Ab12Cd\n", // a line feed after the whole name
        "QORDATA2.QOR.qor-writing-Ab12C",    // one short
        "QORDATA2.QOR.qor-writing-Ab12Cde",  // one over
        "QORDATA2.QOR.qor-writing-Ab12Cd.mine",
        "my QORDATA2.QOR.qor-writing-Ab12Cd",
        "qordata2.qor.qor-writing-ab12cd",
        "QORDATAX.QOR.qor-writing-Ab12Cd",
        "QORCHRTG.QOR.qor-kept-Ab12Cd",
        "QORCHRTE.QOR.bak",
        "QORCHRTE.QOR.bak2",
        "notes.txt",
    };
    for (const QString& name : players)
        WriteAll(folder.filePath(name), "the player's " + name.toUtf8());

    // Real leftovers: a save killed as its files were about to go in place,
    // into a used slot. The next save removes them, and so does a chart
    // entry.
    SetUpMondayCampaign(t.Game);
    SavedCampaignIndex index;
    ASSERT_TRUE(SaveCampaign(dir.path(), t.Game, {}, 3, LookAtSavedSlot(dir.path(), 3), index));
    DataFileSeams killed;
    killed.Rename = [](const QString&, const QString&) -> int {
        ::raise(SIGKILL);
        return EIO;
    };
    const std::function<bool()> nextWrites[] = {
        [&] {
            return static_cast<bool>(SaveCampaign(dir.path(), t.Game, {}, 5, LookAtSavedSlot(dir.path(), 5), index));
        },
        [&] { return static_cast<bool>(AddPresidentElectToChart(dir.path(), 4, "Gov. A", "D", 300, 1, 30)); },
    };
    for (const auto& next : nextWrites) {
        EXPECT_EXIT(
            {
                SavedCampaignIndex shown;
                (void)SaveCampaign(dir.path(), t.Game, {}, 3, LookAtSavedSlot(dir.path(), 3), shown, killed);
                _exit(0);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        QStringList leftovers;
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
            if (IsTemporaryDataFileName(name))
                leftovers.append(name);
        EXPECT_EQ(leftovers.filter(".qor-writing-").size(), 2) << leftovers.join(' ').toStdString();
        EXPECT_EQ(leftovers.filter(".qor-kept-").size(), 1) << leftovers.join(' ').toStdString();
        ASSERT_TRUE(next());
        for (const QString& name : players) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(ReadAll(folder.filePath(name)), "the player's " + name.toUtf8());
        }
        for (const QString& name : leftovers)
            EXPECT_FALSE(QFileInfo::exists(folder.filePath(name))) << name.toStdString();
    }
    QStringList expected = players + QStringList{"QORCHRTA.QOR", "QORDATA3.QOR", "QORDATA5.QOR", "STORECAMP.QOR"};
    expected.sort();
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), expected);
}

// What the next write removes, by name and kind: every regular file under a
// temporary name of the game, whatever it holds, for it belongs to the write
// that made it; an empty file at a name the game gives for good, which a
// killed write took ahead. What the game keeps for good, and anything but a
// regular file, stays.
TEST_F(SaveFolder, TheNextWriteRemovesEveryLeftoverOfAKilledWriteAndNothingElse)
{
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    const QString slotFile = SavedCampaignPath(dir.path(), 3);
    const QByteArray inPlace = "the save in place, as a killed save left it";
    WriteAll(slotFile, inPlace);
    WriteAll(folder.filePath("mine"), "the player's");
    enum Kind { Regular, Link, Fifo };
    const struct {
        const char* name;
        Kind kind;
        QByteArray bytes; // a regular file's
        bool stays;
    } rows[] = {
        {"QORCHRTF.QOR.qor-writing-Ab12Cd", Regular, "a chart being written", false},
        {"QORDATA3.QOR.qor-kept-Ab12Cd", Regular, inPlace.left(9), false},   // only the start of the file
        {"QORDATA3.QOR.qor-kept-Cd34Ef", Regular, "an earlier save", false}, // an old save gone by
        {"QORDATA3.QOR.qor-kept-Gh56Ij", Regular, "", false},
        {"QORDATA4.QOR.qor-writing-Ab12Cd", Link, {}, true},
        {"QORDATA5.QOR.qor-kept-Ab12Cd", Fifo, {}, true},
        {"QORDATA3.QOR.qor-old-Ab12Cd", Regular, "an old save that could not be put back", true},
        {"QORDATA3.QOR.qor-old-Cd34Ef", Regular, "", false},
        {"QORCHRTE.QOR.bak", Regular, "", false},
        {"QORCHRTE.QOR.bak2", Regular, "a damaged chart", true},
        {"QORCHRTE.QOR.bak3", Link, {}, true},
        {"QORCHRTE.QOR.bak100", Regular, "", true}, // never a name of the game's
        {"QORDATA3.QOR.qor-old-Ab12Cd.mine", Regular, "", true},
    };
    for (const auto& row : rows) {
        const QString path = folder.filePath(QLatin1String(row.name));
        if (row.kind == Regular)
            WriteAll(path, row.bytes);
        else if (row.kind == Link)
            ASSERT_TRUE(QFile::link(folder.filePath("mine"), path));
        else
            MakeFifo(path);
    }
    SetUpMondayCampaign(t.Game);
    SavedCampaignIndex index;
    ASSERT_TRUE(SaveCampaign(dir.path(), t.Game, {}, 1, LookAtSavedSlot(dir.path(), 1), index));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = folder.filePath(QLatin1String(row.name));
        EXPECT_EQ(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), row.stays);
        if (row.stays && row.kind == Regular) {
            EXPECT_EQ(ReadAll(path), row.bytes);
        }
    }
    EXPECT_EQ(ReadAll(slotFile), inPlace);
    EXPECT_EQ(ReadAll(folder.filePath("mine")), "the player's") << "nothing written through a link";
    EXPECT_TRUE(IsFifo(folder.filePath("QORDATA5.QOR.qor-kept-Ab12Cd")));
}

// A link in place of the slot list, dangling or not, is never read through;
// a save says so plainly and changes nothing.
TEST_F(SaveFolder, ALinkInPlaceOfTheSlotListFailsTheSaveAndSaysSo)
{
    ASSERT_TRUE(dir.isValid());
    const QString list = SavedCampaignIndexPath(dir.path());
    const QString target = QDir(dir.path()).filePath("elsewhere");
    WriteAll(target, WriteSavedCampaignIndex({}));
    for (const bool dangling : {true, false}) {
        SCOPED_TRACE(dangling ? "a dangling link" : "a link to a list");
        QFile::remove(list);
        ASSERT_TRUE(QFile::link(dangling ? target + ".nowhere" : target, list));
        SetUpMondayCampaign(t.Game);
        SavedCampaignIndex index;
        const SaveCampaignResult saved = SaveCampaign(dir.path(), t.Game, {}, 1, LookAtSavedSlot(dir.path(), 1), index);
        EXPECT_EQ(saved.Error, QDir::toNativeSeparators(list) + " is a link, not a file");
        EXPECT_TRUE(QFileInfo(list).isSymLink());
        EXPECT_FALSE(QFile::exists(SavedCampaignPath(dir.path(), 1)));
    }
    EXPECT_EQ(ReadAll(target), WriteSavedCampaignIndex({}));
}

// In a shared folder with the sticky bit (mode 1777), a slot file of another
// user cannot be replaced; the save fails and leaves nothing of its own: the
// old file's second name is a copy this user can remove, not a hard link he
// could not. A damaged chart of another user is kept as a copy of this
// user's for the same reason. Root may remove anything, so the child drops to
// an unprivileged user.
TEST_F(SaveFolder, AFailedSaveInASharedFolderLeavesNothingBehind)
{
    ASSERT_TRUE(dir.isValid());
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() != 0 || !nobody)
        GTEST_SKIP() << "needs root and an unprivileged user to act as the other";
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
    const QString slotFile = SavedCampaignPath(dir.path(), 2);
    const QString chart = QDir(dir.path()).filePath(QStringLiteral("QORCHRTE.QOR"));
    const QByteArray damaged = "2\r\n\"Dr. A\",\"D\",300,1000,30\r\nbad\r\n";
    WriteAll(slotFile, "root's save");
    WriteAll(chart, damaged);
    for (const QString& path : {slotFile, chart})
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    EXPECT_EXIT(
        {
            if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
                _exit(2);
            SavedCampaignIndex index;
            const SaveCampaignResult saved =
                SaveCampaign(dir.path(), t.Game, {}, 2, LookAtSavedSlot(dir.path(), 2), index);
            const ChartEntryResult entered = AddPresidentElectToChart(dir.path(), 72, "Sen. B", "R", 200, 1, 1);
            std::fprintf(stderr, "save: [%s] chart: [%s]\n", qPrintable(saved.Error), qPrintable(entered.Error));
            _exit(!saved && !entered ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "save: \\[.*Operation not permitted\\] chart: \\[.*Operation not permitted\\]");
    EXPECT_EQ(ReadAll(slotFile), "root's save");
    EXPECT_EQ(ReadAll(chart), damaged);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"QORCHRTE.QOR", "QORCHRTE.QOR.bak", "QORDATA2.QOR"}));
    struct stat backup {};
    ASSERT_EQ(::lstat(QFile::encodeName(chart + ".bak").constData(), &backup), 0);
    EXPECT_EQ(backup.st_uid, nobody->pw_uid) << "the copy is his own, to remove when he likes";
    EXPECT_EQ(ReadAll(chart + ".bak"), damaged);
}

// A campaign of week 2 saved into slot, for a later save to replace.
void SaveAnEarlierCampaign(const QString& folder, std::uint8_t slot)
{
    TestGame older;
    SetUpMondayCampaign(older.Game);
    older.Game.Clock.SetWeekNumber(2);
    SavedCampaignIndex index;
    ASSERT_TRUE(SaveCampaign(folder, older.Game, {}, slot, LookAtSavedSlot(folder, slot), index));
}

// Two copies of the game save into one folder at once. The first pauses
// between putting its slot file and its list in place; the second saves
// meanwhile, and either gives up while the first is paused or goes on once
// the first is done. Every save reported as done is what the folder then
// holds, and each slot's row in the list agrees with its file.
TEST(TwoCopiesOfTheGame, EverySaveReportedAsDoneIsWhatTheFolderHolds)
{
    const struct {
        const char* what;
        bool slotHeldASave;
        std::uint8_t secondSlot;
        bool secondGivesUp; // the first goes on only once the second has given up
    } rows[] = {
        {"an empty slot; the second gives up", false, 3, true},
        {"a used slot; the second gives up", true, 3, true},
        {"a used slot; the second waits its turn", true, 3, false},
        {"another slot; the second waits its turn", false, 5, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        TestGame first, second;
        SetUpMondayCampaign(first.Game);
        first.Game.Clock.SetWeekNumber(7);
        SetUpMondayCampaign(second.Game);
        second.Game.Clock.SetWeekNumber(12);
        if (row.slotHeldASave)
            SaveAnEarlierCampaign(dir.path(), 3);
        const auto bytesOf = [](GameState& game, std::uint8_t slot) {
            game.LastSavedSlot = slot;
            return WriteSavedCampaign(CaptureSavedCampaign(game, {}));
        };

        int paused[2], release[2], started[2], told[2];
        ASSERT_EQ(pipe(paused), 0);
        ASSERT_EQ(pipe(release), 0);
        ASSERT_EQ(pipe(started), 0);
        ASSERT_EQ(pipe(told), 0);
        const pid_t firstCopy = fork();
        ASSERT_GE(firstCopy, 0);
        if (firstCopy == 0) {
            EndIfHung();
            int renames = 0;
            DataFileSeams seams;
            seams.Rename = [&](const QString& from, const QString& to) {
                char c = 'p';
                if (++renames == 2 && (write(paused[1], &c, 1) != 1 || read(release[0], &c, 1) != 1))
                    _exit(3);
                return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0
                                                                                                                : errno;
            };
            SavedCampaignIndex index;
            _exit(SaveCampaign(dir.path(), first.Game, {}, 3, LookAtSavedSlot(dir.path(), 3), index, seams) ? 0 : 1);
        }
        char c = 0;
        ASSERT_EQ(read(paused[0], &c, 1), 1) << "the first copy never reached its second rename";
        const pid_t secondCopy = fork();
        ASSERT_GE(secondCopy, 0);
        if (secondCopy == 0) {
            EndIfHung();
            if (write(started[1], "s", 1) != 1)
                _exit(3);
            SavedCampaignIndex index;
            const SaveCampaignResult saved = SaveCampaign(dir.path(), second.Game, {}, row.secondSlot,
                                                          LookAtSavedSlot(dir.path(), row.secondSlot), index);
            const QByteArray error = saved.Error.toUtf8();
            if (write(told[1], error.constData(), std::size_t(error.size())) != error.size())
                _exit(3);
            _exit(int(saved.Outcome));
        }
        close(told[1]);
        ASSERT_EQ(read(started[0], &c, 1), 1);
        int secondStatus = 0;
        if (row.secondGivesUp)
            ASSERT_EQ(waitpid(secondCopy, &secondStatus, 0), secondCopy);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the second is waiting now
        ASSERT_EQ(write(release[1], "r", 1), 1);
        int firstStatus = 0;
        ASSERT_EQ(waitpid(firstCopy, &firstStatus, 0), firstCopy);
        if (!row.secondGivesUp) {
            ASSERT_EQ(waitpid(secondCopy, &secondStatus, 0), secondCopy);
        }
        QByteArray secondError;
        char buffer[512];
        for (ssize_t n; (n = read(told[0], buffer, sizeof buffer)) > 0;)
            secondError.append(buffer, n);
        for (int* ends : {paused, release, started})
            for (int i : {0, 1})
                close(ends[i]);
        close(told[0]);

        ASSERT_TRUE(WIFEXITED(firstStatus) && WIFEXITED(secondStatus)) << "a copy hung or died";
        const bool firstSaved = WEXITSTATUS(firstStatus) == 0;
        const bool secondSaved = WEXITSTATUS(secondStatus) == 0;
        std::printf("%s: first %s, second %s\n", row.what, firstSaved ? "saved" : "failed",
                    secondSaved ? "saved" : ("failed: " + secondError).constData());
        EXPECT_TRUE(firstSaved) << "the first copy holds the folder";
        EXPECT_EQ(secondSaved, !row.secondGivesUp) << secondError.toStdString();
        if (!secondSaved) {
            EXPECT_EQ(WEXITSTATUS(secondStatus), int(SaveOutcome::FolderBusy)) << secondError.toStdString();
        }

        // What each slot must hold: the last save reported as done into it.
        std::map<std::uint8_t, QByteArray> holds;
        if (firstSaved)
            holds[3] = bytesOf(first.Game, 3);
        if (secondSaved)
            holds[row.secondSlot] = bytesOf(second.Game, row.secondSlot);
        const SavedCampaignIndex list = ParseSavedCampaignIndex(ReadAll(SavedCampaignIndexPath(dir.path())));
        for (const auto& [slot, bytes] : holds) {
            SCOPED_TRACE(int(slot));
            EXPECT_EQ(ReadAll(SavedCampaignPath(dir.path(), slot)), bytes);
            EXPECT_EQ(list[slot], CaptionsOfSavedCampaign(*ParseSavedCampaign(bytes)))
                << "the row agrees with the file";
        }
        const QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_TRUE(std::none_of(names.begin(), names.end(), IsTemporaryDataFileName)) << names.join(' ').toStdString();
    }
}

// A copy of the game in its own process, with its save dialog on one slot:
// it looks at the slot as the dialog does before it decides whether to ask,
// says so, and saves only once told to; then it says how the save went.
class DialogCopy {
public:
    DialogCopy(const QString& folder, GameState& game, std::uint8_t slot)
    {
        if (pipe(m_looked) != 0 || pipe(m_release) != 0 || pipe(m_told) != 0)
            return;
        m_pid = fork();
        if (m_pid != 0)
            return;
        EndIfHung();
        const SavedSlotLook seen = LookAtSavedSlot(folder, slot);
        char c = 'l';
        if (write(m_looked[1], &c, 1) != 1 || read(m_release[0], &c, 1) != 1)
            _exit(3);
        SavedCampaignIndex index;
        c = char('0' + int(SaveCampaign(folder, game, {}, slot, seen, index).Outcome));
        _exit(write(m_told[1], &c, 1) == 1 ? 0 : 3);
    }
    ~DialogCopy()
    {
        for (int* ends : {m_looked, m_release, m_told})
            for (int i : {0, 1})
                if (ends[i] >= 0)
                    close(ends[i]);
    }
    DialogCopy(const DialogCopy&) = delete;
    DialogCopy& operator=(const DialogCopy&) = delete;

    bool Started() const { return m_pid > 0; }
    // Returns once the copy has looked at the slot; it then waits.
    bool HasLooked()
    {
        char c = 0;
        return read(m_looked[0], &c, 1) == 1;
    }
    // Lets the copy save and returns how its save went, or nothing when the
    // copy hung or died.
    std::optional<SaveOutcome> Save()
    {
        char c = 'r';
        int status = 0;
        if (write(m_release[1], &c, 1) != 1 || read(m_told[0], &c, 1) != 1 || waitpid(m_pid, &status, 0) != m_pid ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return std::nullopt;
        return SaveOutcome(c - '0');
    }

private:
    pid_t m_pid = -1;
    int m_looked[2] = {-1, -1};
    int m_release[2] = {-1, -1};
    int m_told[2] = {-1, -1};
};

// Two copies of the game, their save dialogs on one slot, press Save at the
// same moment: both look at the slot before either writes. The one that
// saves first saves; the other finds the slot no longer what it looked at
// and writes nothing, however the slot was before. No copy reports a save
// that the folder does not hold.
TEST(TwoCopiesOfTheGame, ASaveIntoASlotTheOtherCopyHasJustSavedIntoWritesNothing)
{
    const struct {
        const char* what;
        bool slotHeldASave;
        bool secondSavesFirst;
    } rows[] = {
        {"an empty slot; the copy that looked first saves first", false, false},
        {"an empty slot; the copy that looked last saves first", false, true},
        {"a used slot both agreed to replace; the first saves first", true, false},
        {"a used slot both agreed to replace; the last saves first", true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        TestGame games[2];
        for (int i : {0, 1}) {
            SetUpMondayCampaign(games[i].Game);
            games[i].Game.Clock.SetWeekNumber(std::uint8_t(7 + 5 * i));
        }
        if (row.slotHeldASave)
            SaveAnEarlierCampaign(dir.path(), 3);

        DialogCopy first(dir.path(), games[0].Game, 3);
        ASSERT_TRUE(first.Started());
        ASSERT_TRUE(first.HasLooked());
        DialogCopy second(dir.path(), games[1].Game, 3);
        ASSERT_TRUE(second.Started());
        ASSERT_TRUE(second.HasLooked());
        DialogCopy* order[] = {&first, &second};
        if (row.secondSavesFirst)
            std::swap(order[0], order[1]);
        const std::optional<SaveOutcome> earlier = order[0]->Save();
        const std::optional<SaveOutcome> later = order[1]->Save();
        ASSERT_TRUE(earlier && later) << "a copy hung or died";

        EXPECT_EQ(*earlier, SaveOutcome::Saved);
        EXPECT_EQ(*later, SaveOutcome::SlotTaken) << "it would have replaced a save it never saw";
        const int winner = row.secondSavesFirst ? 1 : 0;
        games[winner].Game.LastSavedSlot = 3;
        const QByteArray held = WriteSavedCampaign(CaptureSavedCampaign(games[winner].Game, {}));
        EXPECT_EQ(ReadAll(SavedCampaignPath(dir.path(), 3)), held);
        EXPECT_EQ(ParseSavedCampaignIndex(ReadAll(SavedCampaignIndexPath(dir.path())))[3],
                  CaptionsOfSavedCampaign(*ParseSavedCampaign(held)));
    }
}

} // namespace
