#include "tools/screenshots/ScreenshotWalk.h"

#include "app/AllScreens.h"
#include "app/GameProgram.h"
#include "campaign/screens/frmCampaign.h"
#include "campaign/screens/frmCandidateStatus.h"
#include "frontend/screens/frmPresidentElectCharts.h"
#include "frontend/screens/frmQORTitle.h"
#include "frontend/screens/frmShowSubScreens.h"
#include "frontend/screens/frmSplash.h"
#include "tools/screenshots/WindowPicture.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The screens of the road, numbered before the developer screen's 22.
constexpr int SplashShot = 1, TitleShot = 2, SetUpShot = 3, CampaignShot = 4, DeveloperShot = 5;
constexpr int FirstButtonShot = 6;
// The Senate's decision, which no button reaches, after the 22.
constexpr int SenateShot = FirstButtonShot + static_cast<int>(SubScreenButtons.size());

const QString ElectionScreen = QStringLiteral("frmElection");
const QString SenateScreen = QStringLiteral("frmSenatePicksPresidentElect");
// The hand-over closes itself once its letters have faded, within a second:
// it is taken as soon as it is on the display.
const QString HandOverScreen = QStringLiteral("frmCandidateAlternation");
constexpr int HandOverSettleMs = 30;
// How often the walk looks for a modal window it did not open.
constexpr int ModalWatchMs = 400;
// Long enough for the window manager to restack a raised window.
constexpr int RaiseSettleMs = 150;
// Long enough for the count to have coloured a few states.
constexpr int ElectionCountingMs = 4'000;

void SetProfession(QComboBox* box, const QString& title)
{
    const int index = box->findText(title);
    if (index >= 0)
        box->setCurrentIndex(index);
}

} // namespace

ScreenshotWalk::ScreenshotWalk(GameProgram& program, QTemporaryDir& programFolder, const QDir& outDir)
    : m_program(program), m_programFolder(programFolder), m_outDir(outDir)
{
    m_modalWatch.setInterval(ModalWatchMs);
    QObject::connect(&m_modalWatch, &QTimer::timeout, [this] { CloseUnaskedModal(); });
}

void ScreenshotWalk::Run()
{
    m_modalWatch.start();
    QTimer::singleShot(WalkTimeoutMs, [this] {
        m_failures << QStringLiteral("the walk did not end within %1 seconds").arg(WalkTimeoutMs / 1000);
        End();
    });
    if (WalkToTheDeveloperScreen())
        PressDeveloperButtons();
    End();
}

void ScreenshotWalk::Wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool ScreenshotWalk::WaitUntil(const std::function<bool()>& ready, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!ready()) {
        if (deadline.hasExpired())
            return false;
        Wait(10);
    }
    return true;
}

Screen* ScreenshotWalk::Loaded(const QString& screen)
{
    ScreenRegistry& screens = m_program.Tools().Screens();
    return screens.IsLoaded(screen) ? &screens.Load(screen) : nullptr;
}

Screen* ScreenshotWalk::Shoot(int number, const QString& screen, int settleMs)
{
    BeginStep(number, screen);
    const auto onDisplay = [this, &screen] {
        Screen* window = Loaded(screen);
        return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
    };
    if (!WaitUntil(onDisplay, ShowTimeoutMs)) {
        m_failures << screen + QStringLiteral(": never shown");
        return nullptr;
    }
    Wait(settleMs);
    Screen* window = Loaded(screen);
    if (!window) {
        m_failures << screen + QStringLiteral(": closed before its picture");
        return nullptr;
    }
    window->raise();
    Wait(std::min(settleMs, RaiseSettleMs));
    SavePicture(*window, m_step);
    return window;
}

void ScreenshotWalk::BeginStep(int number, const QString& screen)
{
    m_step = QStringLiteral("%1-%2").arg(number, 2, 10, QLatin1Char('0')).arg(screen);
}

void ScreenshotWalk::SavePicture(const QWidget& window, const QString& name)
{
    const QImage picture = PictureWithFrame(window);
    const QString file = name + QStringLiteral(".png");
    if (IsBlank(picture)) {
        m_failures << file + QStringLiteral(": blank");
    } else if (!picture.save(m_outDir.filePath(file))) {
        m_failures << file + QStringLiteral(": cannot be written");
    } else {
        ++m_written;
        std::printf("%s\n", qPrintable(file));
        std::fflush(stdout);
    }
}

void ScreenshotWalk::CloseUnaskedModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    // Up since the last tick at least, so it has been drawn.
    if (!modal || modal != m_modalSeen) {
        m_modalSeen = modal;
        return;
    }
    m_modalSeen = nullptr;
    const bool message = qobject_cast<QMessageBox*>(modal) != nullptr;
    const QString name = message ? QStringLiteral("message") : QLatin1String(modal->metaObject()->className());
    std::printf("(a window the walk did not open: %s)\n", qPrintable(name));
    SavePicture(*modal, m_step + QLatin1Char('+') + name);
    // A message box's Escape answer; a screen's close box.
    modal->close();
}

bool ScreenshotWalk::WalkToTheDeveloperScreen()
{
    ScreenRegistry& screens = m_program.Tools().Screens();
    BeginStep(SplashShot, ScreenRegistry::NameOf<frmSplash>());
    ShowFirstScreen(m_program.Tools());

    // Start Game appears after the splash's first wait.
    const auto startOffered = [this] {
        auto* splash = qobject_cast<frmSplash*>(Loaded(ScreenRegistry::NameOf<frmSplash>()));
        return splash && splash->cmdStartGame->isVisible();
    };
    if (!WaitUntil(startOffered, ShowTimeoutMs)) {
        m_failures << QStringLiteral("frmSplash: Start Game never offered");
        return false;
    }
    if (!Shoot(SplashShot, ScreenRegistry::NameOf<frmSplash>()))
        return false;
    BeginStep(TitleShot, ScreenRegistry::NameOf<frmQORTitle>());
    screens.Load<frmSplash>().cmdStartGame->click();

    if (!Shoot(TitleShot, ScreenRegistry::NameOf<frmQORTitle>()))
        return false;
    frmQORTitle& title = screens.Load<frmQORTitle>();
    title.lstCampaignLength->setCurrentRow(0); // the 4-week sample campaign
    const QString setUp = ScreenRegistry::NameOf<frmCandidateStatus>();
    BeginStep(SetUpShot, setUp);
    title.cmdBeginCampaign->click();

    // The set-up screen filled in before its picture, as the players would.
    if (!WaitUntil([&] { return Loaded(setUp) != nullptr; }, ShowTimeoutMs)) {
        m_failures << setUp + QStringLiteral(": never shown");
        return false;
    }
    frmCandidateStatus& candidates = screens.Load<frmCandidateStatus>();
    candidates.txtDemocraticCandidateName->setText(QStringLiteral("Jane Roe"));
    SetProfession(candidates.cboDemocraticCandidateProfession, QStringLiteral("Sen."));
    candidates.txtRepublicanCandidateName->setText(QStringLiteral("John Doe"));
    SetProfession(candidates.cboRepublicanCandidateProfession, QStringLiteral("Gen."));
    if (!Shoot(SetUpShot, setUp))
        return false;
    BeginStep(CampaignShot, ScreenRegistry::NameOf<frmCampaign>());
    candidates.cmdStartCampaign->click();

    if (!Shoot(CampaignShot, ScreenRegistry::NameOf<frmCampaign>()))
        return false;
    // The hidden button, pressed from code: nothing shows it to a player.
    BeginStep(DeveloperShot, ScreenRegistry::NameOf<frmShowSubScreens>());
    screens.Load<frmCampaign>().cmdShowSubScreens->click();
    return Shoot(DeveloperShot, ScreenRegistry::NameOf<frmShowSubScreens>()) != nullptr;
}

void ScreenshotWalk::PressDeveloperButtons()
{
    ScreenRegistry& screens = m_program.Tools().Screens();
    const frmShowSubScreens& developer = screens.Load<frmShowSubScreens>();
    QPushButton* election = nullptr;
    int electionShot = 0;
    for (std::size_t i = 0; i < SubScreenButtons.size(); ++i) {
        const SubScreenButton& entry = SubScreenButtons[i];
        const int number = FirstButtonShot + static_cast<int>(i);
        const QString screen = QLatin1String(entry.Screen);
        auto* button = developer.findChild<QPushButton*>(QLatin1String(entry.Button));
        if (!button || !button->isEnabled()) {
            std::printf("(%02d-%s: not in the game, passed over)\n", number, entry.Screen);
            continue;
        }
        if (screen == ElectionScreen) {
            election = button;
            electionShot = number;
            continue;
        }
        BeginStep(number, screen);
        button->click();
        if (screen == ScreenRegistry::NameOf<frmPresidentElectCharts>())
            TurnToThePlayedChart();
        Shoot(number, screen, screen == HandOverScreen ? HandOverSettleMs : DefaultSettleMs);
    }

    if (screens.Names().contains(SenateScreen)) {
        BeginStep(SenateShot, SenateScreen);
        screens.Show(SenateScreen);
        Shoot(SenateShot, SenateScreen);
    }

    if (election) {
        // The count starts at the screen's first activation, inside the wait
        // below, and holds that wait until it ends: the picture is taken by a
        // timer from inside the count, and the walk ends there.
        QTimer::singleShot(ElectionCountingMs, [this, electionShot] {
            Shoot(electionShot, ElectionScreen);
            End();
        });
        BeginStep(electionShot, ElectionScreen);
        election->click();
        Wait(WalkTimeoutMs);
    }
}

void ScreenshotWalk::TurnToThePlayedChart()
{
    // It opens on the full-length chart; the result screens shot before it
    // have entered their winners in the chart of the campaign played.
    auto* charts = qobject_cast<frmPresidentElectCharts*>(Loaded(ScreenRegistry::NameOf<frmPresidentElectCharts>()));
    if (!charts)
        return;
    if (QRadioButton* played = charts->OptionOfLength(m_program.Game().Clock.GetTotalWeeks()))
        played->click();
}

void ScreenshotWalk::End()
{
    for (const QString& failure : std::as_const(m_failures))
        std::fprintf(stderr, "take-screenshots: %s\n", qPrintable(failure));
    std::printf("%d pictures written to %s\n", m_written, qPrintable(m_outDir.absolutePath()));
    std::fflush(stdout);
    std::fflush(stderr);
    m_programFolder.remove();
    // Ended here, not through the event loop: the count may still be running
    // beneath, and its pauses refuse every close. Nothing is left to write.
    std::_Exit(m_failures.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE);
}
