/*
 * Checks the travel table of map points and surcharges, the fare between any two states with its
 * shown form, and MakeTrip run on a CampaignGame: its charge, the move, the day and journal text,
 * the Sunday penalty and the tendency draw. The fare rows fit 200,000 plus 2,750 per unit of
 * straight-line distance between the two points, plus each end's surcharge.
 */
#include "campaign/Travel.h"
#include "campaign/CampaignConstants.h"
#include "campaign/modTravelFormSubRoutines.h"
#include "model/NumberFormats.h"
#include "tests/campaign/CampaignGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

constexpr int Alabama = 0, Alaska = 1, California = 4, Connecticut = 6, Georgia = 9, Hawaii = 10, Kentucky = 16,
              Maine = 18, Maryland = 19, NewYork = 31, Virginia = 45;

TEST(StateTravelData, ItemsOfTheTable)
{
    // Alaska and Hawaii share California's point 58, 92 and each adds a 210,000 surcharge; index
    // 50 is the table's last state.
    const struct {
        int state;
        std::int32_t x, y, surcharge;
    } rows[] = {
        {Alabama, 158, 90, 0},     {Alaska, 58, 92, 210'000},  {California, 58, 92, 0},
        {Hawaii, 58, 92, 210'000}, {Maine, 210, 30, 0},        {Maryland, 178, 60, 0},
        {Virginia, 178, 63, 0},    {WashingtonDC, 178, 62, 0}, {50, 90, 40, 0},
    };
    for (const auto& r : rows) {
        const auto s = static_cast<std::uint8_t>(r.state);
        EXPECT_EQ(GetStateTravelData(s, TravelDataItem::X), r.x) << "state " << r.state;
        EXPECT_EQ(GetStateTravelData(s, TravelDataItem::Y), r.y) << "state " << r.state;
        EXPECT_EQ(GetStateTravelData(s, TravelDataItem::Surcharge), r.surcharge) << "state " << r.state;
        // Any item but the two coordinates is the surcharge.
        EXPECT_EQ(GetStateTravelData(s, 0), r.surcharge) << "state " << r.state;
        EXPECT_EQ(GetStateTravelData(s, 200), r.surcharge) << "state " << r.state;
    }
}

TEST(StateTravelData, EveryPointLiesOnTheMapAndOnlyAlaskaAndHawaiiPayMore)
{
    for (int i = 0; i < StateCount; ++i) {
        const auto s = static_cast<std::uint8_t>(i);
        EXPECT_GE(GetStateTravelData(s, TravelDataItem::X), 50) << i;
        EXPECT_LE(GetStateTravelData(s, TravelDataItem::X), 210) << i;
        EXPECT_GE(GetStateTravelData(s, TravelDataItem::Y), 20) << i;
        EXPECT_LE(GetStateTravelData(s, TravelDataItem::Y), 100) << i;
        EXPECT_EQ(GetStateTravelData(s, TravelDataItem::Surcharge), i == Alaska || i == Hawaii ? TravelSurcharge : 0)
            << i;
    }
}

TEST(StateTravelData, AnIndexPastTheTableGivesZeroForEveryItem)
{
    // Indexes 51, 52 and 255 lie past the table and give 0 for each of the three item numbers
    // tried.
    for (const std::uint8_t s : {std::uint8_t{51}, std::uint8_t{52}, std::uint8_t{255}})
        for (const std::uint8_t item : {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{3}})
            EXPECT_EQ(GetStateTravelData(s, item), 0) << int(s) << " item " << int(item);
}

TEST(TravelFare, FaresBetweenKnownStatesBothWays)
{
    // D.C. to Virginia is distance 1, 202,750; California to Alaska is distance 0 plus one
    // surcharge, 410,000; Alaska to Maine is 152 across and 62 down, about 164.16, so 200,000 plus
    // 451,435.77 plus 210,000, shown as 861,436.
    const struct {
        int from, to;
        std::int32_t fare;
        const char* shown;
    } rows[] = {
        {WashingtonDC, Virginia, 202'750, "$202,750"}, // distance 1
        {WashingtonDC, Maryland, 205'500, "$205,500"}, // distance 2
        {California, Alaska, 410'000, "$410,000"},     // one surcharge
        {Alaska, Hawaii, 620'000, "$620,000"},         // two surcharges
        {Alaska, Maine, 861'436, "$861,436"},          // 861,435.77
        {Hawaii, Maine, 861'436, "$861,436"},          {WashingtonDC, California, 540'156, "$540,156"},
        {WashingtonDC, NewYork, 268'915, "$268,915"},
    };
    for (const auto& r : rows) {
        const auto a = static_cast<std::uint8_t>(r.from), b = static_cast<std::uint8_t>(r.to);
        EXPECT_EQ(TravelFare(a, b), r.fare) << r.from << " to " << r.to;
        // Each fare is checked both ways, so the order of the two states must not matter.
        EXPECT_EQ(TravelFare(b, a), r.fare) << r.to << " to " << r.from;
        EXPECT_EQ(FormatFare(TravelFare(a, b)), QString::fromLatin1(r.shown));
    }
}

TEST(TravelFare, NoTripIsCheaperThanToTheNeighbourNorDearerThanToMaine)
{
    // Over every ordered pair of distinct states, the cheapest fare is a trip of distance 1, and
    // the dearest is the Alaska or Hawaii trip to Maine.
    std::int32_t cheapest = std::numeric_limits<std::int32_t>::max(), dearest = 0;
    for (int a = 0; a < StateCount; ++a) {
        for (int b = 0; b < StateCount; ++b) {
            if (a == b)
                continue;
            const std::int32_t fare = TravelFare(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b));
            cheapest = std::min(cheapest, fare);
            dearest = std::max(dearest, fare);
        }
    }
    EXPECT_EQ(cheapest, 202'750);
    EXPECT_EQ(dearest, 861'436);
}

// A trip made as the travel screen's OK makes it, checking nothing itself.
struct Trip : CampaignGame {
    // The 300,000 is the fare charged: the treasury of 5,000,000 becomes 4,700,000, and health
    // drops from 500 to 470.
    void Make(int destination) { MakeTrip(Game, static_cast<std::uint8_t>(destination), 300'000); }
};

TEST(MakeTrip, ChargesMovesAndSpendsOneDayWithItsJournalText)
{
    Trip f;
    f.Game.Clock.SetDayOfWeek(3);
    clsCandidate& d = f.Democrat();

    f.Make(Alabama); // an undecided tendency: no draw

    EXPECT_EQ(d.ResidingState(), Alabama);
    EXPECT_EQ(d.Treasury(), 4'700'000);
    EXPECT_EQ(d.Health(), 470);
    EXPECT_EQ(d.Unpopularity(), 50) << "no penalty on a weekday";
    // The trip spends one day, 3 becoming 4, and writes its journal line.
    EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 4);
    EXPECT_EQ(f.Game.Clock.GetLastDayAction(), QStringLiteral("» » » » »  "));
    EXPECT_EQ(f.Support(Alabama), "U");
    EXPECT_EQ(f.Republican().ResidingState(), WashingtonDC) << "the opponent stays";
    EXPECT_TRUE(f.t.Ui.Calls.isEmpty()) << "the trip shows and redraws nothing";
    EXPECT_TRUE(f.ScriptDone());
}

TEST(MakeTrip, OnSundayThePenaltyComesFirstAndTheCandidatesFloorsHold)
{
    // Unpopularity 99: capped at 100 by the penalty, then 3 off for the state
    // the trip wins, 97. Taken the other way round it would end at 100.
    Trip f;
    f.Game.Clock.SetDayOfWeek(Sunday);
    clsCandidate& d = f.Democrat();
    // Health of 20 and a treasury of 250,000 fall short of the 30 health and 300,000 fare, so both
    // stop at 0.
    CampaignGame::Prepare(d, 0, 99, 20, 250'000);
    // A 15 on the 1..30 tendency draw wins Connecticut, a state of Democratic tendency.
    f.Rnd.ExpectReseed().ExpectOneTo(30, 15);

    f.Make(Connecticut);

    EXPECT_EQ(d.Unpopularity(), 97);
    EXPECT_EQ(d.Treasury(), 0);
    EXPECT_EQ(d.Health(), 0);
    EXPECT_EQ(f.Support(Connecticut), "D");
    // The day after Sunday reads as 2.
    EXPECT_EQ(f.Game.Clock.GetDayOfWeek(), 2);
    EXPECT_TRUE(f.ScriptDone());
}

TEST(MakeTrip, TheTendencyDrawOnlyIntoAStateOfTheOwnPartysTendency)
{
    const struct {
        const char* name;
        int turn, destination;
        int draw; // 0: no draw may be made
        const char* supportAfter;
        int unpopularityAfter;
    } rows[] = {
        {"Democrat into a Democratic state, 15", 0, Connecticut, 15, "D", 47},
        {"Democrat into a Democratic state, 14", 0, Connecticut, 14, "U", 50},
        {"Democrat into a Democratic state, 1", 0, Connecticut, 1, "U", 50},
        {"Republican into a Republican state, 15", 1, Alaska, 15, "R", 47},
        {"a state already won is won again", 0, Kentucky, 15, "D", 47},
        {"Democrat into a Republican state", 0, Alaska, 0, "U", 50},
        {"Republican into a Democratic state", 1, Connecticut, 0, "U", 50},
        {"Republican into his own stronghold, 30", 1, Georgia, 30, "R", 50},
        {"into an undecided tendency", 1, Alabama, 0, "U", 50},
    };
    for (const auto& r : rows) {
        Trip f;
        f.SetTurn(r.turn);
        // A draw is scripted only when the row expects one, so any unexpected draw fails.
        if (r.draw > 0)
            f.Rnd.ExpectReseed().ExpectOneTo(30, r.draw);

        f.Make(r.destination);

        EXPECT_EQ(f.Support(r.destination), r.supportAfter) << r.name;
        EXPECT_EQ(f.Game.CurrentCandidate->Unpopularity(), r.unpopularityAfter) << r.name;
        // The mover resides in the destination whether or not a draw was made.
        EXPECT_EQ(f.Game.CurrentCandidate->ResidingState(), r.destination) << r.name;
        EXPECT_TRUE(f.ScriptDone()) << r.name;
    }
}

} // namespace
