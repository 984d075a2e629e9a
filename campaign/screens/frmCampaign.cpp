/*
 * The main campaign window. The constructor builds each framed section, lays them out in two
 * columns and wires the command buttons to handlers that pass each action to the game's rule
 * functions or open a screen. Load and activation are handed to CampaignScreenLoad and
 * CampaignScreenActivate, unload to the quit question, and the first paint after a campaign loads
 * runs a full update. UpdateCampaignScreen redraws from a freshly computed CampaignView and then
 * runs the turn driver; RedrawCampaignScreen only copies that view into labels, the map and the
 * buttons' enabled states.
 */
#include "campaign/screens/frmCampaign.h"

#include "campaign/CampaignScreenEvents.h"
#include "campaign/CampaignView.h"
#include "campaign/DayActions.h"
#include "campaign/Debate.h"
#include "campaign/GameState.h"
#include "campaign/TurnDriver.h"
#include "campaign/UiPort.h"
#include "campaign/screens/CampaignScreenParts.h"
#include "campaign/screens/ScreenLook.h"
#include "campaign/screens/StateWindowParts.h"
#include "campaign/screens/frmSelectResearchArea.h"
#include "campaign/screens/frmTravel.h"
#include "toolkit/Controls.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Toolkit.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

using namespace CampaignScreenParts;
using namespace ScreenLook;

frmCampaign::frmCampaign(Toolkit& tools, GameState& game) : Screen(tools), m_game(game)
{
    SetWindowFrame(WindowFrame::MainWindow);
    UseGameLook(*this, TextPoints);

    // The builders create every frame and control, so they must run before LayOutScreen adds the
    // frames and ConnectButtons reaches the buttons.
    BuildCandidateOptions();
    BuildSupportComparison();
    BuildSupportMap();
    BuildCandidateStatus();
    BuildWeeklyJournal();
    BuildPollResults();
    BuildSupportStatus();
    LayOutScreen();
    ConnectButtons();
    FocusNoControl();
}

void frmCampaign::LayOutScreen()
{
    // Left column: the map above its status; right column: status and journal side by side, then
    // polls, comparison and options.
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(fraStatePoliticalSupportMap);
    left->addWidget(fraStatePoliticalSupportStatus);

    auto* statusAndJournal = new QHBoxLayout;
    // Equal stretch gives status and journal half the row each.
    statusAndJournal->addWidget(fraCandidateStatus, 1);
    statusAndJournal->addWidget(fraWeeklyJournal, 1);
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addLayout(statusAndJournal);
    right->addWidget(fraCurrentPollResults);
    right->addWidget(fraStatePoliticalSupportComparison);
    right->addWidget(fraCandidateOptions);
    // The stretch at the bottom keeps the right column's frames packed at the top.
    right->addStretch(1);

    auto* screen = new QHBoxLayout(this);
    screen->setContentsMargins(10, 4, 10, 4);
    screen->addLayout(left);
    screen->addLayout(right);
    // A fixed-size window, as large as its contents.
    screen->setSizeConstraint(QLayout::SetFixedSize);
}

void frmCampaign::ConnectButtons()
{
    connect(cmdCampaign, &QPushButton::clicked, this, [this] { cmdCampaign_Click(); });
    connect(cmdTravel, &QPushButton::clicked, this, [this] { cmdTravel_Click(); });
    connect(cmdFundRaise, &QPushButton::clicked, this, [this] { cmdFundRaise_Click(); });
    connect(cmdRest, &QPushButton::clicked, this, [this] { cmdRest_Click(); });
    connect(cmdDebate, &QPushButton::clicked, this, [this] { cmdDebate_Click(); });
    connect(cmdPublicService, &QPushButton::clicked, this, [this] { cmdPublicService_Click(); });
    connect(cmdResearch, &QPushButton::clicked, this, [this] { cmdResearch_Click(); });
    connect(cmdGameOptions, &QPushButton::clicked, this, [this] { cmdGameOptions_Click(); });
    connect(cmdShowSubScreens, &QPushButton::clicked, this, [this] { cmdShowSubScreens_Click(); });
}

void frmCampaign::Form_Load()
{
    CampaignScreenLoad(m_game);
    // Reset at each load, so a new campaign asks the quit question again even if the last one was
    // left through the options.
    m_SkipQuitQuestion = false;
}

void frmCampaign::Form_Activate()
{
    CampaignScreenActivate(m_game);
}

void frmCampaign::Form_Paint()
{
    // A campaign just loaded is drawn once, at its first paint.
    if (m_game.CampaignLoaded) {
        // Cleared before the update, so a paint arriving while the update runs does not start it
        // again.
        m_game.CampaignLoaded = false;
        UpdateCampaignScreen();
    }
}

void frmCampaign::Form_Unload(bool& Cancel)
{
    // During the election the window closes without asking.
    if (m_game.ElectionUnderway)
        m_SkipQuitQuestion = true;
    // The close is cancelled only when the question is asked and answered against quitting.
    if (!m_SkipQuitQuestion && !QuitQuestion(Tools().Answerer(), this))
        Cancel = true;
}

void frmCampaign::UpdateCampaignScreen()
{
    // The redraw comes first, so the screen shows the current state while the turn driver runs.
    RedrawCampaignScreen();
    RunTurnDriver(m_game);
}

void frmCampaign::RedrawCampaignScreen()
{
    const CampaignView view = ComputeCampaignView(m_game);

    // One mark per state in index order; PaintMap leaves the map alone when no mark changed and
    // refills only the changed states when it can.
    std::array<StateWindowParts::MapMark, StateCount> support{};
    for (int i = 0; i < StateCount; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // SetTextColor skips labels whose colour is already right, so an unchanged state costs
        // nothing.
        SetTextColor(*lblStateTitle[i], view.StateTitleColor[s]);
        support[s] = {i, view.StateFillColor[s]};
    }
    StateWindowParts::PaintMap(*picStatePoliticalSupportMap, *picEmptyStateMap, support);

    SetCaption(*lblDemocraticElectoralVotes, view.DemocraticElectoralVotes);
    SetCaption(*lblRepublicanElectoralVotes, view.RepublicanElectoralVotes);
    SetCaption(*lblDemocraticPopularVotes, view.DemocraticPopularVotes);
    SetCaption(*lblRepublicanPopularVotes, view.RepublicanPopularVotes);

    SetCaption(*lblUnpopularity, view.Unpopularity);
    SetCaption(*lblTreasury, view.Treasury);
    SetCaption(*lblHealthValue, view.HealthValue);
    SetCaption(*lblHealthDescription, view.HealthDescription);

    SetCaption(*lblDemocraticPoliticalSupportComparisonGraph, view.Democratic.Graph);
    SetCaption(*lblDemocraticPoliticalSupportComparisonPercentage, view.Democratic.Percentage);
    SetCaption(*lblRepublicanPoliticalSupportComparisonGraph, view.Republican.Graph);
    SetCaption(*lblRepublicanPoliticalSupportComparisonPercentage, view.Republican.Percentage);
    SetCaption(*lblUndecidedPoliticalSupportComparisonGraph, view.Undecided.Graph);
    SetCaption(*lblUndecidedPoliticalSupportComparisonPercentage, view.Undecided.Percentage);

    // Every location empty but the candidate's own ">", each label touched
    // only when its caption changes.
    for (int i = 0; i < StateCount; ++i)
        SetCaption(*lblCandidatesLocation[i], i == view.CandidatesLocation ? QStringLiteral(">") : QString());

    SetCaption(*lblUnemployment, view.Unemployment);
    SetCaption(*lblTaxes, view.Taxes);
    SetCaption(*lblNationalDebt, view.NationalDebt);
    SetCaption(*lblDrugWar, view.DrugWar);
    SetCaption(*lblEducation, view.Education);

    // Only the view's one journal line is written; the others keep their text, so a week's entries
    // build up until ClearWeeklyJournal blanks them.
    if (view.Journal)
        SetCaption(*lblDayOfWeekAction[view.Journal->Index], view.Journal->Text);

    SetCaption(*lblDayOfWeek, view.DayOfWeek);
    SetCaption(*lblWeekNumber, view.WeekNumber);
    SetCaption(*lblTotalWeeks, view.TotalWeeks);
    setWindowTitle(view.Caption);

    // The buttons follow the view at every redraw, so the disabling done by ShowWeekEnd lasts only
    // until the next one.
    cmdCampaign->setEnabled(view.Buttons.Campaign);
    cmdTravel->setEnabled(view.Buttons.Travel);
    cmdFundRaise->setEnabled(view.Buttons.FundRaise);
    cmdRest->setEnabled(view.Buttons.Rest);
    cmdDebate->setEnabled(view.Buttons.Debate);
    cmdPublicService->setEnabled(view.Buttons.PublicService);
    cmdResearch->setEnabled(view.Buttons.Research);
    cmdGameOptions->setEnabled(view.Buttons.GameOptions);
}

void frmCampaign::ClearWeeklyJournal()
{
    for (QLabel* line : lblDayOfWeekAction)
        line->setText(QString());
}

void frmCampaign::ShowWeekEnd()
{
    Refresh();
    // The next redraw puts the view's day back through SetCaption.
    lblDayOfWeek->setText(QStringLiteral("<END>"));
    SetHourglass(true);
    // The next candidate's week starts with the focus on no button, as the
    // first week did.
    FocusNoControl();
    for (QPushButton* button :
         {cmdCampaign, cmdTravel, cmdFundRaise, cmdRest, cmdDebate, cmdPublicService, cmdResearch, cmdGameOptions})
        button->setEnabled(false);
}

void frmCampaign::cmdCampaign_Click()
{
    CampaignAction(m_game);
}

void frmCampaign::cmdTravel_Click()
{
    // A trip is made, charged and its day spent on the travel screen itself.
    Tools().Screens().ShowModal<frmTravel>();
    // Whether or not it was: the redraw. Through the port, which finds this
    // screen closed when the trip spent the campaign's last day and the
    // activation above began election night.
    m_game.Ui().UpdateCampaignScreen();
}

void frmCampaign::cmdFundRaise_Click()
{
    FundRaiseAction(m_game);
}

void frmCampaign::cmdRest_Click()
{
    RestAction(m_game);
}

void frmCampaign::cmdDebate_Click()
{
    DebateAction(m_game);
}

void frmCampaign::cmdPublicService_Click()
{
    PublicServiceAction(m_game);
}

void frmCampaign::cmdResearch_Click()
{
    // The research area is chosen on its own screen; nothing here runs after it closes.
    Tools().Screens().ShowModal<frmSelectResearchArea>();
}

void frmCampaign::cmdGameOptions_Click()
{
    // The options menu belongs to the front end, which is reached by name.
    Tools().Screens().ShowModal(QStringLiteral("frmGameOptions"));
    // QuitRequested is read only after the modal options screen has closed.
    if (m_game.QuitRequested) {
        // The player has already answered the quit question there.
        m_SkipQuitQuestion = true;
        // close runs Form_Unload, which now skips the question.
        close();
    }
}

void frmCampaign::cmdShowSubScreens_Click()
{
    // The developer screen beside this one, once the game has it.
    const QString developerScreen = QStringLiteral("frmShowSubScreens");
    // Shown without waiting, and only once the name is registered; otherwise the button does
    // nothing.
    if (Tools().Screens().Names().contains(developerScreen))
        Tools().Screens().Show(developerScreen);
}
