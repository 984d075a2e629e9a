#include "campaign/screens/frmResearch.h"

#include "campaign/GameState.h"
#include "campaign/StateInformationView.h"
#include "campaign/screens/CampaignScreenParts.h"
#include "campaign/screens/ScreenLook.h"
#include "campaign/screens/StateInformationPanel.h"
#include "frontend/toolkit/ControlEvents.h"
#include "frontend/toolkit/Controls.h"
#include "frontend/toolkit/PictureBox.h"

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
    SetWindowColors(*this, CampaignBackground, ValueText);
    setFont(SerifFont(TextPoints));

    lstStates = NewStateList(this);
    const MapParts map = NewMapFrame(this, QStringLiteral("fraResearchMap"), QStringLiteral("Research Map"),
                                     QStringLiteral("picResearchMap"));
    fraResearchMap = map.Frame;
    picResearchMap = map.Map;
    picEmptyStateMap = map.EmptyMap;

    m_issues = NewYourViewOnTheIssues(this);
    fraYourViewOnTheIssues = m_issues.Frame;
    lblUnemploymentTitle = m_issues.Titles[0];
    lblTaxesTitle = m_issues.Titles[1];
    lblNationalDebtTitle = m_issues.Titles[2];
    lblDrugWarTitle = m_issues.Titles[3];
    lblEducationTitle = m_issues.Titles[4];
    lblUnemployment = m_issues.Values[0];
    lblTaxes = m_issues.Values[1];
    lblNationalDebt = m_issues.Values[2];
    lblDrugWar = m_issues.Values[3];
    lblEducation = m_issues.Values[4];

    StateInformation = new StateInformationPanel(this);
    cmdOk = Button(this, QStringLiteral("cmdOk"), QStringLiteral("&Ok"));
    cmdOk->setMinimumWidth(100);
    LayOutScreen();

    OnChange(lstStates, [this] { lstStates_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);
}

void frmResearch::LayOutScreen()
{
    auto* middle = new QVBoxLayout;
    middle->addWidget(fraResearchMap);
    middle->addStretch(1);
    middle->addLayout(CenteredRow(cmdOk));

    auto* right = new QVBoxLayout;
    right->addWidget(StateInformation);
    right->addWidget(fraYourViewOnTheIssues);
    right->addStretch(1);

    auto* screen = new QHBoxLayout(this);
    screen->setContentsMargins(10, 8, 10, 10);
    screen->addWidget(lstStates);
    screen->addLayout(middle);
    screen->addLayout(right);
    screen->setSizeConstraint(QLayout::SetFixedSize);
}

void frmResearch::Form_Load()
{
    const clsCandidate& candidate = *m_game.CurrentCandidate;
    lstStates->setCurrentRow(candidate.ResidingState());
    ShowIssuePositions(m_issues, candidate);
}

void frmResearch::Form_Activate()
{
    MarkState(m_game.CurrentCandidate->ResidingState());
}

void frmResearch::lstStates_Click()
{
    const int selected = lstStates->currentRow();
    MarkState(selected);
    StateInformation->Fill(ComputeStateInformationView(m_game.States, selected));
}

void frmResearch::MarkState(int state)
{
    PaintMap(*picResearchMap, *picEmptyStateMap, {{state, ResearchStateFillColor}});
}
