#include "fuzz/ChartReaderCheck.h"
#include "fuzz/SavedCampaignLoadCheck.h"
#include "fuzz/SavedCampaignReaderCheck.h"

#include "tests/support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Every seed a reader's fuzz target keeps, replayed on each test run: each
// reader must keep its promises on every one of them.
TEST(ReaderSeeds, EverySeedHoldsTheReadersPromises)
{
    const struct {
        const char* corpus;
        const char* (*check)(QByteArrayView);
    } readers[] = {
        {"chart", CheckChartReader},
        {"saved", CheckSavedCampaignReader},
        {"slot-list", CheckSavedCampaignIndexReader},
        {"load", CheckSavedCampaignLoad},
    };
    for (const auto& reader : readers) {
        const QDir corpus(QStringLiteral(QOR_FUZZ_CORPUS_DIR "/%1").arg(QLatin1String(reader.corpus)));
        const QStringList seeds = corpus.entryList(QDir::Files);
        ASSERT_FALSE(seeds.isEmpty()) << "no seeds in " << corpus.path().toStdString();
        for (const QString& seed : seeds) {
            QFile file(corpus.filePath(seed));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << seed.toStdString();
            const char* fault = reader.check(file.readAll());
            EXPECT_EQ(fault, nullptr) << reader.corpus << "/" << seed.toStdString() << ": " << fault;
        }
    }
}

// The load's check plays on whatever it is given, so it must find the faults
// that the values the reader refuses lead to: were the reader to let one
// through, the fuzzer would stop there.
TEST(ReaderSeeds, TheLoadCheckFindsWhatTheReaderRefuses)
{
    const QByteArray good =
        ReadAll(QStringLiteral(QOR_TEST_DATA_DIR "/saved-campaign/week-three-wednesday/QORDATA3.QOR"));
    const auto campaign = ParseSavedCampaign(good);
    ASSERT_TRUE(campaign.has_value());
    EXPECT_EQ(PlayLoadedCampaign(*campaign, 1), nullptr);

    const struct {
        const char* name;
        std::function<void(SavedCampaign&)> damage;
    } cases[] = {
        {"a week past the campaign", [](SavedCampaign& s) { s.WeekNumber = 19; }},
        {"negative appearances",
         [](SavedCampaign& s) {
             for (SavedStateLine& state : s.States)
                 state.DemocraticCampaignsInState = state.RepublicanCampaignsInState = -30000;
         }},
        {"a turn of neither candidate", [](SavedCampaign& s) { s.CandidateTurn = 2; }},
        {"a treasury below nothing", [](SavedCampaign& s) { s.Democratic.Treasury = s.Republican.Treasury = -5; }},
        // Each state within what 250 weeks give, but 19 of them add up past
        // the 16 bits of the national debate's totals for a candidate who
        // meets every concern with unemployment.
        {"appearances adding up past the campaign",
         [](SavedCampaign& s) {
             s.TotalWeeks = 250;
             s.Democratic.Unemployment = 10;
             s.Democratic.Education = 0;
             for (std::size_t i = 0; i < 19; ++i)
                 s.States[i].DemocraticCampaignsInState = 1'750;
         }},
    };
    for (const auto& c : cases) {
        SavedCampaign damaged = *campaign;
        c.damage(damaged);
        EXPECT_NE(PlayLoadedCampaign(damaged, 1), nullptr) << c.name;
        EXPECT_FALSE(ParseSavedCampaign(WriteSavedCampaign(damaged)).has_value()) << c.name;
    }
}

} // namespace
