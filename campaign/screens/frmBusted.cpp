/*
 * A fixed-size dialog showing the busted picture, which flashes: each tick of the 500 ms timer
 * copies one of two hidden frame boxes into the visible picture and switches the title between
 * bright and dark red. Form_Load resets the toggle, so each showing first moves to the second
 * frame. Closing, by Ok, Escape or the close box, runs BustedUnload on the game state.
 */
#include "campaign/screens/frmBusted.h"

#include "assets/Pictures.h"
#include "campaign/DiscreteOpportunity.h"
#include "campaign/screens/ScreenLook.h"
#include "toolkit/Controls.h"
#include "toolkit/ScreenPicture.h"
#include "toolkit/ScreenTimer.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ScreenLook;

namespace {
// Half a second per frame, so showing both frames once takes 1000 ms.
constexpr int FrameDelayMs = 500;
constexpr int PictureScale = 2;
// The message wraps within this width, so the dialog does not grow as wide as the text on a single
// line.
constexpr int TextWidth = 380;
} // namespace

frmBusted::frmBusted(Toolkit& tools, GameState& game)
    : Screen(tools), lblBusted(NewLabel(this, QStringLiteral("lblBusted"), QStringLiteral("BUSTED!!!"))),
      lblYourLittleDealWentSourWhenItLeakedToThePress(
          NewLabel(this, QStringLiteral("lblYourLittleDealWentSourWhenItLeakedToThePress"),
                   QStringLiteral("Your little deal went sour when it leaked to the Press.  The nation is outraged "
                                  "by your actions!"))),
      picBustedPicture(
          Named(NewPictureBox(this, Pictures::BustedFrame1, PictureScale), QStringLiteral("picBustedPicture"))),
      picBustedFrame1(
          Named(NewPictureBox(this, Pictures::BustedFrame1, PictureScale), QStringLiteral("picBustedFrame1"))),
      picBustedFrame2(
          Named(NewPictureBox(this, Pictures::BustedFrame2, PictureScale), QStringLiteral("picBustedFrame2"))),
      tmrFrameDelay(new ScreenTimer(*this, FrameDelayMs, true)),
      cmdOk(Named(new QPushButton(QStringLiteral("&Ok"), this), QStringLiteral("cmdOk"))), m_game(game)
{
    SetWindowFrame(WindowFrame::Dialog);
    setWindowTitle(QStringLiteral("BUSTED!!!"));
    SetWindowColors(*this, Pictures::BackdropNavy, ValueText);

    lblBusted->setFont(SerifFont(40, true));
    lblBusted->setAlignment(Qt::AlignCenter);
    SetTextColor(*lblBusted, BustedRed);
    lblYourLittleDealWentSourWhenItLeakedToThePress->setFont(SerifFont(13, true));
    lblYourLittleDealWentSourWhenItLeakedToThePress->setAlignment(Qt::AlignCenter);
    lblYourLittleDealWentSourWhenItLeakedToThePress->setWordWrap(true);
    lblYourLittleDealWentSourWhenItLeakedToThePress->setFixedWidth(TextWidth);
    // The two frames are only held, never shown.
    picBustedFrame1->hide();
    // The visible box starts from frame 1 itself, so only copies are ever shown.
    picBustedFrame2->hide();
    cmdOk->setMinimumWidth(96);
    // Escape acts as Ok, so it too ends in close and the unload.
    SetKeys(cmdOk, EscapeKey::Closes);
    connect(cmdOk, &QPushButton::clicked, this, [this] { close(); });
    connect(tmrFrameDelay, &QTimer::timeout, this, [this] { tmrFrameDelay_Timer(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblBusted);
    layout->addWidget(picBustedPicture, 0, Qt::AlignHCenter);
    layout->addWidget(lblYourLittleDealWentSourWhenItLeakedToThePress, 0, Qt::AlignHCenter);
    layout->addLayout(CenteredRow(cmdOk));
    layout->setSpacing(12);
    layout->setContentsMargins(24, 12, 24, 12);
    // The dialog takes the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmBusted::Form_Load()
{
    // Reset here so a dialog shown again starts from the same point in the cycle.
    m_ShowSecondFrame = true;
}

void frmBusted::tmrFrameDelay_Timer()
{
    // Starting true: the first tick shows frame 2 in dark red, the second goes back to frame 1 in
    // red, and so on.
    if (m_ShowSecondFrame) {
        picBustedPicture->CopyPictureFrom(*picBustedFrame2);
        SetTextColor(*lblBusted, BustedDarkRed);
        m_ShowSecondFrame = false;
    } else {
        picBustedPicture->CopyPictureFrom(*picBustedFrame1);
        SetTextColor(*lblBusted, BustedRed);
        m_ShowSecondFrame = true;
    }
}

void frmBusted::Form_Unload(bool& /*Cancel*/)
{
    // This handler never sets Cancel, so the damage is applied on every close.
    BustedUnload(m_game);
}
