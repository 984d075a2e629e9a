/*
 * Builds and drives the state research window: a state list, a map frame holding a painted map and
 * an empty map, the issue view, an information panel and OK. Load selects the current candidate's
 * residing state and shows their issue positions, and activation marks that state on the map. Each
 * list change remarks the map and refills the panel from the game's state data. No handler writes
 * anything back to the game.
 */
#include "campaign/screens/frmResearch.h"

#include "campaign/GameState.h"
#include "campaign/StateInformationView.h"
#include "campaign/screens/CampaignScreenParts.h"
#include "campaign/screens/ScreenLook.h"
#include "campaign/screens/StateInformationPanel.h"
#include "toolkit/ControlEvents.h"
#include "toolkit/Controls.h"
#include "toolkit/PictureBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace CampaignScreenParts;
using namespace ScreenLook;
using namespace StateWindowParts;

frmResearch::frmResearch(Toolkit& tools, GameState& game) : Screen(tools), m_game(game)
{
    setWindowTitle(QStringLiteral("Research States"));
    SetWindowFrame(WindowFrame::Dialog);
    UseGameLook(*this, TextPoints);

    lstStates = NewStateList(this);
    const MapParts map = NewMapFrame(this, QStringLiteral("fraResearchMap"), QStringLiteral("Research Map"),
                                     QStringLiteral("picResearchMap"));
    fraResearchMap = map.Frame;
    picResearchMap = map.Map;
    picEmptyStateMap = map.EmptyMap;

    BuildYourViewOnTheIssues(this);

    StateInformation = new StateInformationPanel(this);
    cmdOk = Button(this, QStringLiteral("cmdOk"), QStringLiteral("&Ok"));
    cmdOk->setMinimumWidth(100);
    LayOutScreen();

    OnChange(lstStates, [this] { lstStates_Click(); });
    // OK only closes the window.
    connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);
    SetKeys(cmdOk, EscapeKey::Closes);
}

void frmResearch::LayOutScreen()
{
    auto* middle = new QVBoxLayout;
    middle->addWidget(fraResearchMap);
    middle->addStretch(1);
    middle->addLayout(CenteredRow(cmdOk));

    LayOutStateWindow(*this, lstStates, middle, StateInformation, fraYourViewOnTheIssues);
}

void frmResearch::Form_Load()
{
    const clsCandidate& candidate = *m_game.CurrentCandidate;
    lstStates->setCurrentRow(candidate.ResidingState());
    ShowIssuePositions(candidate);
}

void frmResearch::Form_Activate()
{
    MarkState(m_game.CurrentCandidate->ResidingState());
}

void frmResearch::lstStates_Click()
{
    const int selected = lstStates->currentRow();
    // The map and the panel both use this row as a state index, so the list order must match the
    // state order of the map and of m_game.States.
    MarkState(selected);
    StateInformation->Fill(ComputeStateInformationView(m_game.States, selected));
}

void frmResearch::MarkState(int state)
{
    // Only one state goes in the fill list, so each call marks just the given state.
    PaintMap(*picResearchMap, *picEmptyStateMap, {{state, ResearchStateFillColor}});
}
