/*
 * Builds the splash window and animates it from a single ScreenTimer. Positions are given in twips
 * and turned into pixels; the title words, the arrow run and the version lines form a column
 * beside the illustration. The timer first fires after 5000 ms: that tick reveals Start Game and
 * both arrows and drops the interval to 1 ms. Each later tick moves the arrows 100 twips towards
 * the button and sends both back to their starts once the right arrow passes its last place. Each
 * arrow's position is kept in twips in a "Left" property and read back before every step. Start
 * Game shows the title screen and closes the splash.
 */
#include "frontend/screens/frmSplash.h"

#include "assets/Pictures.h"
#include "frontend/screens/frmQORTitle.h"
#include "toolkit/Controls.h"
#include "toolkit/ProgramVersion.h"
#include "toolkit/ScreenPicture.h"
#include "toolkit/ScreenTimer.h"
#include "toolkit/Toolkit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

namespace {

constexpr int TwipsPerPixel = 15;
constexpr int FirstTickMs = 5000;
constexpr int LaterTickMs = 1;

// The run of the arrows, in twips: both arrows and the button stand on one
// line, the arrows step 100 twips towards the button and start again before
// they reach it.
constexpr int RunWidth = 6325;
constexpr int LineHeight = 495;
constexpr int ArrowWidth = 375;
constexpr int ArrowStep = 100;
constexpr int RightArrowStart = 0;
constexpr int LeftArrowStart = 5950;
// The right arrow is seen at 0, 100, … 1700, eighteen places, and its right edge reaches at most
// 1700 + 375 = 2075, short of the button at 2160. The left arrow is seen down to 5950 − 1700 =
// 4250, clear of the button's right edge at 2160 + 1935 = 4095.
constexpr int RightArrowLastLeft = 1750;
constexpr int ButtonLeft = 2160;
constexpr int ButtonWidth = 1935;
// The line of the button and the arrows, from the window's inner top.
constexpr int RunTop = 6240;
// The column of words left of the illustration: the run and a margin.
constexpr int WordsWidth = 440;

constexpr QRgb TitleWordColor = qRgb(255, 255, 192);
constexpr QRgb TextColor = qRgb(230, 230, 240);
constexpr QRgb LetterRimColor = qRgb(255, 255, 192);

// Rounds to the nearest pixel: 375 twips gives 382 / 15 = 25, 495 gives 33 and 6325 gives 422. The
// rounding holds because every position passed in is non-negative; the left arrow never goes below
// 4150.
int Pixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

// The exact twips are stored for Left to read back, while the move is in whole pixels; y stays 0
// because the run is a single line high.
void SetLeft(QWidget* control, int twips)
{
    control->setProperty("Left", twips);
    control->move(Pixels(twips), 0);
}

// A letter of the short name with a light rim: the rim keeps each of the
// three colours readable on the navy, the blue one as well as the red.
class RimmedLetter : public QLabel {
public:
    RimmedLetter(QWidget* parent, const QString& name, const QString& letter) : QLabel(letter, parent)
    {
        setObjectName(name);
        setTextFormat(Qt::PlainText);
    }

protected:
    // Replaces QLabel's own text drawing entirely. The letter becomes a path, which is stroked
    // with a 3-pixel rim and filled with the palette's WindowText colour that Colored set.
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainterPath path;
        const QFontMetrics metrics(font());
        const QRect inside = contentsRect();
        const int x = inside.left() + (inside.width() - metrics.horizontalAdvance(text())) / 2;
        // The baseline is set so that the middle of the ascent-to-descent span sits at the middle
        // of the contents rectangle.
        const int y = inside.top() + (inside.height() + metrics.ascent() - metrics.descent()) / 2;
        path.addText(x, y, font(), text());
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(LetterRimColor), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(palette().color(QPalette::WindowText));
        painter.drawPath(path);
    }
};

// RimmedLetter fills with the same WindowText colour set here; the label is returned so it can be
// built inside the constructor's initialiser list.
QLabel* Colored(QLabel* label, QRgb color, int pointSize, bool bold)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(color));
    label->setPalette(palette);
    label->setFont(SerifFont(pointSize, bold));
    return label;
}

// Created without a parent and hidden; BuildArrowRun gives the arrow its parent, and the first
// tick shows it.
QLabel* Arrow(QWidget* parent, const char* name, const char* caption)
{
    QLabel* arrow = Colored(NewLabel(parent, QLatin1String(name), QLatin1String(caption)), TitleWordColor, 24, true);
    arrow->setAlignment(Qt::AlignCenter);
    // Opaque on the splash's own colour, so that a move copies the arrow's
    // pixels across rather than repainting it and what lies beneath.
    arrow->setAutoFillBackground(true);
    arrow->hide();
    return arrow;
}

// The stretches on both sides centre the widgets as one group.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets, int spacing)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    row->addStretch();
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch();
    return row;
}

} // namespace

// The timer is created running, so its five-second wait starts at construction rather than when
// the window is shown.
frmSplash::frmSplash(Toolkit& tools)
    : Screen(tools), tmrDelay(new ScreenTimer(*this, FirstTickMs, true)),
      cmdStartGame(Named(new QPushButton(QStringLiteral("&Start Game")), "cmdStartGame")),
      lblArrowGoingRight(Arrow(nullptr, "lblArrowGoingRight", ">")),
      lblArrowGoingLeft(Arrow(nullptr, "lblArrowGoingLeft", "<")),
      lblVersion(Colored(NewLabel(this, QStringLiteral("lblVersion")), TextColor, 12, false)),
      lblCopyright(Colored(NewLabel(this, QStringLiteral("lblCopyright")), TextColor, 11, false)),
      lblTheTitle(
          Colored(NewLabel(this, QStringLiteral("lblTheTitle"), QStringLiteral("The")), TitleWordColor, 24, true)),
      lblBallotrixTitle(Colored(NewLabel(this, QStringLiteral("lblBallotrixTitle"), QStringLiteral("Ballotrix")),
                                TitleWordColor, 24, true)),
      lblGameTitle(
          Colored(NewLabel(this, QStringLiteral("lblGameTitle"), QStringLiteral("Game")), TitleWordColor, 24, true)),
      lblQ(Colored(new RimmedLetter(this, QStringLiteral("lblQ"), QStringLiteral("Q")), qRgb(255, 0, 0), 72, true)),
      lblO(Colored(new RimmedLetter(this, QStringLiteral("lblO"), QStringLiteral("O")), qRgb(255, 255, 255), 72, true)),
      lblR(Colored(new RimmedLetter(this, QStringLiteral("lblR"), QStringLiteral("R")), qRgb(0, 0, 192), 72, true)),
      lblTheDaraderevOfBrennick(Colored(NewLabel(this, QStringLiteral("lblTheDaraderevOfBrennick"),
                                                 QStringLiteral("A game of the campaign trail for two players")),
                                        TextColor, 13, false)),
      imgQORIllustration(Named(NewPictureBox(this, Pictures::QorIllustration, 1), "imgQORIllustration"))
{
    setWindowTitle(QString());
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(Pictures::BackdropNavy));
    setPalette(palette);
    // The first tick recognises itself by the button still being hidden.
    cmdStartGame->hide();

    // The run is built first because LayOut places it as a widget.
    LayOut(BuildArrowRun());
    connect(tmrDelay, &QTimer::timeout, this, [this] { tmrDelay_Timer(); });
    connect(cmdStartGame, &QPushButton::clicked, this, [this] { cmdStartGame_Click(); });
}

QWidget* frmSplash::BuildArrowRun()
{
    // The run has no layout, so its children are placed by move alone inside a fixed area of 422
    // by 33 pixels.
    auto* run = new QWidget(this);
    run->setFixedSize(Pixels(RunWidth), Pixels(LineHeight));
    for (QWidget* control : {static_cast<QWidget*>(cmdStartGame), static_cast<QWidget*>(lblArrowGoingRight),
                             static_cast<QWidget*>(lblArrowGoingLeft)})
        control->setParent(run);
    cmdStartGame->setFixedSize(Pixels(ButtonWidth), Pixels(LineHeight));
    SetLeft(cmdStartGame, ButtonLeft);
    for (QLabel* arrow : {lblArrowGoingRight, lblArrowGoingLeft})
        arrow->setFixedSize(Pixels(ArrowWidth), Pixels(LineHeight));
    SetLeft(lblArrowGoingRight, RightArrowStart);
    SetLeft(lblArrowGoingLeft, LeftArrowStart);
    return run;
}

void frmSplash::LayOut(QWidget* arrowRun)
{
    for (QLabel* label : {lblVersion, lblCopyright, lblTheDaraderevOfBrennick})
        label->setAlignment(Qt::AlignCenter);

    // The column left of the illustration: the words above the run's line,
    // the run at its place from the inner top left, the version under it.
    auto* above = new QWidget(this);
    // WordsWidth is used as pixels, 18 more than the run's 422. RunTop becomes 416 pixels, so with
    // no margins or spacing the run starts 416 pixels below the inner top.
    above->setFixedSize(WordsWidth, Pixels(RunTop));
    auto* words = new QVBoxLayout(above);
    words->setContentsMargins(0, 0, 0, 0);
    words->setSpacing(14);
    // Stretches of 2 above and 3 below share the spare height 2:3, which sets the words a little
    // above the middle.
    words->addStretch(2);
    words->addLayout(Row({lblQ, lblO, lblR}, 18));
    words->addLayout(Row({lblTheTitle, lblBallotrixTitle, lblGameTitle}, 12));
    words->addSpacing(20);
    words->addWidget(lblTheDaraderevOfBrennick);
    words->addStretch(3);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(above);
    column->addWidget(arrowRun, 0, Qt::AlignLeft);
    column->addSpacing(20);
    column->addWidget(lblVersion);
    column->addSpacing(8);
    column->addWidget(lblCopyright);
    column->addStretch(1);

    auto* window = new QHBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addLayout(column);
    window->addWidget(imgQORIllustration);
    window->setSizeConstraint(QLayout::SetFixedSize);
}

// Only SetLeft writes this property; an unset property converts to 0.
int frmSplash::Left(const QWidget* control)
{
    return control->property("Left").toInt();
}

void frmSplash::Form_Load()
{
    const VersionInfo version = ProgramVersion();
    lblVersion->setText(VersionLine(version));
    lblCopyright->setText(version.LegalCopyright);
}

void frmSplash::tmrDelay_Timer()
{
    // Nothing hides the button again once it is shown, so this branch runs only on the first tick.
    if (cmdStartGame->isHidden()) {
        cmdStartGame->show();
        lblArrowGoingRight->show();
        lblArrowGoingLeft->show();
        tmrDelay->setInterval(LaterTickMs);
        return;
    }
    SetLeft(lblArrowGoingRight, Left(lblArrowGoingRight) + ArrowStep);
    SetLeft(lblArrowGoingLeft, Left(lblArrowGoingLeft) - ArrowStep);
    // Both arrows reset together on the tick that takes the right arrow to 1800 and the left arrow
    // to 4150. Because this happens before any repaint, neither of those places is ever drawn.
    if (Left(lblArrowGoingRight) > RightArrowLastLeft) {
        SetLeft(lblArrowGoingRight, RightArrowStart);
        SetLeft(lblArrowGoingLeft, LeftArrowStart);
    }
}

void frmSplash::cmdStartGame_Click()
{
    // The title screen is shown before the splash closes, so a window stays open throughout.
    Tools().Screens().Show<frmQORTitle>();
    close();
}
