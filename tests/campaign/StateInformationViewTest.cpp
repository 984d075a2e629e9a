/*
 * Checks how a state's five concern levels are ranked into issue names, and the text view built
 * from the state table for one state.
 */
#include "campaign/StateInformationView.h"
#include "model/modStateSubRoutines.h"

#include <gtest/gtest.h>

namespace {

using Levels = std::array<std::uint8_t, 5>;
using Ranked = std::array<QString, 5>;

// The names follow the order of the levels arrays: Alabama's 6, 8, 5, 1, 3 rank as Taxes 8,
// Unemployment 6, National Debt 5, Education 3, Drug War 1.
const QString U = QStringLiteral("Unemployment"), T = QStringLiteral("Taxes"), N = QStringLiteral("National Debt"),
              W = QStringLiteral("Drug War"), E = QStringLiteral("Education");

TEST(RankConcerns, TheExchangePassRanksFromTheHighestAndEmptiesLevelZero)
{
    const struct {
        const char* name;
        Levels levels;
        // A level of 0 leaves an empty slot at the end; ties do not keep array order, as one, one,
        // two puts Drug War ahead of National Debt.
        Ranked ranked;
    } rows[] = {
        {"Alabama", {6, 8, 5, 1, 3}, {T, U, N, E, W}},
        {"Wyoming", {6, 10, 5, 0, 8}, {T, E, U, N, ""}},
        {"Alaska", {0, 9, 7, 0, 0}, {T, N, "", "", ""}},
        // Ties come out in the order the exchange pass leaves them.
        {"two ones", {1, 1, 0, 0, 0}, {T, U, "", "", ""}},
        {"one, one, two", {0, 0, 1, 1, 2}, {E, W, N, "", ""}},
        {"five equal", {5, 5, 5, 5, 5}, {U, T, N, W, E}},
        {"nothing at all", {0, 0, 0, 0, 0}, {"", "", "", "", ""}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(RankConcerns(r.levels), r.ranked) << r.name;
}

TEST(StateInformationView, WordsAndCountsOfAState)
{
    StateTable states;
    // Index 47 of the loaded table is Washington D.C.; its campaign counts come back as text.
    states.InitializeStateInformation();
    states.SetDemocraticCampaignsInState(47, 12);
    states.SetRepublicanCampaignsInState(47, 3);

    const StateInformationView dc = ComputeStateInformationView(states, 47);
    EXPECT_EQ(dc.DemocraticCampaignsInState, "12");
    EXPECT_EQ(dc.RepublicanCampaignsInState, "3");
    EXPECT_EQ(dc.StateName, "Washington D.C.");
    // D.C.'s nickname and flower are blank once trimmed.
    EXPECT_EQ(dc.StateNickname.trimmed(), "");
    EXPECT_EQ(dc.StateFlower.trimmed(), "");
    EXPECT_EQ(dc.ElectoralValue, "3");
    EXPECT_EQ(dc.CurrentlySupporting, "Undecided");
    EXPECT_EQ(dc.PoliticalTendency, "Either Party");

    // Alabama's texts come at the table's full width.
    const StateInformationView alabama = ComputeStateInformationView(states, 0);
    // The name is padded to 15 characters, the nickname and flower to 30.
    EXPECT_EQ(alabama.StateName, QStringLiteral("Alabama").leftJustified(15));
    EXPECT_EQ(alabama.StateNickname, QStringLiteral("Cotton State").leftJustified(30));
    EXPECT_EQ(alabama.StateFlower, QStringLiteral("Goldenrod").leftJustified(30));
    EXPECT_EQ(alabama.Concerns, (Ranked{T, U, N, E, W}));

    // Support and tendency as words, by party.
    const struct {
        int state;
        const char* support;
        const char* tendency;
    } rows[] = {{16, "Democrat", "Democrat"}, {9, "Republican", "Republican"}, {1, "Undecided", "Republican"}};
    for (const auto& r : rows) {
        const StateInformationView v = ComputeStateInformationView(states, r.state);
        EXPECT_EQ(v.CurrentlySupporting, r.support) << r.state;
        EXPECT_EQ(v.PoliticalTendency, r.tendency) << r.state;
    }
    // Once the support changes to R the view says Republican, so it reads the table's current
    // support.
    states.SetStateCurrentlySupporting(16, QStringLiteral("R"));
    EXPECT_EQ(ComputeStateInformationView(states, 16).CurrentlySupporting, "Republican");
}

} // namespace
