/*
 * Tests ComputeCampaignView, which turns a GameState into what the campaign screen shows: the date
 * strings, the caption, vote totals, per-state colours, support bars, candidate figures, button
 * states and the journal line. Besides building the view, it writes the running electoral and
 * popular vote totals into both candidates. The view follows the clock's candidate turn, not
 * CurrentCandidate. Each test starts from FirstDay, changes one thing and reads the result.
 */
#include "campaign/CampaignView.h"
#include "model/PartyColors.h"
#include "tests/campaign/CampaignGame.h"

#include <gtest/gtest.h>

namespace {

// State indices as the StateTable numbers them.
constexpr int Kentucky = 16, Indiana = 13;

// A campaign as START CAMPAIGN leaves it: the Republican on Sunday of week 1
// of 4, the states as they start.
struct FirstDay : CampaignGame {
    // InitializeCampaignClock leaves day 1, week 1 and turn 1, so the Republican is to move;
    // CurrentCandidate is pointed at him to match.
    FirstDay()
    {
        InitializeCampaignClock(Game);
        Republican().InitializeCandidateValues("Smith", "Gen.", 7, 2, 9, 4, 10, 25, 500, 0, 0, 0, 0, 5'000'000,
                                               WashingtonDC, 0, 0, 0);
        Game.CurrentCandidate = &Game.RepublicanCandidate;
    }
    // Indices 0 to 16, 17 to 33 and 34 to 50 each get one code: 17 states each.
    void SupportAll(const char* first, const char* second, const char* third)
    {
        for (int i = 0; i < StateCount; ++i)
            Game.States.SetStateCurrentlySupporting(i, i < 17 ? first : i < 34 ? second : third);
    }
};

TEST(CampaignView, FirstDayOfACampaign)
{
    FirstDay f;

    const CampaignView v = ComputeCampaignView(f.Game);

    EXPECT_EQ(v.DayOfWeek, "Sunday       ");
    EXPECT_EQ(v.WeekNumber, "1");
    EXPECT_EQ(v.TotalWeeks, "4");
    EXPECT_EQ(v.CandidatesLocation, WashingtonDC);
    EXPECT_FALSE(v.Journal);
    EXPECT_EQ(v.Caption, "QOR: Gen. Smith, Republican");
    // At the start three states support each party: 3 of 51 is 5.9%, shown truncated as 5%, with
    // three '=' in each bar, while the 45 undecided states show 88%.
    EXPECT_EQ(v.DemocraticElectoralVotes, "31");
    EXPECT_EQ(v.RepublicanElectoralVotes, "31");
    EXPECT_EQ(v.DemocraticPopularVotes, "5,588,380");
    EXPECT_EQ(v.RepublicanPopularVotes, "5,415,770");
    EXPECT_EQ(v.Democratic.Graph, "===");
    EXPECT_EQ(v.Republican.Graph, "===");
    EXPECT_EQ(v.Undecided.Graph, QString(45, '='));
    EXPECT_EQ(v.Democratic.Percentage, "5%");
    EXPECT_EQ(v.Republican.Percentage, "5%");
    EXPECT_EQ(v.Undecided.Percentage, "88%");
    EXPECT_EQ(v.Unpopularity, "25%");
    EXPECT_EQ(v.Treasury, "$5,000,000");
    EXPECT_EQ(v.HealthValue, "500");
    EXPECT_EQ(v.HealthDescription, "Optimal");
    EXPECT_EQ(QStringList({v.Unemployment, v.Taxes, v.NationalDebt, v.DrugWar, v.Education}),
              QStringList({"7", "2", "9", "4", "10"}));
    // The running poll is stored in both candidates.
    EXPECT_EQ(f.Democrat().ElectoralVotes(), 31);
    // Computing the view wrote these totals into both candidates.
    EXPECT_EQ(f.Republican().ElectoralVotes(), 31);
    EXPECT_EQ(f.Democrat().PopularVotes(), 5'588'380);
    EXPECT_EQ(f.Republican().PopularVotes(), 5'415'770);
}

TEST(CampaignView, ColoursAndCountsEachStateBySupport)
{
    FirstDay f;
    // An unknown code and an empty code are drawn in the undecided colours below, like Washington
    // D.C.
    f.Game.States.SetStateCurrentlySupporting(0, "X");
    f.Game.States.SetStateCurrentlySupporting(1, "");

    const CampaignView v = ComputeCampaignView(f.Game);

    EXPECT_EQ(v.StateFillColor[Kentucky], qRgb(255, 0, 0));
    EXPECT_EQ(v.StateTitleColor[Kentucky], qRgb(255, 128, 128));
    EXPECT_EQ(v.StateFillColor[Indiana], qRgb(255, 255, 255));
    EXPECT_EQ(v.StateTitleColor[Indiana], qRgb(255, 255, 255));
    for (const int undecided : {0, 1, WashingtonDC}) {
        EXPECT_EQ(v.StateFillColor[undecided], qRgb(0, 0, 255)) << undecided;
        EXPECT_EQ(v.StateTitleColor[undecided], qRgb(128, 128, 255)) << undecided;
    }
    EXPECT_EQ(v.Undecided.States, 45);
}

TEST(CampaignView, SupportBarsShowWholePercentagesOfTheFiftyOneStates)
{
    const struct {
        const char *first, *second, *third;
        int democratic, republican, undecided;
        const char *democraticShare, *republicanShare, *undecidedShare;
    } rows[] = {
        {"D", "R", "U", 17, 17, 17, "33%", "33%", "33%"},
        {"D", "D", "D", 51, 0, 0, "100%", "0%", "0%"},
        {"U", "U", "U", 0, 0, 51, "0%", "0%", "100%"},
    };
    for (const auto& row : rows) {
        FirstDay f;
        f.SupportAll(row.first, row.second, row.third);

        const CampaignView v = ComputeCampaignView(f.Game);

        EXPECT_EQ(v.Democratic.Graph, QString(row.democratic, '='));
        EXPECT_EQ(v.Republican.Graph, QString(row.republican, '='));
        EXPECT_EQ(v.Undecided.Graph, QString(row.undecided, '='));
        EXPECT_EQ(v.Democratic.Percentage, row.democraticShare);
        EXPECT_EQ(v.Republican.Percentage, row.republicanShare);
        EXPECT_EQ(v.Undecided.Percentage, row.undecidedShare);
    }
}

TEST(CampaignView, NoVotesAndNoMoneyShowZeros)
{
    FirstDay f;
    f.SupportAll("U", "U", "U");
    // Zero treasury must print as "$0", and the stale 99 must be replaced by the recomputed total.
    f.Republican().SetTreasury(0);
    f.Democrat().SetElectoralVotes(99);

    const CampaignView v = ComputeCampaignView(f.Game);

    EXPECT_EQ(v.DemocraticElectoralVotes, "0");
    EXPECT_EQ(v.DemocraticPopularVotes, "0");
    EXPECT_EQ(v.Treasury, "$0");
    EXPECT_EQ(f.Democrat().ElectoralVotes(), 0);
}

// Bands: 500 Optimal, 401 to 499 Outstanding, 301 to 400 Excellent, 201 to 300 Good, 101 to 200
// Fair, 51 to 100 Poor, 50 and below Critical.
TEST(CampaignView, HealthDescriptionAtEveryBandEdge)
{
    const struct {
        int health;
        const char* words;
    } rows[] = {
        {500, "Optimal"}, {499, "Outstanding"}, {401, "Outstanding"}, {400, "Excellent"}, {301, "Excellent"},
        {300, "Good"},    {201, "Good"},        {200, "Fair"},        {101, "Fair"},      {100, "Poor"},
        {51, "Poor"},     {50, "Critical"},     {0, "Critical"},
    };
    for (const auto& row : rows) {
        FirstDay f;
        f.Republican().SetHealth(static_cast<std::int16_t>(row.health));
        const CampaignView v = ComputeCampaignView(f.Game);
        EXPECT_EQ(v.HealthValue, QString::number(row.health));
        EXPECT_EQ(v.HealthDescription, row.words) << row.health;
    }
}

// The thresholds read from the rows: Campaign needs $300,000 and health 20, Travel $200,000 and
// 30, Debate $700,000 and 20, Public Service $500,000 and 20, Fund Raise health 10. Rest, Research
// and Game Options are always enabled.
TEST(CampaignView, ButtonsAreEnabledByWhatTheCandidateCanPay)
{
    // Campaign, Travel, Fund Raise, Rest, Debate, Public Service, Research,
    // Game Options.
    using B = std::array<bool, 8>;
    const struct {
        std::int32_t treasury;
        int health;
        B enabled;
    } rows[] = {
        {5'000'000, 500, {1, 1, 1, 1, 1, 1, 1, 1}}, {300'000, 20, {1, 0, 1, 1, 0, 0, 1, 1}},
        {299'999, 500, {0, 1, 1, 1, 0, 0, 1, 1}},   {5'000'000, 19, {0, 0, 1, 1, 0, 0, 1, 1}},
        {200'000, 30, {0, 1, 1, 1, 0, 0, 1, 1}},    {199'999, 500, {0, 0, 1, 1, 0, 0, 1, 1}},
        {5'000'000, 29, {1, 0, 1, 1, 1, 1, 1, 1}},  {700'000, 20, {1, 0, 1, 1, 1, 1, 1, 1}},
        {699'999, 30, {1, 1, 1, 1, 0, 1, 1, 1}},    {500'000, 30, {1, 1, 1, 1, 0, 1, 1, 1}},
        {499'999, 30, {1, 1, 1, 1, 0, 0, 1, 1}},    {5'000'000, 10, {0, 0, 1, 1, 0, 0, 1, 1}},
        {5'000'000, 9, {0, 0, 0, 1, 0, 0, 1, 1}},   {0, 0, {0, 0, 0, 1, 0, 0, 1, 1}},
    };
    for (const auto& row : rows) {
        FirstDay f;
        f.Republican().SetTreasury(row.treasury);
        f.Republican().SetHealth(static_cast<std::int16_t>(row.health));

        const CampaignView::ActionButtons b = ComputeCampaignView(f.Game).Buttons;

        const B enabled{b.Campaign, b.Travel,        b.FundRaise, b.Rest,
                        b.Debate,   b.PublicService, b.Research,  b.GameOptions};
        EXPECT_EQ(enabled, row.enabled) << row.treasury << " dollars, health " << row.health;
    }
}

TEST(CampaignView, WritesTheJournalLineOfTheDayJustSpent)
{
    FirstDay f;
    f.Game.Clock.SetLastDayAction("Zzzzzz...");
    for (int day = 1; day <= 9; ++day) {
        f.Game.Clock.SetDayOfWeek(static_cast<std::uint8_t>(day));
        const CampaignView v = ComputeCampaignView(f.Game);
        if (day == 1 || day == 9) {
            // Day 9 only comes from inconsistent loaded data: there is no line for it.
            EXPECT_FALSE(v.Journal) << day;
        } else {
            ASSERT_TRUE(v.Journal) << day;
            EXPECT_EQ(v.Journal->Index, day - 2);
            EXPECT_EQ(v.Journal->Text, "Zzzzzz...  ");
        }
    }
}

// Turn 0 shows the Democrat although CurrentCandidate still points at the Republican. Health 120
// falls in Fair, and week 5 of a 4-week campaign shows "*".
TEST(CampaignView, ShowsTheCandidateOfTheTurnWhateverCurrentCandidateSays)
{
    FirstDay f;
    f.Game.Clock.SetCandidateTurn(0);
    f.Game.Clock.SetWeekNumber(5);
    f.Democrat().InitializeCandidateValues("Jones", "Dr.", 0, 0, 0, 0, 0, 60, 120, 0, 0, 0, 0, 1'234'567, Kentucky, 0,
                                           0, 0);

    const CampaignView v = ComputeCampaignView(f.Game);

    EXPECT_EQ(v.Caption, "QOR: Dr. Jones, Democrat");
    EXPECT_EQ(v.Treasury, "$1,234,567");
    EXPECT_EQ(v.Unpopularity, "60%");
    EXPECT_EQ(v.HealthDescription, "Fair");
    EXPECT_EQ(v.CandidatesLocation, Kentucky);
    EXPECT_EQ(v.WeekNumber, "*");
}

} // namespace
