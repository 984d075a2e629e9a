#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "campaign/UiPort.h"
#include "campaign/modCampaignSubRoutines.h"
#include "campaign/screens/frmCampaign.h"
#include "frontend/toolkit/MessageBoxes.h"
#include "frontend/toolkit/Pause.h"
#include "frontend/toolkit/Toolkit.h"
#include "model/StateInformation.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The campaign screen's redraw without its turn driver, on a campaign in
// progress: what every day action and every return to the screen costs
// before the window is painted. It must stay well within one 16.7 ms frame.
void CampaignScreenRedraw(benchmark::State& state)
{
    SteadyPauseClock clock;
    QtMessageBoxAnswerer answerer;
    Toolkit tools(answerer, clock, QCoreApplication::applicationDirPath());
    SeededRandomSource random(1);
    NullUiPort ui;
    GameState game(random, ui);
    game.Clock.SetTotalWeeks(18);
    InitializeCampaignClock(game);
    game.States.InitializeStateInformation();
    game.RepublicanCandidate.InitializeCandidateValues(QStringLiteral("Smith"), QStringLiteral("Gen."), 3, 9, 4, 5, 6,
                                                       12, 500, 2, 3, 9, 4, 5'000'000, WashingtonDC, 0, 0, 0);
    game.CurrentCandidate = &game.RepublicanCandidate;
    tools.Screens().Register<frmCampaign>([&] { return new frmCampaign(tools, game); });
    frmCampaign& screen = tools.Screens().Load<frmCampaign>();
    screen.show();

    int day = 1;
    for (auto _ : state) {
        // A new day each time, so the journal and the day label really change.
        game.Clock.SetDayOfWeek(static_cast<std::uint8_t>(day));
        day = day % 7 + 1;
        screen.RedrawCampaignScreen();
    }
    screen.hide();
}
BENCHMARK(CampaignScreenRedraw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
