#include "model/modStateColorFill.h"

#include <benchmark/benchmark.h>

namespace {

// Painting every state once is what the election screen and each campaign
// redraw do to the map.
void FillAllStates(benchmark::State& state)
{
    const QImage blank = LoadStateMap();
    if (blank.isNull()) {
        state.SkipWithError("the embedded map is missing");
        return;
    }
    for (auto _ : state) {
        QImage map = blank.copy();
        for (int i = 0; i < StateCount; ++i)
            StateColorFill(map, i, qRgb(255, 0, 0));
        benchmark::DoNotOptimize(map.constBits());
    }
}
BENCHMARK(FillAllStates)->Unit(benchmark::kMicrosecond);

} // namespace
