/*
 * Shows the tie screen in a fixed-size window: an explanation, the two candidate pictures with a
 * large question mark between them, and OK. Nothing is decided while the screen is open. When the
 * window unloads, the Senate's pick is drawn from the game's random source, and the matching
 * winner screen is shown without waiting.
 */
#include "campaign/screens/frmSenatePicksPresidentElect.h"
#include "campaign/screens/ScreenLook.h"

#include "assets/Pictures.h"
#include "campaign/ElectionWinner.h"
#include "campaign/GameState.h"
#include "campaign/screens/frmDemocraticCandidateWinsElection.h"
#include "campaign/screens/frmRepublicanCandidateWinsElection.h"
#include "toolkit/Controls.h"
#include "toolkit/ScreenPicture.h"
#include "toolkit/Toolkit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmSenatePicksPresidentElect::frmSenatePicksPresidentElect(Toolkit& tools, GameState& game)
    : Screen(tools),
      lblExplanation(NewLabel(this, "lblExplanation",
                              QStringLiteral("Both candidates won the same amount of Electoral Votes.  At this point "
                                             "the U.S. Senate must decide which candidate will become the "
                                             "President-Elect."))),
      lblQuestionMark(NewLabel(this, "lblQuestionMark", QStringLiteral("?"))),
      picDemocraticCandidate(Named(NewPictureBox(this, Pictures::DemocraticCandidate, 2), "picDemocraticCandidate")),
      picRepublicanCandidate(Named(NewPictureBox(this, Pictures::RepublicanCandidate, 2), "picRepublicanCandidate")),
      cmdOk(Named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk")), m_game(game)
{
    setWindowTitle(QStringLiteral("Senate Picks President-Elect"));
    ScreenLook::UseGameLook(*this);

    // The fixed width with word wrap keeps the long explanation to a 460-pixel column, centered
    // above the pictures.
    lblExplanation->setFont(SerifFont(14));
    lblExplanation->setWordWrap(true);
    lblExplanation->setAlignment(Qt::AlignCenter);
    lblExplanation->setFixedWidth(460);
    lblQuestionMark->setFont(SerifFont(48, true));
    lblQuestionMark->setAlignment(Qt::AlignCenter);

    auto* candidates = new QHBoxLayout;
    // Stretches on both sides center the pictures and the question mark as one group.
    candidates->addStretch();
    candidates->addWidget(picDemocraticCandidate);
    candidates->addSpacing(24);
    candidates->addWidget(lblQuestionMark);
    candidates->addSpacing(24);
    candidates->addWidget(picRepublicanCandidate);
    candidates->addStretch();

    // Escape does nothing here, so the screen is left only by OK or by the window's close.
    SetKeys(cmdOk, EscapeKey::Ignored);
    cmdOk->setMinimumWidth(100);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    layout->addWidget(lblExplanation, 0, Qt::AlignHCenter);
    layout->addLayout(candidates);
    layout->addLayout(CenteredRow(cmdOk));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);
}

void frmSenatePicksPresidentElect::Form_Unload(bool& /*Cancel*/)
{
    // This runs on every unload, whatever closed the window. Cancel is never set, so the close
    // always goes through and one winner screen always follows.
    if (SenatePicksPresidentElect(m_game.Random()) == ElectionResult::DemocraticCandidateWins)
        Tools().Screens().Show<frmDemocraticCandidateWinsElection>();
    else
        Tools().Screens().Show<frmRepublicanCandidateWinsElection>();
}
