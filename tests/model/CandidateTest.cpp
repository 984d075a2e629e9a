/*
 * Tests clsCandidate's five issue positions, its capped numeric fields and its profession presets.
 * The helpers read and write the positions in issue order: Unemployment, Taxes, National Debt,
 * Drug War, Education. Each position setter cuts a raised value so the five positions total at
 * most 32, counted against what the other four hold at that moment. ChangeProfession sets preset
 * positions along with expectations, and CalculateUnpopularityFromCandidateStatus later prices any
 * gap from those expectations at six points per unit. The result is stored as Unpopularity and
 * capped at 100.
 */
#include "model/clsCandidate.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>

namespace {

using Positions = std::array<int, 5>;

// Same issue order as Positions and WriteInIssueOrder, so arrays from all three compare directly.
Positions PositionsOf(const clsCandidate& c)
{
    return {c.Unemployment(), c.Taxes(), c.NationalDebt(), c.DrugWar(), c.Education()};
}

// Writes one setter at a time in issue order. Because each write is cut against the four values
// held at that moment, the order of writes changes the result.
void WriteInIssueOrder(clsCandidate& c, const Positions& p)
{
    c.SetUnemployment(static_cast<std::uint8_t>(p[0]));
    c.SetTaxes(static_cast<std::uint8_t>(p[1]));
    c.SetNationalDebt(static_cast<std::uint8_t>(p[2]));
    c.SetDrugWar(static_cast<std::uint8_t>(p[3]));
    c.SetEducation(static_cast<std::uint8_t>(p[4]));
}

// The initialiser stores positions unchecked, so a test can start from any "before" total, even
// one the setters would refuse.
clsCandidate WithPositions(const Positions& p)
{
    clsCandidate c;
    c.InitializeCandidateValues("", "", static_cast<std::uint8_t>(p[0]), static_cast<std::uint8_t>(p[1]),
                                static_cast<std::uint8_t>(p[2]), static_cast<std::uint8_t>(p[3]),
                                static_cast<std::uint8_t>(p[4]), 0, 500, 0, 0, 0, 0, 5'000'000, 47, 0, 0, 0);
    return c;
}

// The title must match a preset exactly for ChangeProfession to set its positions and
// expectations.
clsCandidate WithProfession(const char* title)
{
    clsCandidate c;
    c.SetProfession(QString::fromLatin1(title));
    c.ChangeProfession();
    return c;
}

TEST(Candidate, NewObjectIsZeroed)
{
    const clsCandidate c;
    EXPECT_EQ(PositionsOf(c), (Positions{0, 0, 0, 0, 0}));
    EXPECT_TRUE(c.Name().isEmpty());
    EXPECT_TRUE(c.Profession().isEmpty());
    EXPECT_EQ(c.Treasury(), 0);
    EXPECT_EQ(c.Health(), 0);
    EXPECT_EQ(c.Unpopularity(), 0);
}

// Every argument past a cap (unpopularity 150, health 900, positions totalling 50) is kept, unlike
// the setters.
TEST(Candidate, InitializeStoresEverythingUncheckedInArgumentOrder)
{
    clsCandidate c;
    // Positions totalling 50 and values past every cap are stored as given.
    c.InitializeCandidateValues("Smith", "Gov.", 10, 10, 10, 10, 10, 150, 900, 1, 4, 8, 3, 6'000'000, 47, 538,
                                91'463'166, 51);
    EXPECT_EQ(c.Name(), "Smith");
    EXPECT_EQ(c.Profession(), "Gov.");
    EXPECT_EQ(PositionsOf(c), (Positions{10, 10, 10, 10, 10}));
    EXPECT_EQ(c.Unpopularity(), 150);
    EXPECT_EQ(c.Health(), 900);
    EXPECT_EQ(c.Treasury(), 6'000'000);
    EXPECT_EQ(c.ResidingState(), 47);
    EXPECT_EQ(c.ElectoralVotes(), 538);
    EXPECT_EQ(c.PopularVotes(), 91'463'166);
    EXPECT_EQ(c.StatesCarriedInElection(), 51);
    // The expectations went into the right fields: Unemployment 8+ and Drug War 3-.
    c.SetUnemployment(0);
    // Traced: Unemployment 0 is 8 below its expected minimum (48), and Drug War 10 is 7 above its
    // expected maximum (42), at six points a unit.
    EXPECT_EQ(c.CalculateUnpopularityFromCandidateStatus(), 6 * 8 + 6 * 7);
}

// One write to one issue, with the positions held before it and the positions expected after the
// cut.
struct IssueWriteCase {
    const char* what;
    Positions before;
    int issue; // 0..4 in issue order
    int value;
    Positions after;
};

// gtest calls this to print a failing parameter, so the case shows by its description rather than
// as raw bytes.
void PrintTo(const IssueWriteCase& tc, std::ostream* os)
{
    *os << tc.what;
}

class ThirtyTwoPointRule : public testing::TestWithParam<IssueWriteCase> {};

// Each case writes one issue and checks that the other four are untouched. The written value is
// kept only up to 32 minus the sum of the other four.
TEST_P(ThirtyTwoPointRule, LowersOnlyTheIssueWritten)
{
    const IssueWriteCase& tc = GetParam();
    clsCandidate c = WithPositions(tc.before);
    // Taken as an unsigned byte because the setters take that type.
    const auto v = static_cast<std::uint8_t>(tc.value);
    switch (tc.issue) {
    case 0:
        c.SetUnemployment(v);
        break;
    case 1:
        c.SetTaxes(v);
        break;
    case 2:
        c.SetNationalDebt(v);
        break;
    case 3:
        c.SetDrugWar(v);
        break;
    default:
        c.SetEducation(v);
        break;
    }
    EXPECT_EQ(PositionsOf(c), tc.after) << tc.what;
}

// Cases are named by index because the descriptions hold spaces and punctuation, which gtest does
// not allow in test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThirtyTwoPointRule,
    testing::Values(IssueWriteCase{"others 30, Unemployment 10", {0, 10, 10, 10, 0}, 0, 10, {2, 10, 10, 10, 0}},
                    IssueWriteCase{
                        "others 22, Taxes 10: exactly 32 stays", {0, 0, 10, 10, 2}, 1, 10, {0, 10, 10, 10, 2}},
                    IssueWriteCase{"others 32, Education 7", {10, 10, 10, 2, 0}, 4, 7, {10, 10, 10, 2, 0}},
                    IssueWriteCase{"lowering is never cut", {10, 10, 10, 2, 0}, 3, 1, {10, 10, 10, 1, 0}},
                    IssueWriteCase{"others 31, National Debt 5", {10, 10, 0, 10, 1}, 2, 5, {10, 10, 1, 10, 1}}),
    [](const testing::TestParamInfo<IssueWriteCase>& info) { return "Case" + std::to_string(info.index); });

TEST(Candidate, ThirtyTwoPointRuleDependsOnWhatWasHeldBefore)
{
    // Traced from {2,0,10,10,10}: Unemployment 10 has others 30, so it is cut to 2. Taxes 10 has
    // others 32, so it becomes 0. National Debt has others 22, so 10 stays. Drug War lowers to 2,
    // and Education to 0.
    clsCandidate held = WithPositions({2, 0, 10, 10, 10});
    WriteInIssueOrder(held, {10, 10, 10, 2, 0});
    EXPECT_EQ(PositionsOf(held), (Positions{2, 0, 10, 2, 0}));

    clsCandidate fresh;
    // From zeros the same writes fit: the others total 0, 10, 20, 30 and 32 as each is written, so
    // only Education, at 0, reaches the limit.
    WriteInIssueOrder(fresh, {10, 10, 10, 2, 0});
    EXPECT_EQ(PositionsOf(fresh), (Positions{10, 10, 10, 2, 0}));
}

// Caps are Health 500, Treasury 5,000,000 and Unpopularity 100. Negative values pass through
// unchanged.
TEST(Candidate, WritersCapButDoNotFloor)
{
    clsCandidate c;
    c.SetHealth(600);
    EXPECT_EQ(c.Health(), 500);
    c.SetHealth(-5);
    EXPECT_EQ(c.Health(), -5);
    c.SetTreasury(5'000'001);
    EXPECT_EQ(c.Treasury(), 5'000'000);
    c.SetTreasury(-1);
    EXPECT_EQ(c.Treasury(), -1);
    c.SetUnpopularity(150);
    EXPECT_EQ(c.Unpopularity(), 100);
    c.SetUnpopularity(100);
    EXPECT_EQ(c.Unpopularity(), 100);
}

// Decrease stops at 0 and Increase at the cap. Results beyond the field's type stop at its ends
// rather than wrapping, as the 16-bit health and 32-bit treasury rows expect.
TEST(Candidate, DecreaseAndIncreaseHoldTheirRange)
{
    // Health and unpopularity members take narrower amounts; wrap them so one
    // table covers all six.
    struct Row {
        const char* what;
        // Calls the member under test, after setup has set the starting value.
        std::function<void(clsCandidate&)> act;
        // Widened to long long so health, treasury and unpopularity compare in one column.
        std::function<long long(const clsCandidate&)> read;
        long long expected;
        std::function<void(clsCandidate&)> setup;
    };
    const Row rows[] = {
        {"Health_Decrease 30 at 20", [](clsCandidate& c) { c.Health_Decrease(30); },
         [](const clsCandidate& c) { return c.Health(); }, 0, [](clsCandidate& c) { c.SetHealth(20); }},
        {"Health_Increase 70 at 480", [](clsCandidate& c) { c.Health_Increase(70); },
         [](const clsCandidate& c) { return c.Health(); }, 500, [](clsCandidate& c) { c.SetHealth(480); }},
        {"Health_Increase past the 16-bit width", [](clsCandidate& c) { c.Health_Increase(70'000); },
         [](const clsCandidate& c) { return c.Health(); }, 500, [](clsCandidate& c) { c.SetHealth(480); }},
        // A decrease has no cap and an increase no floor: amounts no caller
        // passes go through, held only by the field's own width.
        {"Health_Decrease by -100 at 450 (no cap)", [](clsCandidate& c) { c.Health_Decrease(-100); },
         [](const clsCandidate& c) { return c.Health(); }, 550, [](clsCandidate& c) { c.SetHealth(450); }},
        {"Health_Decrease by the most negative amount", [](clsCandidate& c) { c.Health_Decrease(-32768); },
         [](const clsCandidate& c) { return c.Health(); }, 32767, [](clsCandidate& c) { c.SetHealth(10); }},
        {"Health_Increase by -100 at 50 (no floor)", [](clsCandidate& c) { c.Health_Increase(-100); },
         [](const clsCandidate& c) { return c.Health(); }, -50, [](clsCandidate& c) { c.SetHealth(50); }},
        {"Health_Increase by -70,000 at 10", [](clsCandidate& c) { c.Health_Increase(-70'000); },
         [](const clsCandidate& c) { return c.Health(); }, -32768, [](clsCandidate& c) { c.SetHealth(10); }},
        {"Treasury_Decrease by -1,000,000 at 4,500,000 (no cap)",
         [](clsCandidate& c) { c.Treasury_Decrease(-1'000'000); }, [](const clsCandidate& c) { return c.Treasury(); },
         5'500'000, [](clsCandidate& c) { c.SetTreasury(4'500'000); }},
        {"Treasury_Increase by -300,000 at 100,000 (no floor)", [](clsCandidate& c) { c.Treasury_Increase(-300'000); },
         [](const clsCandidate& c) { return c.Treasury(); }, -200'000, [](clsCandidate& c) { c.SetTreasury(100'000); }},
        {"Treasury_Decrease by the most negative amount at the cap",
         [](clsCandidate& c) { c.Treasury_Decrease(std::numeric_limits<std::int32_t>::min()); },
         [](const clsCandidate& c) { return c.Treasury(); }, std::numeric_limits<std::int32_t>::max(),
         [](clsCandidate& c) { c.SetTreasury(5'000'000); }},
        {"Treasury_Decrease 700,000 at 500,000", [](clsCandidate& c) { c.Treasury_Decrease(700'000); },
         [](const clsCandidate& c) { return c.Treasury(); }, 0, [](clsCandidate& c) { c.SetTreasury(500'000); }},
        {"Treasury_Increase 100,000 at the cap", [](clsCandidate& c) { c.Treasury_Increase(100'000); },
         [](const clsCandidate& c) { return c.Treasury(); }, 5'000'000,
         [](clsCandidate& c) { c.SetTreasury(5'000'000); }},
        {"Treasury_Increase that would overflow 32 bits", [](clsCandidate& c) { c.Treasury_Increase(2'147'483'647); },
         [](const clsCandidate& c) { return c.Treasury(); }, 5'000'000,
         [](clsCandidate& c) { c.SetTreasury(4'000'000); }},
        {"Unpopularity_Decrease 50 at 30", [](clsCandidate& c) { c.Unpopularity_Decrease(50); },
         [](const clsCandidate& c) { return c.Unpopularity(); }, 0, [](clsCandidate& c) { c.SetUnpopularity(30); }},
        {"Unpopularity_Increase 20 at 95", [](clsCandidate& c) { c.Unpopularity_Increase(20); },
         [](const clsCandidate& c) { return c.Unpopularity(); }, 100, [](clsCandidate& c) { c.SetUnpopularity(95); }},
        {"Unpopularity_Increase 255 at 95 (past 8 bits)", [](clsCandidate& c) { c.Unpopularity_Increase(255); },
         [](const clsCandidate& c) { return c.Unpopularity(); }, 100, [](clsCandidate& c) { c.SetUnpopularity(95); }},
        {"Treasury_Decrease within range", [](clsCandidate& c) { c.Treasury_Decrease(300'000); },
         [](const clsCandidate& c) { return c.Treasury(); }, 4'700'000,
         [](clsCandidate& c) { c.SetTreasury(5'000'000); }},
    };
    // A new candidate per row, so no row's result feeds the next.
    for (const Row& row : rows) {
        clsCandidate c;
        row.setup(c);
        row.act(c);
        EXPECT_EQ(row.read(c), row.expected) << row.what;
    }
}

TEST(Candidate, ChangeProfessionAppliesEveryPreset)
{
    struct Row {
        const char* title;
        Positions positions;
    };
    // Each preset's two nonzero positions are exactly what that profession then expects, which is
    // why the cost below is 0.
    const Row rows[] = {
        {"Gov.", {8, 0, 0, 3, 0}}, {"Jdg.", {7, 0, 2, 0, 0}}, {"Lwr.", {0, 0, 3, 8, 0}}, {"Dr.", {0, 3, 0, 0, 8}},
        {"Sen.", {0, 2, 7, 0, 0}}, {"Gen.", {0, 9, 4, 0, 0}}, {"Rev.", {0, 4, 0, 9, 0}},
    };
    for (const Row& row : rows) {
        clsCandidate c = WithProfession(row.title);
        EXPECT_EQ(PositionsOf(c), row.positions) << row.title;
        // With the preset in place nothing is owed.
        EXPECT_EQ(c.CalculateUnpopularityFromCandidateStatus(), 0) << row.title;
    }
}

TEST(Candidate, ChangeProfessionLeavesUnpopularityAlone)
{
    // Shows that changing the profession does not reset unpopularity. Only
    // CalculateUnpopularityFromCandidateStatus rewrites it.
    clsCandidate c;
    c.SetUnpopularity(42);
    c.SetProfession("Gen.");
    c.ChangeProfession();
    EXPECT_EQ(c.Unpopularity(), 42);
}

TEST(Candidate, ChangeProfessionMatchesExactlyOrNotAtAll)
{
    // Wrong case, a missing dot, extra spaces and an empty title all fail the exact match. The
    // unmatched title still zeroes the positions but keeps the earlier expectations.
    for (const char* title : {"gen.", "Gen", " Gen.", "Gen. ", "GEN.", ""}) {
        clsCandidate c = WithProfession("Gen.");
        // Non-preset values written first, so the zeros afterwards can only come from
        // ChangeProfession.
        c.SetTaxes(5);
        c.SetNationalDebt(6);
        c.SetProfession(QString::fromLatin1(title));
        c.ChangeProfession();
        EXPECT_EQ(PositionsOf(c), (Positions{0, 0, 0, 0, 0})) << '"' << title << '"';
        // The "Gen." expectations are still in force: Taxes 0 is 9 short.
        EXPECT_EQ(c.CalculateUnpopularityFromCandidateStatus(), 54) << '"' << title << '"';
    }
}

TEST(Candidate, UnpopularityFromStraying)
{
    struct Row {
        const char* title;
        Positions positions;
        int before;
        int expected;
    };
    // Gov. expects Unemployment at least 8 and Drug War at most 3. {0,0,0,10,0} is 8 short and 7
    // over, so 48 + 42 = 90.
    const Row rows[] = {
        {"Gen.", {0, 5, 6, 0, 0}, 0, 36},  // 6 x 4 + 6 x 2
        {"Dr.", {0, 3, 0, 0, 8}, 77, 0},   // met: 0 replaces what was there
        {"Gov.", {0, 0, 0, 10, 0}, 0, 90}, // the largest any preset gives
        {"Rev.", {0, 10, 0, 0, 0}, 0, 90}, // Drug War 9 short, Taxes 6 over
        {"Jdg.", {10, 0, 2, 0, 0}, 10, 0}, // above the minimum costs nothing
    };
    for (const Row& row : rows) {
        clsCandidate c = WithProfession(row.title);
        c.SetUnpopularity(static_cast<std::uint8_t>(row.before));
        // Zeroed first so the 32-point cut, which depends on what is held, measures each row's
        // positions against zeros rather than against the preset.
        WriteInIssueOrder(c, {0, 0, 0, 0, 0});
        WriteInIssueOrder(c, row.positions);
        EXPECT_EQ(c.CalculateUnpopularityFromCandidateStatus(), row.expected) << row.title;
        // The computed cost also replaces the stored unpopularity, whatever it held before.
        EXPECT_EQ(c.Unpopularity(), row.expected) << row.title;
    }
}

TEST(Candidate, UnpopularityIsCappedAtOneHundred)
{
    clsCandidate c;
    // Expectations no preset gives, set through the unchecked initialiser.
    c.InitializeCandidateValues("", "", 0, 10, 0, 0, 0, 0, 500, 1, 2, 10, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(c.CalculateUnpopularityFromCandidateStatus(), 100); // 60 + 60
}

} // namespace
