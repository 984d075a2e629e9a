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
#include <QGroupBox>
#include <QStyle>

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

namespace {

// How the screen's frames are drawn: as the game draws them, or with the
// application style's own frame, as they were drawn before, for comparison in
// the same run.
enum class Frames { Lines, StyleFrames };

// A campaign in progress on the campaign screen, shown offscreen.
class CampaignScreenOnScreen {
public:
    explicit CampaignScreenOnScreen(Frames frames = Frames::Lines)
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
        if (frames == Frames::StyleFrames) {
            // The frames' own styles go, and with them everything they do.
            for (QGroupBox* frame : m_screen->findChildren<QGroupBox*>()) {
                frame->setStyle(QApplication::style());
                qDeleteAll(frame->findChildren<QStyle*>(Qt::FindDirectChildrenOnly));
            }
        }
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

    // A day as most are played: the day, the journal line of the day before
    // and the treasury change. Three actions against seven lines, so each
    // line gets another text every week.
    void NextTypicalDay()
    {
        static const QString actions[] = {QStringLiteral("Campaign"), QStringLiteral("Fund Raise"),
                                          QStringLiteral("Rest")};
        ++m_typicalDays;
        m_game.Clock.SetLastDayAction(actions[m_typicalDays % 3]);
        m_game.RepublicanCandidate.SetTreasury(4'000'000 - 12'345 * (m_typicalDays % 100));
        NextDay();
    }

    // A new day on which Alabama changes sides, so the map is painted anew too.
    void NextStateWonDay()
    {
        NextDay();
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
    int m_typicalDays = 0;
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
// stay well within one 16.7 ms frame. Each painted figure is taken with the
// frames as the game draws them and as the application style draws them.
template <void (CampaignScreenOnScreen::*NextDayOfItsKind)()>
void CampaignScreenRedrawPainted(benchmark::State& state, Frames frames)
{
    CampaignScreenOnScreen on(frames);
    for (auto _ : state) {
        (on.*NextDayOfItsKind)();
        on.Screen().RedrawCampaignScreen();
        QCoreApplication::sendPostedEvents();
    }
}

// The whole window painted, as when it is uncovered with no compositor to
// keep its picture.
void CampaignScreenRepaintWholeWindow(benchmark::State& state, Frames frames)
{
    CampaignScreenOnScreen on(frames);
    for (auto _ : state)
        on.Screen().repaint();
}

// Every painted figure beside the same with the style's frames, so the two
// are measured in one run.
void RegisterPaintBenchmarks()
{
    using Paint = void (*)(benchmark::State&, Frames);
    const std::pair<const char*, Paint> paints[] = {
        // Only the day label changes.
        {"CampaignScreenRedrawPainted", CampaignScreenRedrawPainted<&CampaignScreenOnScreen::NextDay>},
        // The day, a journal line and the treasury are drawn anew.
        {"CampaignScreenRedrawPaintedTypicalDay", CampaignScreenRedrawPainted<&CampaignScreenOnScreen::NextTypicalDay>},
        {"CampaignScreenRedrawPaintedStateWon", CampaignScreenRedrawPainted<&CampaignScreenOnScreen::NextStateWonDay>},
        {"CampaignScreenRepaintWholeWindow", CampaignScreenRepaintWholeWindow}};
    const std::pair<const char*, Frames> drawings[] = {{"lines", Frames::Lines}, {"style_frames", Frames::StyleFrames}};
    for (const auto& [name, paint] : paints) {
        for (const auto& [drawing, frames] : drawings) {
            benchmark::RegisterBenchmark((std::string(name) + '/' + drawing).c_str(), paint, frames)
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterPaintBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
