#include "tests/soak/SoakCampaign.h"

#include <benchmark/benchmark.h>

namespace {

// A Tournament Campaign of 250 weeks, start to election night, on the
// emulated screens: the rules, the event roll and the campaign screen's view
// at every redraw. The same seed each time, so every run plays the same road.
// Checked, it carries the soak's invariant checks at every call to the
// screens; unchecked, it times the game alone on the same road.
void HeadlessTournamentCampaign(benchmark::State& state, soak::Checks checks)
{
    for (auto _ : state) {
        soak::SoakCampaign campaign(250, 1'000'003ULL * 250, checks);
        campaign.Start();
        campaign.Play();
        benchmark::DoNotOptimize(campaign.Trips);
    }
}
BENCHMARK_CAPTURE(HeadlessTournamentCampaign, Checked, soak::Checks::On)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(HeadlessTournamentCampaign, Unchecked, soak::Checks::Off)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
