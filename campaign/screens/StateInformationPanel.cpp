/*
 * Builds two framed grids of title and value labels, "Campaigns in State" above "State
 * Information", stacked with no margins. The labels are public so the owning windows reach them by
 * the same names. Titles get their text once at build time; Fill later copies an already formatted
 * StateInformationView into the value labels only, with no formatting of its own.
 */
#include "campaign/screens/StateInformationPanel.h"

#include "campaign/StateInformationView.h"
#include "campaign/screens/CampaignScreenParts.h"
#include "model/FixedText.h"
#include "model/StateFixedData.h"
#include "model/StateInformation.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace CampaignScreenParts;

StateInformationPanel::StateInformationPanel(QWidget* parent) : QWidget(parent)
{
    // Both builders run first because they create the group boxes the layout adds below.
    BuildCampaignsInState();
    BuildStateInformation();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frmCampaignsInState);
    layout->addWidget(fraStateInformation);
}

void StateInformationPanel::BuildCampaignsInState()
{
    frmCampaignsInState = Frame(this, QStringLiteral("frmCampaignsInState"), QStringLiteral("Campaigns in State"));
    QWidget* body = FrameBody(frmCampaignsInState);
    lblDemocraticCampaignsInStateTitle =
        Title(body, QStringLiteral("lblDemocraticCampaignsInStateTitle"), QStringLiteral("Democratic:"));
    lblDemocraticCampaignsInState = Value(body, QStringLiteral("lblDemocraticCampaignsInState"));
    lblRepublicanCampaignsInStateTitle =
        Title(body, QStringLiteral("lblRepublicanCampaignsInStateTitle"), QStringLiteral("Republican:"));
    lblRepublicanCampaignsInState = Value(body, QStringLiteral("lblRepublicanCampaignsInState"));

    // Titles in column 0, values in column 1; only the value column stretches, so titles keep
    // their natural width.
    auto* grid = new QGridLayout(body);
    grid->addWidget(lblDemocraticCampaignsInStateTitle, 0, 0);
    grid->addWidget(lblDemocraticCampaignsInState, 0, 1);
    grid->addWidget(lblRepublicanCampaignsInStateTitle, 1, 0);
    grid->addWidget(lblRepublicanCampaignsInState, 1, 1);
    grid->setColumnStretch(1, 1);
}

void StateInformationPanel::BuildStateInformation()
{
    fraStateInformation = Frame(this, QStringLiteral("fraStateInformation"), QStringLiteral("State Information"));
    QWidget* body = FrameBody(fraStateInformation);
    lblStateNameTitle = Title(body, QStringLiteral("lblStateNameTitle"), QStringLiteral("Name:"));
    lblStateName = Value(body, QStringLiteral("lblStateName"));
    lblStateNicknameTitle = Title(body, QStringLiteral("lblStateNicknameTitle"), QStringLiteral("Nickname:"));
    lblStateNickname = Value(body, QStringLiteral("lblStateNickname"));
    lblStateFlowerTitle = Title(body, QStringLiteral("lblStateFlowerTitle"), QStringLiteral("Flower:"));
    lblStateFlower = Value(body, QStringLiteral("lblStateFlower"));
    lblElectoralValueTitle = Title(body, QStringLiteral("lblElectoralValueTitle"), QStringLiteral("Electoral Value:"));
    lblElectoralValue = Value(body, QStringLiteral("lblElectoralValue"));
    lblCurrentSupportingTitle =
        Title(body, QStringLiteral("lblCurrentSupportingTitle"), QStringLiteral("Currently Supporting:"));
    lblCurrentlySupporting = Value(body, QStringLiteral("lblCurrentlySupporting"));
    lblConcernedAboutTitle = Title(body, QStringLiteral("lblConcernedAboutTitle"), QStringLiteral("Concerned About:"));
    lblRankedFromHighestToLowestTitle = Title(body, QStringLiteral("lblRankedFromHighestToLowestTitle"),
                                              QStringLiteral("(Ranked from Highest to Lowest)"));
    // Five labels named lblConcern1 to lblConcern5: k = 0 gives lblConcern1.
    for (int k = 0; k < 5; ++k)
        lblConcern[k] = Value(body, QStringLiteral("lblConcern%1").arg(k + 1));
    lblPoliticalTendencyTitle =
        Title(body, QStringLiteral("lblPoliticalTendencyTitle"), QStringLiteral("Political Tendency:"));
    lblPoliticalTendency = Value(body, QStringLiteral("lblPoliticalTendency"));

    auto* grid = new QGridLayout(body);
    grid->setVerticalSpacing(2);
    int row = 0;
    // One row of title beside value for each pair, rows 0 to 4, leaving row at 5 for what follows.
    for (auto [title, value] : {std::pair{lblStateNameTitle, lblStateName},
                                {lblStateNicknameTitle, lblStateNickname},
                                {lblStateFlowerTitle, lblStateFlower},
                                {lblElectoralValueTitle, lblElectoralValue},
                                {lblCurrentSupportingTitle, lblCurrentlySupporting}}) {
        grid->addWidget(title, row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }
    // The two headings take rows 5 and 6 across both columns, the concerns rows 7 to 11, and
    // political tendency row 12.
    grid->addWidget(lblConcernedAboutTitle, row++, 0, 1, 2);
    grid->addWidget(lblRankedFromHighestToLowestTitle, row++, 0, 1, 2);
    for (QLabel* concern : lblConcern) {
        // Indented 16 pixels so the ranked concerns sit under their headings.
        concern->setIndent(16);
        grid->addWidget(concern, row++, 0, 1, 2);
    }
    grid->addWidget(lblPoliticalTendencyTitle, row, 0);
    grid->addWidget(lblPoliticalTendency, row, 1);
    // Room for the widest nickname or flower the table holds, blanks and all,
    // so the window keeps its size whichever state is shown.
    int widest = 0;
    // Both texts of every table entry are measured in the body's font after FixedWidth pads them
    // to StateNicknameWidth, and the largest advance is kept; advances of 140 and 172 leave 172 as
    // column 1's minimum.
    for (const StateFixedData& state : StateFixedTable) {
        for (const char* text : {state.nickname, state.flower})
            widest = std::max(
                widest, body->fontMetrics().horizontalAdvance(FixedWidth(QString::fromUtf8(text), StateNicknameWidth)));
    }
    grid->setColumnMinimumWidth(1, widest);
    grid->setColumnStretch(1, 1);
}

void StateInformationPanel::Fill(const StateInformationView& view)
{
    lblDemocraticCampaignsInState->setText(view.DemocraticCampaignsInState);
    lblRepublicanCampaignsInState->setText(view.RepublicanCampaignsInState);
    lblStateName->setText(view.StateName);
    lblStateNickname->setText(view.StateNickname);
    lblStateFlower->setText(view.StateFlower);
    lblElectoralValue->setText(view.ElectoralValue);
    lblCurrentlySupporting->setText(view.CurrentlySupporting);
    // The view must hold no more than five concerns, since k indexes the five-label array; with
    // fewer, the remaining labels keep their previous text.
    for (std::size_t k = 0; k < view.Concerns.size(); ++k)
        lblConcern[k]->setText(view.Concerns[k]);
    lblPoliticalTendency->setText(view.PoliticalTendency);
}
