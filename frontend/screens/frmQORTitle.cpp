/*
 * Draws the title screen over a two-frame flag. paintEvent paints the first frame and the second
 * frame's lower strip as the window background, and a timer shows and hides a picture box holding
 * the second frame on top, so the flag waves. From the menu the player picks a length from
 * CampaignLengths and goes on to the candidate status screen, the load dialog or the charts. Each
 * of those paths sets m_SkipQuitQuestion before closing, so only Quit or the close box reach the
 * quit question in Form_QueryUnload.
 */
#include "frontend/screens/frmQORTitle.h"

#include "assets/Pictures.h"
#include "campaign/GameState.h"
#include "campaign/screens/frmCampaign.h"
#include "campaign/screens/frmCandidateStatus.h"
#include "frontend/CampaignLength.h"
#include "frontend/screens/frmLoadCampaign.h"
#include "frontend/screens/frmPresidentElectCharts.h"
#include "toolkit/Controls.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/ProgramVersion.h"
#include "toolkit/ScreenPicture.h"
#include "toolkit/ScreenTimer.h"
#include "toolkit/Toolkit.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int FlagTickMs = 200;

// The rows of a picture from `top` down.
QImage FootOf(const QImage& picture, int top)
{
    // Cutting past the bottom gives an empty image: a 300-row picture cut at 240 keeps rows 240 to
    // 299, and cut at 320 it keeps none.
    return picture.copy(0, top, picture.width(), std::max(0, picture.height() - top));
}
// Spaces between the three parts of the credits line.
const QString TenBlanks(10, QLatin1Char(' '));

constexpr QRgb HeadingColor = qRgb(255, 255, 192);
constexpr QRgb CreditsColor = qRgb(230, 230, 240);
constexpr QRgb CreditsBackground = qRgb(0, 0, 64);

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = Named(new QPushButton(caption, parent), name);
    button->setMinimumHeight(34);
    return button;
}

void SetTextColor(QWidget* widget, QRgb color)
{
    // Changes only the text role of the widget's own palette and leaves its other colours as they
    // are.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(color));
    widget->setPalette(palette);
}

} // namespace

// m_flagFoot is cut from the second frame at the height of m_flagPicture. This works because
// m_flagPicture is declared, and so built, before m_flagFoot.
frmQORTitle::frmQORTitle(Toolkit& tools, GameState& game)
    : Screen(tools),
      imgAlternateFlagImage(Named(NewPictureBox(this, Pictures::TitleFlagFrame2, 1), "imgAlternateFlagImage")),
      tmrFlag(new ScreenTimer(*this, FlagTickMs, true)),
      lblSelectLengthOfCampaign(
          NewLabel(this, QStringLiteral("lblSelectLengthOfCampaign"), QStringLiteral("Select Length of Campaign"))),
      lstCampaignLength(Named(new QListWidget(this), "lstCampaignLength")),
      cmdBeginCampaign(NewButton(this, "cmdBeginCampaign", QStringLiteral("&Begin Campaign"))),
      cmdLoadCampaign(NewButton(this, "cmdLoadCampaign", QStringLiteral("&Load Campaign"))),
      cmdPresidentElectChart(NewButton(this, "cmdPresidentElectChart", QStringLiteral("&President Elect Chart"))),
      cmdQuit(NewButton(this, "cmdQuit", QStringLiteral("&Quit QOR"))),
      picCredits(Named(new QFrame(this), "picCredits")), lblCredits(NewLabel(picCredits, QStringLiteral("lblCredits"))),
      m_game(game), m_flagPicture(QString::fromLatin1(Pictures::TitleFlagFrame1)),
      m_flagFoot(FootOf(QImage(QString::fromLatin1(Pictures::TitleFlagFrame2)), m_flagPicture.height()))
{
    setWindowTitle(QStringLiteral("QOR   The Ballotrix Game"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(Pictures::BackdropNavy));
    setPalette(palette);

    // Items are added in CampaignLengths order, so a list row is also an index into
    // CampaignLengths.
    for (const CampaignLengthItem& length : CampaignLengths)
        lstCampaignLength->addItem(QLatin1String(length.Item));
    LayOut();

    connect(tmrFlag, &QTimer::timeout, this, [this] { tmrFlag_Timer(); });
    connect(cmdBeginCampaign, &QPushButton::clicked, this, [this] { cmdBeginCampaign_Click(); });
    connect(cmdLoadCampaign, &QPushButton::clicked, this, [this] { cmdLoadCampaign_Click(); });
    connect(cmdPresidentElectChart, &QPushButton::clicked, this, [this] { cmdPresidentElectChart_Click(); });
    connect(cmdQuit, &QPushButton::clicked, this, &QWidget::close);
}

void frmQORTitle::LayOut()
{
    // The flag keeps its place while its second frame is hidden: the window
    // picture shows through there.
    QSizePolicy keepPlace = imgAlternateFlagImage->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    imgAlternateFlagImage->setSizePolicy(keepPlace);

    QFont heading = SerifFont(15, true);
    lblSelectLengthOfCampaign->setFont(heading);
    SetTextColor(lblSelectLengthOfCampaign, HeadingColor);
    lstCampaignLength->setFont(QFont(QStringLiteral("Liberation Sans"), 11));
    // Just tall enough for every length: for example, rows of 20 pixels, six lengths and a 1-pixel
    // frame give 120 + 2 + 4 = 126.
    lstCampaignLength->setFixedHeight(lstCampaignLength->sizeHintForRow(0) * CampaignLengths.size() +
                                      2 * lstCampaignLength->frameWidth() + 4);

    auto* menu = new QVBoxLayout;
    menu->setContentsMargins(24, 28, 24, 24);
    menu->setSpacing(10);
    menu->addWidget(lblSelectLengthOfCampaign);
    menu->addWidget(lstCampaignLength);
    menu->addWidget(cmdBeginCampaign);
    menu->addStretch(1);
    menu->addWidget(cmdLoadCampaign);
    menu->addWidget(cmdPresidentElectChart);
    menu->addSpacing(18);
    menu->addWidget(cmdQuit);

    picCredits->setAutoFillBackground(true);
    QPalette credits = picCredits->palette();
    credits.setColor(QPalette::Window, QColor(CreditsBackground));
    picCredits->setPalette(credits);
    SetTextColor(lblCredits, CreditsColor);
    lblCredits->setFont(QFont(QStringLiteral("Liberation Sans"), 10));
    lblCredits->setAlignment(Qt::AlignCenter);
    auto* creditsLayout = new QVBoxLayout(picCredits);
    creditsLayout->setContentsMargins(8, 6, 8, 6);
    creditsLayout->addWidget(lblCredits);

    auto* window = new QGridLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    // The picture box sits at the top-left corner, where paintEvent draws the first frame, so
    // showing it draws the second frame over the first.
    window->addWidget(imgAlternateFlagImage, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    window->addLayout(menu, 0, 1);
    window->addWidget(picCredits, 1, 0, 1, 2);
    window->setSizeConstraint(QLayout::SetFixedSize);
}

void frmQORTitle::Form_Load()
{
    // The title also opens beside a running campaign (a chart opened from the
    // developer screen, then closed): that campaign goes on, and a load must
    // still ask before it replaces it.
    if (!Tools().Screens().IsLoaded<frmCampaign>())
        m_game.CampaignInProgress = false;
    // Reset on each load, so leaving for another screen earlier does not spare a later close the
    // quit question.
    m_SkipQuitQuestion = false;
    m_AlternateFlagShown = true;
    lstCampaignLength->setCurrentRow(PartialCampaignIndex);
    const VersionInfo version = ProgramVersion();
    lblCredits->setText(version.CompanyName + TenBlanks + VersionLine(version) + TenBlanks + version.LegalCopyright);
}

void frmQORTitle::tmrFlag_Timer()
{
    // At 200 ms a tick, the second frame is shown and hidden in turn, one full wave every 400 ms.
    m_AlternateFlagShown = !m_AlternateFlagShown;
    imgAlternateFlagImage->setVisible(m_AlternateFlagShown);
}

void frmQORTitle::cmdBeginCampaign_Click()
{
    // The selected item, not the current one: a Ctrl+click can leave an item
    // current with nothing selected.
    const QList<QListWidgetItem*> selected = lstCampaignLength->selectedItems();
    // With no row selected, -1 is passed.
    StoreCampaignLength(m_game.Clock, selected.isEmpty() ? -1 : lstCampaignLength->row(selected.first()));
    Tools().Screens().Show<frmCandidateStatus>();
    // Set before close, because the quit check in Form_QueryUnload reads it.
    m_SkipQuitQuestion = true;
    close();
}

void frmQORTitle::cmdLoadCampaign_Click()
{
    Tools().Screens().ShowModal<frmLoadCampaign>();
    // Cancelled, or a question of the dialog refused: the title stays as it was.
    if (!m_game.CampaignLoaded)
        return;
    // Only a load that set CampaignLoaded gets here; the campaign screen is shown and the title
    // closes without asking.
    m_SkipQuitQuestion = true;
    Tools().Screens().Show<frmCampaign>();
    close();
}

void frmQORTitle::cmdPresidentElectChart_Click()
{
    Tools().Screens().Show<frmPresidentElectCharts>();
    // The charts screen shows the title again when it closes.
    m_SkipQuitQuestion = true;
    close();
}

void frmQORTitle::Form_QueryUnload(bool& Cancel)
{
    // When the question is skipped, Cancel is left as it came. Otherwise a No sets it and the
    // title stays open. The Quit button ends up here too, since it only calls close.
    if (!m_SkipQuitQuestion)
        Cancel = !QuitQuestion(Tools().Answerer(), this);
}

void frmQORTitle::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // The first frame fills the top, and the foot is drawn right under its bottom edge.
    painter.drawImage(0, 0, m_flagPicture);
    painter.drawImage(0, m_flagPicture.height(), m_flagFoot);
}
