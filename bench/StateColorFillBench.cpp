#include "model/modStateColorFill.h"

#include <benchmark/benchmark.h>

#include <vector>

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

// The yardstick for the one above: the plainest scanline fill of the same
// seeds on the same map, which stops at the border and at pixels already in
// the fill colour and needs no visited map. It is only right on a blank map,
// which is all it is measured on.
void PlainFill(QImage& map, int seedX, int seedY, QRgb fill)
{
    const int width = map.width();
    const int height = map.height();
    const qsizetype stride = map.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    QRgb* const pixels = reinterpret_cast<QRgb*>(map.bits());
    const auto open = [&](const QRgb* row, int x) {
        const QRgb rgb = row[x] & 0x00FFFFFF;
        return rgb != (StateBorderColor & 0x00FFFFFF) && rgb != (fill & 0x00FFFFFF);
    };
    std::vector<QPoint> pending{QPoint(seedX, seedY)};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        QRgb* row = pixels + p.y() * stride;
        if (!open(row, p.x()))
            continue;
        int left = p.x();
        while (left > 0 && open(row, left - 1))
            --left;
        int right = p.x();
        while (right + 1 < width && open(row, right + 1))
            ++right;
        for (int x = left; x <= right; ++x)
            row[x] = fill;
        for (const int ny : {p.y() - 1, p.y() + 1}) {
            if (ny < 0 || ny >= height)
                continue;
            const QRgb* next = pixels + ny * stride;
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool isOpen = open(next, x);
                if (isOpen && !inRun)
                    pending.emplace_back(x, ny);
                inRun = isOpen;
            }
        }
    }
}

void PlainScanlineFillAllStates(benchmark::State& state)
{
    const QImage blank = LoadStateMap();
    if (blank.isNull()) {
        state.SkipWithError("the embedded map is missing");
        return;
    }
    const QRgb fill = qRgb(255, 0, 0);
    for (auto _ : state) {
        QImage map = blank.copy();
        for (const StateFillSeedRow& row : StateFillSeeds)
            for (int i = 0; i < row.Count; ++i)
                PlainFill(map, row.Seeds[static_cast<std::size_t>(i)].X, row.Seeds[static_cast<std::size_t>(i)].Y,
                          fill);
        benchmark::DoNotOptimize(map.constBits());
    }
}
BENCHMARK(PlainScanlineFillAllStates)->Unit(benchmark::kMicrosecond);

} // namespace
