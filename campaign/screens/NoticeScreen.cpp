/*
 * Builds a fixed-size notice dialog from a NoticeContents. The picture sits on the left, and
 * beside it goes either a heading, a rule and the text, or, when the heading name is empty, the
 * text alone in a larger bold font. Heading and Line are created only when there is a heading, so
 * otherwise both stay null and the layout skips them. OK closes the window and holds the focus
 * from the start.
 */
#include "campaign/screens/NoticeScreen.h"

#include "campaign/screens/ScreenLook.h"
#include "toolkit/Controls.h"
#include "toolkit/PictureBox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ScreenLook;

namespace {
// The text wraps inside this fixed width, so a long description makes the notice taller rather
// than wider.
constexpr int TextWidth = 340;

// The heading's name decides this, not its text: a notice with a name but an empty heading text
// still gets the heading and its line.
bool HasHeading(const NoticeContents& contents)
{
    return !contents.HeadingName.isEmpty();
}
} // namespace

NoticeScreen::NoticeScreen(Toolkit& tools, const NoticeContents& contents)
    : Screen(tools), Picture(Named(new PictureBox(this, 2), contents.PictureName)),
      Heading(HasHeading(contents) ? Named(new QLabel(contents.Heading, this), contents.HeadingName) : nullptr),
      // Both notices with a heading call the line under it linHospitalStay.
      Line(HasHeading(contents) ? Named(new QFrame(this), QStringLiteral("linHospitalStay")) : nullptr),
      Text(Named(new QLabel(contents.Text, this), contents.TextName)),
      cmdOk(Named(new QPushButton(QStringLiteral("&Ok"), this), QStringLiteral("cmdOk")))
{
    SetWindowFrame(WindowFrame::Dialog);
    setWindowTitle(contents.Caption);
    SetWindowColors(*this, contents.Background, ValueText);
    setFont(SerifFont(12));

    Picture->SetPicture(QImage(QString::fromLatin1(contents.Picture)));
    Text->setWordWrap(true);
    Text->setFixedWidth(TextWidth);
    cmdOk->setMinimumWidth(96);
    // Enter closes the notice, as it does election night.
    SetKeys(cmdOk, EscapeKey::Ignored);
    connect(cmdOk, &QPushButton::clicked, this, [this] { close(); });

    auto* words = new QVBoxLayout;
    if (Heading) {
        Heading->setFont(SerifFont(18, true));
        SetTextColor(*Heading, FrameTitle);
        Line->setFrameShape(QFrame::HLine);
        words->addWidget(Heading);
        words->addWidget(Line);
    } else {
        // Without a heading the one sentence is the message: larger, and
        // centred beside the picture.
        Text->setFont(SerifFont(15, true));
        words->addStretch(1);
    }
    words->addWidget(Text);
    words->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(Picture, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(words);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(cmdOk, 0, Qt::AlignHCenter);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The focus starts on OK rather than on the first child made.
    cmdOk->setFocus();
}
