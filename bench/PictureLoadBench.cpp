#include "assets/Pictures.h"

#include <QImage>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

// What a screen pays to show its largest picture: decode it and bring it into
// the RGB32 that a picture box paints.
void LoadIllustration(benchmark::State& state)
{
    for (auto _ : state) {
        const QImage picture =
            QImage(QString::fromLatin1(Pictures::QorIllustration)).convertToFormat(QImage::Format_RGB32);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(LoadIllustration)->Unit(benchmark::kMillisecond);

} // namespace
