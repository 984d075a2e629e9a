/*
 * Builds the election-night notice: a large centred headline between the two candidates' pictures,
 * with an OK button centred below that closes the window.
 */
#include "campaign/screens/frmElectionNight.h"
#include "campaign/screens/ScreenLook.h"

#include "assets/Pictures.h"
#include "toolkit/Controls.h"
#include "toolkit/ScreenPicture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmElectionNight::frmElectionNight(Toolkit& tools)
    : Screen(tools), lblElectionNight(NewLabel(this, "lblElectionNight", QStringLiteral("Election Night!"))),
      picDemocraticCandidate(Named(NewPictureBox(this, Pictures::DemocraticCandidate, 2), "picDemocraticCandidate")),
      picRepublicanCandidate(Named(NewPictureBox(this, Pictures::RepublicanCandidate, 2), "picRepublicanCandidate")),
      cmdOk(Named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk"))
{
    setWindowTitle(QStringLiteral("Election Night"));
    SetWindowFrame(WindowFrame::Dialog);
    ScreenLook::UseGameLook(*this);

    // A 28-point bold serif headline; it takes the row's stretch so the pictures stay at the two
    // ends.
    QFont headline = SerifFont(28, true);
    lblElectionNight->setFont(headline);
    lblElectionNight->setAlignment(Qt::AlignCenter);

    auto* row = new QHBoxLayout;
    row->addWidget(picDemocraticCandidate);
    row->addSpacing(16);
    row->addWidget(lblElectionNight, 1);
    row->addSpacing(16);
    row->addWidget(picRepublicanCandidate);

    // OK gets its keys with Escape marked as ignored.
    SetKeys(cmdOk, EscapeKey::Ignored);
    cmdOk->setMinimumWidth(100);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(16);
    layout->addLayout(row);
    layout->addLayout(CenteredRow(cmdOk));
    // SetFixedSize keeps the dialog at its layout's size.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // OK closes the window directly; no handler of this class runs in between.
    connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);
}
