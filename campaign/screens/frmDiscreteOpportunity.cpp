/*
 * Offers one secret deal, chosen when the screen loads, and applies the player's answer to the
 * game state. Form_Load gets an offer number from DiscreteOpportunityLoad and shows its
 * description. Yes passes that number to DiscreteOpportunityAccept, and No calls
 * DiscreteOpportunityDecline. Both answers set m_Answered before closing, and Form_QueryUnload
 * refuses every unload until then. An accepted deal that reports exposure opens frmBusted modally
 * once this window has been asked to close.
 */
#include "campaign/screens/frmDiscreteOpportunity.h"

#include "assets/Pictures.h"
#include "campaign/DiscreteOpportunity.h"
#include "campaign/screens/ScreenLook.h"
#include "campaign/screens/frmBusted.h"
#include "toolkit/Controls.h"
#include "toolkit/ScreenPicture.h"
#include "toolkit/Toolkit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ScreenLook;

namespace {
// The screen's own look: its window background, the scale the picture is drawn at, and the fixed
// width the description wraps to.
constexpr QRgb Background = qRgb(24, 40, 32);
constexpr int PictureScale = 2;
constexpr int TextWidth = 340;
} // namespace

frmDiscreteOpportunity::frmDiscreteOpportunity(Toolkit& tools, GameState& game)
    : Screen(tools), lblDiscreteOpportunity(NewLabel(this, QStringLiteral("lblDiscreteOpportunity"),
                                                     QStringLiteral("Discrete Opportunity"))),
      linDiscreteOpportunityHeaderDivider(
          Named(new QFrame(this), QStringLiteral("linDiscreteOpportunityHeaderDivider"))),
      picDiscreteOpportunity(Named(NewPictureBox(this, Pictures::DiscreteOpportunity, PictureScale),
                                   QStringLiteral("picDiscreteOpportunity"))),
      lblOpportunityDescription(NewLabel(this, QStringLiteral("lblOpportunityDescription"))),
      lblDoYouAccept(NewLabel(this, QStringLiteral("lblDoYouAccept"), QStringLiteral("Do you accept?"))),
      cmdYes(Named(new QPushButton(QStringLiteral("&Yes"), this), QStringLiteral("cmdYes"))),
      cmdNo(Named(new QPushButton(QStringLiteral("&No"), this), QStringLiteral("cmdNo"))), m_game(game)
{
    // No close box: the offer is answered, not dismissed.
    SetWindowFrame(WindowFrame::DialogWithoutBoxes);
    setWindowTitle(QStringLiteral("Discrete Opportunity"));
    SetWindowColors(*this, Background, ValueText);
    setFont(SerifFont(12));

    lblDiscreteOpportunity->setFont(SerifFont(22, true));
    SetTextColor(*lblDiscreteOpportunity, FrameTitle);
    linDiscreteOpportunityHeaderDivider->setFrameShape(QFrame::HLine);
    lblOpportunityDescription->setFont(SerifFont(13));
    lblOpportunityDescription->setWordWrap(true);
    lblOpportunityDescription->setFixedWidth(TextWidth);
    lblDoYouAccept->setFont(SerifFont(14, true));
    // Equal minimum widths keep Yes and No the same size inside the centred pair.
    for (QPushButton* button : {cmdYes, cmdNo})
        button->setMinimumWidth(96);
    connect(cmdYes, &QPushButton::clicked, this, [this] { cmdYes_Click(); });
    connect(cmdNo, &QPushButton::clicked, this, [this] { cmdNo_Click(); });
    // The safe answer: a key pressed before the player sees where the focus
    // is declines.
    cmdNo->setFocus();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdYes);
    buttons->addSpacing(16);
    buttons->addWidget(cmdNo);
    buttons->addStretch(1);

    auto* words = new QVBoxLayout;
    words->addWidget(lblOpportunityDescription);
    words->addStretch(1);
    words->addWidget(lblDoYouAccept, 0, Qt::AlignHCenter);
    words->addLayout(buttons);

    auto* body = new QHBoxLayout;
    body->addWidget(picDiscreteOpportunity, 0, Qt::AlignTop);
    body->addSpacing(16);
    body->addLayout(words);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblDiscreteOpportunity);
    layout->addWidget(linDiscreteOpportunityHeaderDivider);
    layout->addLayout(body);
    layout->setContentsMargins(20, 12, 20, 16);
    // The window takes its layout's size and cannot be resized, so the description's fixed width
    // decides how tall the window grows with longer text.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmDiscreteOpportunity::Form_Load()
{
    m_Offer = DiscreteOpportunityLoad(m_game);
    // Offer numbers count from 1: offer 1 shows entry 0 of DiscreteOpportunityOffers, and a number
    // outside the table makes at() throw std::out_of_range.
    lblOpportunityDescription->setText(DiscreteOpportunityOffers.at(static_cast<std::size_t>(m_Offer - 1)));
}

void frmDiscreteOpportunity::Form_QueryUnload(bool& Cancel)
{
    // Yes or No is the only way out: a window manager's close request would
    // otherwise leave the event under way with nothing on screen.
    if (!m_Answered)
        Cancel = true;
}

void frmDiscreteOpportunity::cmdYes_Click()
{
    // Must come before close(), because Form_QueryUnload cancels any unload while m_Answered is
    // false.
    m_Answered = true;
    // The deal is applied while the window is still open; the result tells whether it leaked.
    const bool exposed = DiscreteOpportunityAccept(m_game, m_Offer);
    close();
    // The event goes on on the busted screen; the roll that opened the offer
    // resumes only after that one has closed.
    if (exposed)
        Tools().Screens().ShowModal<frmBusted>();
}

void frmDiscreteOpportunity::cmdNo_Click()
{
    // Same order as Yes: the flag is set first, so the close that follows is let through.
    m_Answered = true;
    DiscreteOpportunityDecline(m_game);
    close();
}
