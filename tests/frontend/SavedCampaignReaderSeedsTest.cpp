/*
 * Replays every file in the saved-campaign fuzz corpus through CheckSavedCampaignReaders. The test
 * fails if the folder is empty, if a seed cannot be opened, or if the check returns a fault
 * message instead of null.
 */
#include "fuzz/SavedCampaignReaderCheck.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Every seed the saved-campaign readers' fuzz target keeps, replayed on each test run.
TEST(SavedCampaignReaderSeeds, EverySeedHoldsTheReadersPromises)
{
    const QDir corpus(QStringLiteral(QOR_FUZZ_CORPUS_DIR "/saved"));
    const QStringList seeds = corpus.entryList(QDir::Files);
    ASSERT_FALSE(seeds.isEmpty()) << "no seeds in " << corpus.path().toStdString();
    for (const QString& seed : seeds) {
        QFile file(corpus.filePath(seed));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << seed.toStdString();
        const char* fault = CheckSavedCampaignReaders(file.readAll());
        EXPECT_EQ(fault, nullptr) << seed.toStdString() << ": " << fault;
    }
}

} // namespace
