/*
 * Tests that the Senate's pick reseeds, then draws 1 to 2: 1 elects the Democrat, 2 the
 * Republican.
 */
#include "campaign/ElectionWinner.h"
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

namespace {

TEST(SenatePicksPresidentElect, ACoinFlipAfterAReseed)
{
    TestGame t;
    // Two picks in a row, each after its own reseed.
    t.Random.ExpectReseed().ExpectOneTo(2, 1).ExpectReseed().ExpectOneTo(2, 2);
    EXPECT_EQ(SenatePicksPresidentElect(t.Random), ElectionResult::DemocraticCandidateWins);
    EXPECT_EQ(SenatePicksPresidentElect(t.Random), ElectionResult::RepublicanCandidateWins);
    EXPECT_EQ(t.Random.Remaining(), 0);
}

} // namespace
