/*
 * Pins how uniform values become whole-number draws, how raw bits become a uniform value below 1,
 * how the clock-seeded source reseeds and stays in range, and how the scripted source used by the
 * game tests replays its script and reports a draw out of order.
 */
#include "campaign/RandomSource.h"
#include "tests/support/ScriptedRandomSource.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <set>

namespace {

// Feeds chosen uniform values, to pin the mapping to whole numbers.
class FixedUniform : public RandomSource {
public:
    // Reseed does nothing here, so each draw depends on value alone.
    void Reseed() override {}
    double value = 0.0;

protected:
    double Uniform() override { return value; }
};

TEST(RandomSource, MapsUniformValuesByTheGameFormulas)
{
    // The rows fit OneTo as the whole part of u times n plus 1, and ZeroBelow as that whole part:
    // 0.25 times 4 is 1, giving 2 and 1, while 0.2499999 times 4 falls just short, giving 1 and 0.
    const struct {
        double u;
        int n;
        int oneTo;
        int zeroBelow;
    } rows[] = {
        {0.0, 100, 1, 0}, {0.999999999, 100, 100, 99}, {0.5, 2, 2, 1}, {0.4999, 2, 1, 0},
        {0.25, 4, 2, 1},  {0.2499999, 4, 1, 0},        {0.0, 1, 1, 0},
    };
    FixedUniform source;
    for (const auto& row : rows) {
        source.value = row.u;
        EXPECT_EQ(source.OneTo(row.n), row.oneTo) << row.u << " x " << row.n;
        EXPECT_EQ(source.ZeroBelow(row.n), row.zeroBelow) << row.u << " x " << row.n;
    }
}

TEST(RandomSource, UniformFromBitsStaysBelowOne)
{
    EXPECT_EQ(UniformFromBits(0), 0.0);
    EXPECT_LT(UniformFromBits(~0ULL), 1.0);
    EXPECT_GT(UniformFromBits(~0ULL), 0.999999);
}

TEST(RandomSource, ClockReseedsInQuickSuccessionDoNotRepeat)
{
    ClockRandomSource source;
    std::set<std::vector<int>> streams;
    // Two hundred reseeds in a tight loop must give two hundred different streams of six draws.
    for (int i = 0; i < 200; ++i) {
        source.Reseed();
        std::vector<int> stream;
        for (int k = 0; k < 6; ++k)
            stream.push_back(source.OneTo(1000));
        streams.insert(stream);
    }
    EXPECT_EQ(streams.size(), 200u);
}

TEST(RandomSource, ClockDrawsStayInRangeAndCoverIt)
{
    ClockRandomSource source;
    source.Reseed();
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = source.OneTo(10);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 10);
        seen.insert(v);
        const int z = source.ZeroBelow(3);
        ASSERT_GE(z, 0);
        ASSERT_LE(z, 2);
    }
    // Two thousand draws must hit every value of 1..10.
    EXPECT_EQ(seen.size(), 10u);
}

TEST(ScriptedRandomSource, PlaysItsScriptAndCountsReseeds)
{
    ScriptedRandomSource rnd;
    rnd.ExpectReseed().ExpectOneTo(100, 37).ExpectZeroBelow(2, 1);
    rnd.Reseed();
    EXPECT_EQ(rnd.OneTo(100), 37);
    EXPECT_EQ(rnd.ZeroBelow(2), 1);
    EXPECT_EQ(rnd.Reseeds(), 1);
    EXPECT_EQ(rnd.Remaining(), 0);
    EXPECT_EQ(rnd.Log(), (QStringList{"reseed", "1..100", "0..1"}));
}

TEST(ScriptedRandomSource, FailsOnADrawOutOfOrder)
{
    // Each block's failure message is checked: a draw of the wrong kind, a wrong range, a draw
    // after the script ended, and a scripted value outside its own range, which fails as it is
    // scripted.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedRandomSource rnd;
            rnd.ExpectReseed().ExpectOneTo(100, 5);
            rnd.OneTo(100);
        },
        "expected reseed, got 1..100");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedRandomSource rnd;
            rnd.ExpectOneTo(4, 2);
            rnd.OneTo(100);
        },
        "expected 1..4, got 1..100");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedRandomSource rnd;
            rnd.OneTo(2);
        },
        "after the script ended");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedRandomSource rnd;
            rnd.ExpectOneTo(4, 5);
        },
        "outside 1..4");
}

} // namespace
