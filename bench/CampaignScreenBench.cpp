#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "campaign/UiPort.h"
#include "campaign/modCampaignSubRoutines.h"
#include "campaign/screens/frmCampaign.h"
#include "model/StateInformation.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Pause.h"
#include "toolkit/Toolkit.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// A campaign in progress on the campaign screen, shown offscreen.
class CampaignScreenOnScreen {
public:
    CampaignScreenOnScreen()
        : m_tools(m_answerer, m_clock, QCoreApplication::applicationDirPath()), m_random(1), m_game(m_random, m_ui)
    {
        m_game.Clock.SetTotalWeeks(18);
        InitializeCampaignClock(m_game);
        m_game.States.InitializeStateInformation();
        m_game.RepublicanCandidate.InitializeCandidateValues(QStringLiteral("Smith"), QStringLiteral("Gen."), 3, 9, 4,
                                                             5, 6, 12, 500, 2, 3, 9, 4, 5'000'000, WashingtonDC, 0, 0,
                                                             0);
        m_game.CurrentCandidate = &m_game.RepublicanCandidate;
        m_tools.Screens().Register<frmCampaign>([this] { return new frmCampaign(m_tools, m_game); });
        m_screen = &m_tools.Screens().Load<frmCampaign>();
        m_screen->show();
        QCoreApplication::processEvents();
    }
    ~CampaignScreenOnScreen() { m_screen->hide(); }

    // A new day each time, so the journal and the day label really change.
    void NextDay()
    {
        m_game.Clock.SetDayOfWeek(static_cast<std::uint8_t>(m_day));
        m_day = m_day % 7 + 1;
    }

    // Alabama changes sides, so the map must be drawn again.
    void SwingAlabama()
    {
        const bool democratic = m_game.States.GetStateCurrentlySupporting(0) == PartyDemocratic;
        m_game.States.SetStateCurrentlySupporting(0, democratic ? PartyRepublican : PartyDemocratic);
    }

    frmCampaign& Screen() { return *m_screen; }

private:
    SteadyPauseClock m_clock;
    QtMessageBoxAnswerer m_answerer;
    Toolkit m_tools;
    SeededRandomSource m_random;
    NullUiPort m_ui;
    GameState m_game;
    frmCampaign* m_screen = nullptr;
    int m_day = 1;
};

// The campaign screen's redraw without its turn driver, on a campaign in
// progress: what every day action and every return to the screen costs
// before the window is painted.
void CampaignScreenRedraw(benchmark::State& state)
{
    CampaignScreenOnScreen on;
    for (auto _ : state) {
        on.NextDay();
        on.Screen().RedrawCampaignScreen();
    }
}
BENCHMARK(CampaignScreenRedraw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same redraw until the player sees it: the window's paint events, map
// and labels, processed as the event loop would after the day action. It must
// stay well within one 16.7 ms frame.
void CampaignScreenRedrawPainted(benchmark::State& state)
{
    CampaignScreenOnScreen on;
    for (auto _ : state) {
        on.NextDay();
        on.Screen().RedrawCampaignScreen();
        QCoreApplication::sendPostedEvents();
    }
}
BENCHMARK(CampaignScreenRedrawPainted)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same, on a day when a state changed sides: the map is painted anew too.
void CampaignScreenRedrawPaintedStateWon(benchmark::State& state)
{
    CampaignScreenOnScreen on;
    for (auto _ : state) {
        on.NextDay();
        on.SwingAlabama();
        on.Screen().RedrawCampaignScreen();
        QCoreApplication::sendPostedEvents();
    }
}
BENCHMARK(CampaignScreenRedrawPaintedStateWon)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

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
