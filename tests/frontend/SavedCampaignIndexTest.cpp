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
    EXPECT_EQ(CampaignCaption(democrat, republican),
              QStringLiteral("Gov. Your Name Here (D) vs. Sen. Your Name Here (R)"));
    EXPECT_EQ(DurationCaption(3, 18), QStringLiteral("Week 3 of 18"));
    EXPECT_EQ(DurationCaption(250, 250), QStringLiteral("Week 250 of 250"));
}

TEST(SavedCampaignIndex, MissingListIsTenSlotsNeverSaved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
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
                             "\"\",\"\"\r\n\"\",\"\"\r\n\"\",\"\"\r\n\"\",\"\"\r\n"
                             "\"Sen. E (D) vs. Sen. F (R)\",\"Week 9 of 72\"\r\n"
                             "\"an eleventh line\",\"is not read\"\r\n";
    SavedCampaignIndex expected;
    expected[0] = {QStringLiteral("Gov. A (D) vs. Sen. B (R)"), QStringLiteral("Week 1 of 4")};
    expected[3] = {QStringLiteral("12"), QStringLiteral("Week 3 of 9")};
    expected[4] = {QStringLiteral("Rep. C (D) vs. Gov. D (R)"), QStringLiteral("Week 5 of 18")};
    expected[9] = {QStringLiteral("Sen. E (D) vs. Sen. F (R)"), QStringLiteral("Week 9 of 72")};
    EXPECT_EQ(ParseSavedCampaignIndex(bytes), expected);
    EXPECT_EQ(ParseSavedCampaignIndex(bytes.left(50)), (SavedCampaignIndex{expected[0]}));
}

TEST(SavedCampaignIndex, RoundTripKeepsEverySlot)
{
    SavedCampaignIndex index;
    for (int n = 0; n < SlotCount; n += 3)
        index[static_cast<std::size_t>(n)] = {QStringLiteral("Gov. Zoë %1 (D) vs. Sen. » (R)").arg(n),
                                              DurationCaption(static_cast<std::uint8_t>(n + 1), 36)};
    EXPECT_EQ(ParseSavedCampaignIndex(WriteSavedCampaignIndex(index)), index);
}

} // namespace
