/*
 * Lays out a newspaper page on newsprint colors in a fixed-size window: masthead, rule, headline,
 * rule, then the article text beside a picture, then OK. On load, SlanderArticleLoad picks a topic
 * from the game. The headline's text and font follow that topic, and its defection odds and
 * unpopularity increase are kept. On unload both values go to SlanderArticleUnload.
 */
#include "campaign/screens/frmSlanderArticle.h"

#include "assets/Pictures.h"
#include "campaign/SlanderArticle.h"
#include "campaign/screens/ScreenLook.h"
#include "toolkit/Controls.h"
#include "toolkit/ScreenPicture.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ScreenLook;

namespace {
constexpr QRgb Newsprint = qRgb(242, 238, 226);
constexpr QRgb Ink = qRgb(24, 24, 24);
// The page's width inside its margins: wide enough for every headline at its
// size to wrap between words only ("Draft-Dodger!" stays whole).
constexpr int PageWidth = 960;
// This is the article column's fixed width; a stretch pushes the picture to the right edge.
constexpr int ColumnWidth = 760;

// A plain horizontal line two pixels thick, used to separate the page's sections.
QFrame* Rule(QWidget* parent, const QString& name)
{
    auto* line = Named(new QFrame(parent), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(2);
    return line;
}
} // namespace

frmSlanderArticle::frmSlanderArticle(Toolkit& tools, GameState& game)
    : Screen(tools), lblNewspaperName(NewLabel(this, QStringLiteral("lblNewspaperName"), SlanderNewspaperName)),
      linSlanderArticleLineUnderHeader(Rule(this, QStringLiteral("linSlanderArticleLineUnderHeader"))),
      lblSlanderTopic(NewLabel(this, QStringLiteral("lblSlanderTopic"))),
      linSlanderArticleLineUnderTopic(Rule(this, QStringLiteral("linSlanderArticleLineUnderTopic"))),
      lblTextLeftColumn(NewLabel(this, QStringLiteral("lblTextLeftColumn"), SlanderArticleText)),
      imgSlanderArticleNewspaperPicture(Named(NewPictureBox(this, Pictures::SlanderNewspaper, 1),
                                              QStringLiteral("imgSlanderArticleNewspaperPicture"))),
      cmdOk(Named(new QPushButton(QStringLiteral("&Ok"), this), QStringLiteral("cmdOk"))), m_game(game)
{
    SetWindowFrame(WindowFrame::Dialog);
    setWindowTitle(QStringLiteral("Slander Article"));
    SetWindowColors(*this, Newsprint, Ink);

    lblNewspaperName->setFont(SerifFont(26, true));
    lblNewspaperName->setAlignment(Qt::AlignCenter);
    lblNewspaperName->setFixedWidth(PageWidth);
    // The first topic's size applies until Form_Load sets the chosen topic's font.
    lblSlanderTopic->setFont(SerifFont(SlanderTopics[0].FontSize, true));
    lblSlanderTopic->setAlignment(Qt::AlignCenter);
    lblSlanderTopic->setWordWrap(true);
    // The headline has the same fixed width as the masthead, so it wraps within the page.
    lblSlanderTopic->setFixedWidth(PageWidth);
    lblTextLeftColumn->setFont(SerifFont(12));
    lblTextLeftColumn->setAlignment(Qt::AlignJustify | Qt::AlignTop);
    lblTextLeftColumn->setWordWrap(true);
    lblTextLeftColumn->setFixedWidth(ColumnWidth);
    cmdOk->setMinimumWidth(96);
    SetKeys(cmdOk, EscapeKey::Closes);
    connect(cmdOk, &QPushButton::clicked, this, [this] { close(); });

    auto* columns = new QHBoxLayout;
    columns->addWidget(lblTextLeftColumn, 0, Qt::AlignTop);
    columns->addStretch(1);
    columns->addWidget(imgSlanderArticleNewspaperPicture, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNewspaperName);
    layout->addWidget(linSlanderArticleLineUnderHeader);
    layout->addWidget(lblSlanderTopic);
    layout->addWidget(linSlanderArticleLineUnderTopic);
    layout->addLayout(columns);
    layout->addSpacing(4);
    layout->addLayout(CenteredRow(cmdOk));
    layout->setContentsMargins(20, 16, 20, 12);
    // The size is fixed to the layout's hint, so the height of the wrapped headline sets the
    // window's height.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmSlanderArticle::Form_Load()
{
    const SlanderTopic& topic = SlanderArticleLoad(m_game);
    lblSlanderTopic->setText(topic.Headline);
    lblSlanderTopic->setFont(SerifFont(topic.FontSize, true));
    // These are copied into members because the topic is chosen at load but its effect is applied
    // only at unload.
    m_DefectionOdds = topic.DefectionOdds;
    m_UnpopularityIncrease = topic.UnpopularityIncrease;
}

void frmSlanderArticle::Form_Unload(bool& /*Cancel*/)
{
    // This runs on any close. Cancel is never set, so the close and the damage always go through.
    SlanderArticleUnload(m_game, m_DefectionOdds, m_UnpopularityIncrease);
}
