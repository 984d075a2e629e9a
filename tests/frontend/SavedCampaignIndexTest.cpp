/*
 * Tests the slot list's captions and how it is read and written: captions are built by
 * CampaignCaption and DurationCaption, written by WriteSavedCampaignIndex and read back by
 * ParseSavedCampaignIndex or ReadSavedCampaignIndex. Most cases write or hand-craft list bytes,
 * parse them and compare with a SavedCampaignIndex built by hand, where a default row means a slot
 * never saved.
 */
#include "frontend/modSavedCampaign.h"
#include "model/clsCandidate.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SavedCampaignIndex, CaptionsNameBothCandidatesAndTheWeek)
{
    clsCandidate democrat;
    democrat.SetProfession(QStringLiteral("Gov."));
    democrat.SetName(QStringLiteral("Your Name Here"));
    clsCandidate republican;
    republican.SetProfession(QStringLiteral("Sen."));
    republican.SetName(QStringLiteral("Your Name Here"));
    // Each candidate is shown as profession, then name, then the party letter, with the Democrat
    // first.
    EXPECT_EQ(CampaignCaption(democrat, republican),
              QStringLiteral("Gov. Your Name Here (D) vs. Sen. Your Name Here (R)"));
    EXPECT_EQ(DurationCaption(3, 18), QStringLiteral("Week 3 of 18"));
    EXPECT_EQ(DurationCaption(250, 250), QStringLiteral("Week 250 of 250"));
}

TEST(SavedCampaignIndex, MissingListIsTenSlotsNeverSaved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder with no list reads as the default index, and writing that index gives SlotCount
    // lines of two empty quoted items, each ended by CR LF.
    EXPECT_EQ(ReadSavedCampaignIndex(dir.path()), SavedCampaignIndex{});
    EXPECT_EQ(WriteSavedCampaignIndex({}), QByteArray("\"\",\"\"\r\n").repeated(SlotCount));
}

TEST(SavedCampaignIndex, DamagedLinesShowAsNeverSavedAndTheRestIsKept)
{
    const QByteArray bytes = "\"Gov. A (D) vs. Sen. B (R)\",\"Week 1 of 4\"\r\n"
                             "\"only one caption\"\r\n"
                             "\"unterminated,\"Week 2 of 9\"\r\n"
                             "12,\"Week 3 of 9\"\r\n"
                             "\"Rep. C (D) vs. Gov. D (R)\",\"Week 5 of 18\"\n" // LF alone still ends a line
                             "\"Gov. G (D) vs. Sen. H (R)\",\"Week 2 of 4\",\"a third item\"\r\n"
                             "\"Gov. G (D) vs. Sen. H (R)\",\"Week 2 of 4\",\r\n" // a comma promising one
                             "\"\",\"\"\r\n\"\",\"\"\r\n"
                             "\"Sen. E (D) vs. Sen. F (R)\",\"Week 9 of 72\"\r\n"
                             "\"an eleventh line\",\"is not read\"\r\n";
    // Rows by line: the first is kept; one item, an unclosed quote, three items and a trailing
    // comma each leave their slot empty; an unquoted 12 is kept as text; the two empty lines stay
    // empty; the eleventh line is ignored.
    SavedCampaignIndex expected;
    expected[0] = {QStringLiteral("Gov. A (D) vs. Sen. B (R)"), QStringLiteral("Week 1 of 4")};
    expected[3] = {QStringLiteral("12"), QStringLiteral("Week 3 of 9")};
    expected[4] = {QStringLiteral("Rep. C (D) vs. Gov. D (R)"), QStringLiteral("Week 5 of 18")};
    expected[9] = {QStringLiteral("Sen. E (D) vs. Sen. F (R)"), QStringLiteral("Week 9 of 72")};
    EXPECT_EQ(ParseSavedCampaignIndex(bytes), expected);
    // The first 50 bytes hold the whole 43-byte first line and a cut piece of the second, so only
    // slot 0 survives and the lines that are not there read as never saved.
    EXPECT_EQ(ParseSavedCampaignIndex(bytes.left(50)), (SavedCampaignIndex{expected[0]}));
}

// No caption is longer than two titles and two of the longest names make, or
// than "Week 255 of 255": a longer one is damage, and shown it would stretch
// the dialogs off the screen.
TEST(SavedCampaignIndex, CaptionsLongerThanTheGameWritesShowAsNeverSaved)
{
    // The longest campaign caption the game can write: both names at MaximumNameLength with the
    // two titles used here.
    const QString longestName(clsCandidate::MaximumNameLength, QLatin1Char('W'));
    const QString longest = QStringLiteral("Gov. %1 (D) vs. Sen. %1 (R)").arg(longestName);
    const struct {
        const char* what;
        SlotCaptions captions;
        bool kept;
    } rows[] = {
        {"the longest the game writes", {longest, QStringLiteral("Week 255 of 255")}, true},
        {"a campaign caption one longer", {longest + QLatin1Char(' '), QStringLiteral("Week 1 of 4")}, false},
        {"a duration caption one longer", {longest, QStringLiteral("Week 255 of 2500")}, false},
        {"an absurd campaign caption", {QString(10'000, QLatin1Char('W')), QStringLiteral("Week 1 of 4")}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SavedCampaignIndex index;
        // Slot 4 holds a good row beside the tested one, so dropping slot 3 must leave its
        // neighbour as it was.
        index[3] = row.captions;
        index[4] = {QStringLiteral("Gov. A (D) vs. Sen. B (R)"), QStringLiteral("Week 1 of 4")};
        SavedCampaignIndex expected = index;
        if (!row.kept)
            expected[3] = {};
        EXPECT_EQ(ParseSavedCampaignIndex(WriteSavedCampaignIndex(index)), expected);
    }
}

TEST(SavedCampaignIndex, RoundTripKeepsEverySlot)
{
    SavedCampaignIndex index;
    // Slots 0, 3, 6 and 9 get non-ASCII captions, checking that the text's encoding survives the
    // trip through bytes.
    for (int n = 0; n < SlotCount; n += 3)
        index[static_cast<std::size_t>(n)] = {QStringLiteral("Gov. Zoë %1 (D) vs. Sen. » (R)").arg(n),
                                              DurationCaption(static_cast<std::uint8_t>(n + 1), 36)};
    EXPECT_EQ(ParseSavedCampaignIndex(WriteSavedCampaignIndex(index)), index);
}

} // namespace
