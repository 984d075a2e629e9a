/*
 * Builds the research menu in a fixed-size window: the two candidate pictures flank the state map
 * on the left, and three buttons are stacked on the right. State Research closes the menu and then
 * runs the research window modally. Candidate Comparison closes it and shows the comparison window
 * without waiting. Cancel and Escape only close it.
 */
#include "campaign/screens/frmSelectResearchArea.h"

#include "assets/Pictures.h"
#include "campaign/screens/CampaignScreenParts.h"
#include "campaign/screens/ScreenLook.h"
#include "campaign/screens/frmCandidateComparison.h"
#include "campaign/screens/frmResearch.h"
#include "model/modStateColorFill.h"
#include "toolkit/Controls.h"
#include "toolkit/PictureBox.h"
#include "toolkit/ScreenPicture.h"
#include "toolkit/Toolkit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace CampaignScreenParts;
using namespace ScreenLook;

frmSelectResearchArea::frmSelectResearchArea(Toolkit& tools) : Screen(tools)
{
    setWindowTitle(QStringLiteral("Select Research Area"));
    SetWindowFrame(WindowFrame::Dialog);
    UseGameLook(*this, TextPoints);

    frmStateResearch = Button(this, QStringLiteral("frmStateResearch"), QStringLiteral("&State Research"));
    cmdCandidateComparison =
        Button(this, QStringLiteral("cmdCandidateComparison"), QStringLiteral("Ca&ndidate Comparison"));
    cmdCancel = Button(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    picDemocraticCandidate =
        Named(NewPictureBox(this, Pictures::DemocraticCandidate, 1), QStringLiteral("picDemocraticCandidate"));
    picRepublicanCandidate =
        Named(NewPictureBox(this, Pictures::RepublicanCandidate, 1), QStringLiteral("picRepublicanCandidate"));
    picStateMap = Named(new PictureBox(this, 1), QStringLiteral("picStateMap"));
    picStateMap->SetPicture(LoadStateMap());

    auto* buttons = new QVBoxLayout;
    // All three buttons share one minimum width so the column lines up.
    for (QPushButton* button : {frmStateResearch, cmdCandidateComparison, cmdCancel}) {
        button->setMinimumWidth(200);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(picDemocraticCandidate, 0, Qt::AlignTop);
    pictures->addWidget(picStateMap);
    pictures->addWidget(picRepublicanCandidate, 0, Qt::AlignTop);

    auto* screen = new QHBoxLayout(this);
    screen->setContentsMargins(14, 14, 14, 14);
    screen->setSpacing(14);
    screen->addLayout(pictures);
    screen->addLayout(buttons);
    // With a fixed size constraint, the window takes the layout's size hint and cannot be resized.
    screen->setSizeConstraint(QLayout::SetFixedSize);

    connect(frmStateResearch, &QPushButton::clicked, this, [this] { frmStateResearch_Click(); });
    connect(cmdCandidateComparison, &QPushButton::clicked, this, [this] { cmdCandidateComparison_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the menu the same way Cancel does; no button is passed as the default.
    SetKeys(nullptr, EscapeKey::Closes);
}

void frmSelectResearchArea::frmStateResearch_Click()
{
    // The menu closes before the blocking modal call, so it is not left open behind the research
    // window while that call waits.
    close();
    Tools().Screens().ShowModal<frmResearch>();
}

void frmSelectResearchArea::cmdCandidateComparison_Click()
{
    // Show returns without waiting, so the menu's own run ends here at once.
    close();
    // Beside the campaign screen; one still open from an earlier request comes
    // forward.
    Tools().Screens().Show<frmCandidateComparison>();
}
