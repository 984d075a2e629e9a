#include "fuzz/ChartReaderCheck.h"
#include "fuzz/SavedCampaignLoadCheck.h"
#include "fuzz/SavedCampaignReaderCheck.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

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

} // namespace
