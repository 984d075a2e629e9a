/*
 * Shows the hand-over between candidates as a fade of two party letters on a black, borderless
 * window. Form_Load reads the clock's candidate turn and shows the outgoing letter lit, the
 * incoming one black, and the matching sentence. Each tick of the repeating timer then moves the
 * outgoing letter one step toward black, and only after that moves the incoming letter one step up
 * toward its full colour. When the incoming letter reaches full colour, the tick sets
 * m_FadeFinished and closes the window; Form_QueryUnload refuses every close before that. The turn
 * is read again on every tick, so it must not change until the window has closed.
 */
#include "campaign/screens/frmCandidateAlternation.h"

#include "campaign/GameState.h"
#include "campaign/screens/ScreenLook.h"
#include "toolkit/Controls.h"
#include "toolkit/ScreenTimer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace ScreenLook;

namespace {
// The whole fade takes 30 ticks, 15 down and 15 up, so at least about 300 ms.
constexpr int FadeIntervalMs = 10;
constexpr int BorderWidth = 2;
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb DemocraticLetter = qRgb(255, 0, 0);
constexpr QRgb RepublicanLetter = qRgb(255, 255, 255);

QRgb LetterColor(const QLabel& letter)
{
    return letter.palette().color(QPalette::WindowText).rgb();
}

// The colour moved by `steps` fade steps in the channels `full` lights.
QRgb Stepped(QRgb color, QRgb full, int steps)
{
    // A channel whose full value is 0 is held at 0; every other channel moves by 17 per step. Each
    // full value is 255, which is 15 times 17, so 15 steps take red from 255 down to exactly 0 and
    // back. That exact landing is what lets the equality tests in the timer handler stop.
    const int step = frmCandidateAlternation::FadeStep * steps;
    auto channel = [step](int value, int fullValue) { return fullValue == 0 ? 0 : value + step; };
    return qRgb(channel(qRed(color), qRed(full)), channel(qGreen(color), qGreen(full)),
                channel(qBlue(color), qBlue(full)));
}

QLabel* Letter(QWidget* parent, const QString& name, const QString& text)
{
    auto* letter = Named(new QLabel(text, parent), name);
    letter->setFont(SerifFont(72));
    letter->setAlignment(Qt::AlignCenter);
    return letter;
}

// Paints one step of a letter at once, so each step is seen.
void SetLetterColor(QLabel& letter, QRgb color)
{
    SetTextColor(letter, color);
    letter.repaint();
}
} // namespace

frmCandidateAlternation::frmCandidateAlternation(Toolkit& tools, GameState& game)
    : Screen(tools), lblDFadingLetter(Letter(this, QStringLiteral("lblDFadingLetter"), QStringLiteral("D"))),
      lblRFadingLetter(Letter(this, QStringLiteral("lblRFadingLetter"), QStringLiteral("R"))),
      lblCandidateAlternation(Named(new QLabel(QStringLiteral("It is the Democratic Candidate's turn."), this),
                                    QStringLiteral("lblCandidateAlternation"))),
      tmrLetterFade(new ScreenTimer(*this, FadeIntervalMs, true)), m_game(game)
{
    // Without a title bar no window manager can offer a box the hand-over
    // does not have; the caption still names the window to the desktop.
    SetWindowFrame(WindowFrame::Bare);
    setWindowTitle(QStringLiteral("Candidate Alternation"));
    SetWindowColors(*this, Black, FrameTitle);
    SetTextColor(*lblDFadingLetter, DemocraticLetter);
    SetTextColor(*lblRFadingLetter, RepublicanLetter);
    lblCandidateAlternation->setFont(SerifFont(16, true));
    lblCandidateAlternation->setAlignment(Qt::AlignCenter);

    auto* letters = new QHBoxLayout;
    letters->addStretch(1);
    letters->addWidget(lblDFadingLetter);
    letters->addSpacing(24);
    letters->addWidget(lblRFadingLetter);
    letters->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(letters);
    layout->addWidget(lblCandidateAlternation);
    layout->setContentsMargins(36, 16, 36, 24);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(tmrLetterFade, &QTimer::timeout, this, [this] { tmrLetterFade_Timer(); });
}

void frmCandidateAlternation::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // The 2-pixel pen is centred on the line it draws. Insetting the rectangle by half the width
    // on each side keeps the whole border inside the window.
    painter.setPen(QPen(QColor(FrameTitle), BorderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        QRectF(rect()).adjusted(BorderWidth / 2.0, BorderWidth / 2.0, -BorderWidth / 2.0, -BorderWidth / 2.0));
}

void frmCandidateAlternation::Form_Load()
{
    SetHourglass(true);
    // Cleared again on every load, so a window shown a second time refuses to close until its new
    // fade ends. A turn value other than 0 or 1 leaves the letter colours as they were.
    m_FadeFinished = false;
    // The turn still names the outgoing candidate: his letter starts lit, the
    // incoming one invisible on the black.
    if (m_game.Clock.GetCandidateTurn() == 1) {
        SetTextColor(*lblDFadingLetter, Black);
        SetTextColor(*lblRFadingLetter, RepublicanLetter);
        lblCandidateAlternation->setText(QStringLiteral("It is the Democratic Candidate's turn."));
    } else if (m_game.Clock.GetCandidateTurn() == 0) {
        SetTextColor(*lblDFadingLetter, DemocraticLetter);
        SetTextColor(*lblRFadingLetter, Black);
        lblCandidateAlternation->setText(QStringLiteral("It is the Republican Candidate's turn."));
    }
}

void frmCandidateAlternation::Form_QueryUnload(bool& Cancel)
{
    // Nobody closes it but the end of its own fade.
    if (!m_FadeFinished)
        Cancel = true;
}

void frmCandidateAlternation::tmrLetterFade_Timer()
{
    // Any turn other than 0 counts as the Republican handing over, which matches the 1 case in
    // Form_Load.
    const bool republicanHandsOver = m_game.Clock.GetCandidateTurn() != 0;
    QLabel& outgoing = republicanHandsOver ? *lblRFadingLetter : *lblDFadingLetter;
    QLabel& incoming = republicanHandsOver ? *lblDFadingLetter : *lblRFadingLetter;
    const QRgb outgoingFull = republicanHandsOver ? RepublicanLetter : DemocraticLetter;
    const QRgb incomingFull = republicanHandsOver ? DemocraticLetter : RepublicanLetter;

    // At most one letter moves per tick, and the incoming letter starts only once the outgoing one
    // is exactly black.
    if (LetterColor(outgoing) != Black)
        SetLetterColor(outgoing, Stepped(LetterColor(outgoing), outgoingFull, -1));
    else if (LetterColor(incoming) != incomingFull)
        SetLetterColor(incoming, Stepped(LetterColor(incoming), incomingFull, 1));

    // Tested in the same tick as the final step, so the window closes without waiting another 10
    // ms.
    if (LetterColor(incoming) == incomingFull) {
        m_FadeFinished = true;
        close();
    }
}
