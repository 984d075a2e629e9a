/*
 * Builds and drives the travel window: the state list, a map with residing and destination fills
 * and their legends, the issue view, the treasury and fare figures, OK and Cancel. Load selects
 * the residing state and shows the treasury and the candidate's issue positions. Each list change
 * repaints the map and prices the trip. It enables OK only when the treasury covers the fare, then
 * refills the panel. OK passes the selected state and the stored fare to MakeTrip, then closes.
 */
#include "campaign/screens/frmTravel.h"

#include "campaign/GameState.h"
#include "campaign/StateInformationView.h"
#include "campaign/Travel.h"
#include "campaign/screens/CampaignScreenParts.h"
#include "campaign/screens/ScreenLook.h"
#include "campaign/screens/StateInformationPanel.h"
#include "campaign/screens/StateWindowParts.h"
#include "model/NumberFormats.h"
#include "toolkit/ControlEvents.h"
#include "toolkit/Controls.h"
#include "toolkit/PictureBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace CampaignScreenParts;
using namespace ScreenLook;
using namespace StateWindowParts;

frmTravel::frmTravel(Toolkit& tools, GameState& game) : Screen(tools), m_game(game)
{
    setWindowTitle(QStringLiteral("Travel"));
    SetWindowFrame(WindowFrame::Dialog);
    UseGameLook(*this, TextPoints);

    lstStates = NewStateList(this);
    const MapParts map =
        NewMapFrame(this, QStringLiteral("fraTravelMap"), QStringLiteral("Travel Map"), QStringLiteral("picTravelMap"));
    fraTravelMap = map.Frame;
    picTravelMap = map.Map;
    picEmptyStateMap = map.EmptyMap;
    lblStateYoureIn =
        MakeLabel(this, QStringLiteral("lblStateYoureIn"), QStringLiteral("* State You're In"), ResidingStateFillColor);
    lblStateToTravelTo = MakeLabel(this, QStringLiteral("lblStateToTravelTo"), QStringLiteral("* State To Travel To"),
                                   DestinationStateFillColor);

    BuildYourViewOnTheIssues(this);

    lblYourTreasuryTitle = Title(this, QStringLiteral("lblYourTreasuryTitle"), QStringLiteral("Your Treasury:"));
    lblYourTreasury = Value(this, QStringLiteral("lblYourTreasury"));
    lblCostToTravelTitle = Title(this, QStringLiteral("lblCostToTravelTitle"), QStringLiteral("Cost to Travel:"));
    lblCostToTravel = Value(this, QStringLiteral("lblCostToTravel"));
    cmdOk = Button(this, QStringLiteral("cmdOk"), QStringLiteral("&Ok"));
    cmdCancel = Button(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    // Enabled only by a fare the treasury can pay.
    cmdOk->setEnabled(false);

    StateInformation = new StateInformationPanel(this);
    LayOutScreen();

    OnChange(lstStates, [this] { lstStates_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    SetKeys(cmdOk, EscapeKey::Closes);
}

void frmTravel::LayOutScreen()
{
    auto* legends = new QHBoxLayout;
    legends->addStretch(1);
    legends->addWidget(lblStateYoureIn);
    legends->addSpacing(24);
    legends->addWidget(lblStateToTravelTo);
    legends->addStretch(1);

    auto* money = new QGridLayout;
    money->addWidget(lblYourTreasuryTitle, 0, 0);
    money->addWidget(lblYourTreasury, 0, 1);
    money->addWidget(lblCostToTravelTitle, 1, 0);
    money->addWidget(lblCostToTravel, 1, 1);
    // The value column is kept as wide as "Current State" plus spacing. The grid then keeps its
    // width when the fare label switches between a fare and that text.
    money->setColumnMinimumWidth(1, fontMetrics().horizontalAdvance(QStringLiteral("Current State  ")));
    auto* trip = new QHBoxLayout;
    trip->addLayout(money);
    trip->addStretch(1);
    for (QPushButton* button : {cmdOk, cmdCancel}) {
        button->setMinimumWidth(110);
        // Bottom alignment lines the buttons up with the lower grid row, the fare row.
        trip->addWidget(button, 0, Qt::AlignBottom);
    }

    auto* middle = new QVBoxLayout;
    middle->addWidget(fraTravelMap);
    middle->addLayout(legends);
    middle->addSpacing(6);
    middle->addLayout(trip);
    middle->addStretch(1);

    LayOutStateWindow(*this, lstStates, middle, StateInformation, fraYourViewOnTheIssues);
}

void frmTravel::Form_Load()
{
    const clsCandidate& candidate = *m_game.CurrentCandidate;
    lstStates->setCurrentRow(candidate.ResidingState());
    lblYourTreasury->setText(FormatTreasuryInDollars(candidate.Treasury()));
    ShowIssuePositions(candidate);
}

void frmTravel::Form_Activate()
{
    // -1 means no destination, so only the residing state is filled.
    PaintTravelMap(-1);
}

void frmTravel::PaintTravelMap(int destination)
{
    const int residing = m_game.CurrentCandidate->ResidingState();
    // Picking the residing state itself counts as no destination. For example, with residing 5 and
    // destination 5, only state 5 is painted, in the residing color.
    if (destination < 0 || destination == residing)
        PaintMap(*picTravelMap, *picEmptyStateMap, {{residing, ResidingStateFillColor}});
    else
        PaintMap(*picTravelMap, *picEmptyStateMap,
                 {{residing, ResidingStateFillColor}, {destination, DestinationStateFillColor}});
}

void frmTravel::lstStates_Click()
{
    const int selected = lstStates->currentRow();
    const clsCandidate& candidate = *m_game.CurrentCandidate;
    const int residing = candidate.ResidingState();
    PaintTravelMap(selected);

    // For another state, take a fare of 300: a treasury of 250 leaves OK disabled with the fare
    // shown, and 300 or more enables OK, since the test is >=.
    if (selected != residing) {
        m_CostToTravel = TravelFare(static_cast<std::uint8_t>(residing), static_cast<std::uint8_t>(selected));
        lblCostToTravel->setText(FormatFare(m_CostToTravel));
        cmdOk->setEnabled(candidate.Treasury() >= m_CostToTravel);
    } else {
        // The fare of the last other state stays; OK cannot charge it.
        lblCostToTravel->setText(QStringLiteral("Current State"));
        cmdOk->setEnabled(false);
    }

    // The panel is refilled on every selection, including the residing state.
    StateInformation->Fill(ComputeStateInformationView(m_game.States, selected));
}

void frmTravel::cmdOk_Click()
{
    // The fare charged is the one stored by the last list change. OK is enabled only after such a
    // change priced a state other than the residing one and found it affordable.
    MakeTrip(m_game, static_cast<std::uint8_t>(lstStates->currentRow()), m_CostToTravel);
    close();
}
