#include "campaign/ElectionCount.h"
#include "campaign/ElectionMap.h"
#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "campaign/UiPort.h"

#include <benchmark/benchmark.h>

namespace {

// Scoring and awarding all 51 states, without the blinks and pauses of the
// count screen.
void CountAllStates(benchmark::State& state, RandomSource& random)
{
    NullUiPort ui;
    GameState game(random, ui);
    game.DemocraticCandidate.InitializeCandidateValues("Your Name Here", "Gov.", 8, 5, 6, 3, 7, 12, 500, 1, 4, 8, 3,
                                                       5'000'000, 47, 0, 0, 0);
    game.RepublicanCandidate.InitializeCandidateValues("Your Name Here", "Sen.", 4, 2, 9, 8, 6, 18, 500, 3, 2, 7, 2,
                                                       5'000'000, 47, 0, 0, 0);
    game.States.InitializeStateInformation();
    NoElectionMap map;
    // Every count after the first starts from the support the one before left.
    for (auto _ : state)
        benchmark::DoNotOptimize(RunElection(game, map));
}

// The rules alone: a source whose reseed costs nothing.
void BM_ElectionCountRules(benchmark::State& state)
{
    SeededRandomSource random(2024);
    CountAllStates(state, random);
}
BENCHMARK(BM_ElectionCountRules)->Unit(benchmark::kMicrosecond);

// As played: the production source, reseeded before every draw.
void BM_ElectionCountAsPlayed(benchmark::State& state)
{
    ClockRandomSource random;
    CountAllStates(state, random);
}
BENCHMARK(BM_ElectionCountAsPlayed)->Unit(benchmark::kMicrosecond);

} // namespace
