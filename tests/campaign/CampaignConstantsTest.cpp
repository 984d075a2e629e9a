#include "campaign/CampaignConstants.h"
#include "model/modStateSubRoutines.h"

#include <gtest/gtest.h>

namespace {

// The rules' state groups must agree with the states' own data: a stronghold
// starts supporting the party it leans to, a leaning state starts undecided,
// and a battleground leans to neither.
TEST(StateGroups, AgreeWithTheStartingSupportAndTendencies)
{
    StateTable states;
    states.InitializeStateInformation();
    for (const QString& party : {PartyDemocratic, PartyRepublican}) {
        const bool democratic = party == PartyDemocratic;
        for (const int s : democratic ? PartyStrongholdStates.Democratic : PartyStrongholdStates.Republican) {
            EXPECT_EQ(states.GetStateCurrentlySupporting(s), party) << s;
            EXPECT_EQ(states.GetStatePoliticalTendency(s), party) << s;
        }
        for (const int s : democratic ? PartyLeaningStates.Democratic : PartyLeaningStates.Republican) {
            EXPECT_EQ(states.GetStateCurrentlySupporting(s), PartyUndecided) << s;
            EXPECT_EQ(states.GetStatePoliticalTendency(s), party) << s;
        }
    }
    for (const int s : BattlegroundStates) {
        EXPECT_EQ(states.GetStatePoliticalTendency(s), PartyUndecided) << s;
        EXPECT_FALSE(PartyStrongholdStates.Contains(PartyDemocratic, s) ||
                     PartyStrongholdStates.Contains(PartyRepublican, s) ||
                     PartyLeaningStates.Contains(PartyDemocratic, s) || PartyLeaningStates.Contains(PartyRepublican, s))
            << s;
    }
}

} // namespace
