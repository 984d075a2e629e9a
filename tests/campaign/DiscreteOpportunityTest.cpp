/*
 * Tests the secret-offer event: loading an offer by a draw of 1 to 5, declining it, and accepting
 * one of five offers, where a second draw of 1 exposes the deal. Snapshot records both candidates'
 * treasury, health and unpopularity and every state's support, so a test can compare the whole
 * game before and after. The Offer fixture puts the Republican on turn with an event screen marked
 * as showing. Each test scripts its reseeds and draws on f.Rnd, so ScriptDone fails on any draw
 * too many or too few.
 */
#include "campaign/DiscreteOpportunity.h"
#include "tests/campaign/CampaignGame.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What an offer may touch: both candidates and every state's support.
struct Snapshot {
    // Index 0 is the Democrat and 1 the Republican, the order the constructor fills them in and
    // tests use, as in unpopularity[1].
    std::int32_t treasury[2];
    std::int16_t health[2];
    std::uint8_t unpopularity[2];
    std::vector<QString> support;

    explicit Snapshot(CampaignGame& f)
        : treasury{f.Democrat().Treasury(), f.Republican().Treasury()}, health{f.Democrat().Health(),
                                                                               f.Republican().Health()},
          unpopularity{f.Democrat().Unpopularity(), f.Republican().Unpopularity()}
    {
        // One entry per state in index order, so support[i] is state i and a test can set one
        // expected entry by its state index.
        for (int i = 0; i < StateCount; ++i)
            support.push_back(f.Support(i));
    }
    // The defaulted comparison checks every member, the vector element by element, so any change
    // to a candidate value or a state's support makes snapshots differ.
    bool operator==(const Snapshot&) const = default;
};

// The Republican's turn, low on money and health, one state of each kind.
struct Offer : CampaignGame {
    Offer()
    {
        SetTurn(1);
        // Positions 0, unpopularity 40, health 150, treasury 900,000, as the later grant checks
        // bear out.
        Prepare(Republican(), 0, 40, 150, 900'000);
        Game.RandomEventShowing = true;
    }
};

TEST(DiscreteOpportunity, DrawsItsOfferAfterAReseedAndHoldsTheRollOff)
{
    CampaignGame f;
    // The drawn 4 is the offer number the load must return.
    f.Rnd.ExpectReseed().ExpectOneTo(5, 4);

    EXPECT_EQ(DiscreteOpportunityLoad(f.Game), 4);
    EXPECT_TRUE(f.Game.RandomEventShowing);
    EXPECT_TRUE(f.ScriptDone());
    EXPECT_TRUE(DiscreteOpportunityOffers[4].contains(QStringLiteral(" you \"medicine\" for your health,")));
}

TEST(DiscreteOpportunity, ADeclineChangesNothingAndDrawsNothing)
{
    Offer f; // no draw scripted: any draw fails the test
    const Snapshot before(f);

    DiscreteOpportunityDecline(f.Game);

    EXPECT_EQ(Snapshot(f), before);
    EXPECT_FALSE(f.Game.RandomEventShowing);
}

TEST(DiscreteOpportunity, AnExposedDealGrantsNothingAndLeavesTheEventUnderWay)
{
    for (int offer = 1; offer <= 5; ++offer) {
        Offer f;
        const Snapshot before(f);
        f.Rnd.ExpectReseed().ExpectOneTo(5, 1);

        // True means the deal was exposed: a bust draw of 1.
        EXPECT_TRUE(DiscreteOpportunityAccept(f.Game, offer));

        EXPECT_TRUE(f.ScriptDone());
        EXPECT_EQ(Snapshot(f), before) << offer;
        EXPECT_TRUE(f.Game.RandomEventShowing) << "the busted screen clears it";
    }
}

TEST(DiscreteOpportunity, ADealNotExposedIsGrantedAndEndsTheEvent)
{
    const struct {
        int offer;
        std::int32_t treasury;
        std::int16_t health;
    } rows[] = {{1, 5'000'000, 150}, {2, 900'000, 500}, {5, 5'000'000, 500}};
    for (const auto& row : rows) {
        // Every bust draw other than 1 grants the deal.
        for (const int bust : {2, 3, 4, 5}) {
            SCOPED_TRACE(testing::Message() << "offer " << row.offer << ", bust draw " << bust);
            Offer f;
            f.Rnd.ExpectReseed().ExpectOneTo(5, bust);

            EXPECT_FALSE(DiscreteOpportunityAccept(f.Game, row.offer));

            EXPECT_EQ(f.Republican().Treasury(), row.treasury);
            EXPECT_EQ(f.Republican().Health(), row.health);
            EXPECT_EQ(f.Republican().Unpopularity(), 40);
            EXPECT_FALSE(f.Game.RandomEventShowing);
        }
    }
}

TEST(DiscreteOpportunity, OregonGoesToTheOwnPartyAndOneAlreadyHeldChangesNothing)
{
    for (const char* before : {"U", "D", "R"}) {
        Offer f;
        f.Game.States.SetStateCurrentlySupporting(Oregon, before);
        f.Rnd.ExpectReseed().ExpectOneTo(5, 2);
        Snapshot expected(f);
        // Only Oregon changes; when it already supports the Republican, the expected snapshot
        // equals the one before.
        expected.support[Oregon] = PartyRepublican;

        DiscreteOpportunityAccept(f.Game, 3);

        EXPECT_EQ(Snapshot(f), expected) << before;
        EXPECT_EQ(f.Game.States.GetStateName(Oregon).trimmed(), "Oregon");
    }
}

TEST(DiscreteOpportunity, FreePromotionsDrawForEveryStateAndLowerUnpopularityForEachWin)
{
    // Wins (a 1 of 1..10) in a state of his own, an undecided one and one of
    // the opponent: all three become his, and each takes 3 off.
    Offer f;
    const int own = 9, undecided = 0, opponent = 16;
    f.Game.States.SetStateCurrentlySupporting(own, PartyRepublican);
    f.Game.States.SetStateCurrentlySupporting(undecided, PartyUndecided);
    f.Game.States.SetStateCurrentlySupporting(opponent, PartyDemocratic);
    f.Rnd.ExpectReseed().ExpectOneTo(5, 5);
    Snapshot expected(f);
    for (int i = 0; i < StateCount; ++i) {
        const bool win = i == own || i == undecided || i == opponent;
        // A reseed comes before each state's draw, in state index order; 1 wins, and losers draw 2
        // + i % 9, which covers every other value from 2 to 10.
        f.Rnd.ExpectReseed().ExpectOneTo(10, win ? 1 : 2 + i % 9);
        if (win)
            expected.support[static_cast<std::size_t>(i)] = PartyRepublican;
    }
    // 40 less 3 for each of the three wins.
    expected.unpopularity[1] = 31;

    // The earlier draw of 5 is the bust draw, so offer 4 is granted.
    DiscreteOpportunityAccept(f.Game, 4);

    EXPECT_TRUE(f.ScriptDone());
    EXPECT_EQ(Snapshot(f), expected);
    EXPECT_FALSE(f.Game.RandomEventShowing);
}

} // namespace
