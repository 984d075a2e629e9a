#include "tests/soak/SoakCampaign.h"

#include <benchmark/benchmark.h>

namespace {

// A Tournament Campaign of 250 weeks, start to election night, on the
// emulated screens: the rules, the event roll and the campaign screen's view
// at every redraw. The same seed each time, so every run plays the same road.
void HeadlessTournamentCampaign(benchmark::State& state)
{
    for (auto _ : state) {
        soak::SoakCampaign campaign(250, 1'000'003ULL * 250);
        campaign.Start();
        campaign.Play();
        benchmark::DoNotOptimize(campaign.Trips);
    }
}
BENCHMARK(HeadlessTournamentCampaign)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
