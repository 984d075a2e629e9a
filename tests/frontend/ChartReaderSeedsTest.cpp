/*
 * Replays each file in the chart fuzz corpus through CheckChartReader and fails on any seed for
 * which it returns a fault message rather than null.
 */
#include "fuzz/ChartReaderCheck.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Every seed the chart reader's fuzz target keeps, replayed on each test run.
TEST(ChartReaderSeeds, EverySeedHoldsTheReadersPromises)
{
    const QDir corpus(QStringLiteral(QOR_FUZZ_CORPUS_DIR "/chart"));
    const QStringList seeds = corpus.entryList(QDir::Files);
    // An empty or misplaced corpus would otherwise pass with nothing checked.
    ASSERT_FALSE(seeds.isEmpty()) << "no seeds in " << corpus.path().toStdString();
    for (const QString& seed : seeds) {
        QFile file(corpus.filePath(seed));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << seed.toStdString();
        const QByteArray bytes = file.readAll();
        const char* fault = CheckChartReader(bytes);
        // EXPECT rather than ASSERT, so one failing seed still lets the rest be checked.
        EXPECT_EQ(fault, nullptr) << seed.toStdString() << ": " << fault;
    }
}

} // namespace
