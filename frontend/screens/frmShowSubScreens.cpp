/*
 * Builds the developer screen from the SubScreenButtons table. Each button takes its caption and
 * target screen from its table entry, found by its control name. It is enabled only when the
 * screen registry knows that target, and a click shows the target screen. LayOut then finds the
 * buttons again by object name and sets them in columns of eleven, in table order, with OK centred
 * beneath. The buttons must already exist as named children before LayOut searches for them, which
 * the constructor's order ensures.
 */
#include "frontend/screens/frmShowSubScreens.h"

#include "campaign/screens/ScreenLook.h"

#include "toolkit/Controls.h"
#include "toolkit/Toolkit.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {
// A column fills top to bottom before the next begins; the 22 entries make two columns of 11.
constexpr int ButtonRows = 11;
} // namespace

// Every member below goes through SubScreenButtonNamed, so each of these names must have an entry
// in SubScreenButtons; caption and target come from that entry, not from here.
frmShowSubScreens::frmShowSubScreens(Toolkit& tools)
    : Screen(tools), cmdBusted(SubScreenButtonNamed("cmdBusted")),
      cmdCandidateAlternation(SubScreenButtonNamed("cmdCandidateAlternation")),
      cmdCandidateComparison(SubScreenButtonNamed("cmdCandidateComparison")),
      cmdDemocratWinsDebate(SubScreenButtonNamed("cmdDemocratWinsDebate")),
      cmdDemocratWinsElection(SubScreenButtonNamed("cmdDemocratWinsElection")),
      cmdDiscreteOpportunity(SubScreenButtonNamed("cmdDiscreteOpportunity")),
      cmdElection(SubScreenButtonNamed("cmdElection")), cmdElectionNight(SubScreenButtonNamed("cmdElectionNight")),
      cmdGameOptions(SubScreenButtonNamed("cmdGameOptions")), cmdHospitalStay(SubScreenButtonNamed("cmdHospitalStay")),
      cmdLoadCampaign(SubScreenButtonNamed("cmdLoadCampaign")),
      cmdMustFundRaise(SubScreenButtonNamed("cmdMustFundRaise")),
      cmdNationalDebateOpportunity(SubScreenButtonNamed("cmdNationalDebateOpportunity")),
      cmdNeitherCandidateWinsElection(SubScreenButtonNamed("cmdNeitherCandidateWinsElection")),
      cmdPresidentElectCharts(SubScreenButtonNamed("cmdPresidentElectCharts")),
      cmdRepublicanWinsDebate(SubScreenButtonNamed("cmdRepublicanWinsDebate")),
      cmdRepublicanWinsElection(SubScreenButtonNamed("cmdRepublicanWinsElection")),
      cmdResearch(SubScreenButtonNamed("cmdResearch")), cmdSaveCampaign(SubScreenButtonNamed("cmdSaveCampaign")),
      cmdSelectResearchArea(SubScreenButtonNamed("cmdSelectResearchArea")),
      cmdSlanderArticle(SubScreenButtonNamed("cmdSlanderArticle")), cmdTravel(SubScreenButtonNamed("cmdTravel")),
      cmdOk(Named(new QPushButton(QStringLiteral("&Ok"), this), QStringLiteral("cmdOk")))
{
    setWindowTitle(QStringLiteral("Show Sub Screens"));
    SetWindowFrame(WindowFrame::Dialog);
    ScreenLook::UseGameLook(*this);
    LayOut();
    connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);
}

QPushButton* frmShowSubScreens::SubScreenButtonNamed(const char* name)
{
    // A linear search comparing control names with strcmp; a name absent from the table trips the
    // assertion in builds that keep Q_ASSERT_X.
    const auto* entry = std::find_if(SubScreenButtons.cbegin(), SubScreenButtons.cend(),
                                     [name](const SubScreenButton& b) { return std::strcmp(b.Button, name) == 0; });
    Q_ASSERT_X(entry != SubScreenButtons.cend(), "frmShowSubScreens", "button missing from SubScreenButtons");
    // The object name given here is what LayOut's findChild looks up later.
    auto* button = Named(new QPushButton(QString::fromLatin1(entry->Caption), this), QString::fromLatin1(name));
    const QString screen = QString::fromLatin1(entry->Screen);
    // Screens join the game by being registered; a button of a screen the game
    // does not have cannot be pressed.
    button->setEnabled(Tools().Screens().Names().contains(screen));
    // The screen name is captured by value, so each button's handler keeps its own target.
    connect(button, &QPushButton::clicked, this, [this, screen] { ShowSubScreen(screen); });
    return button;
}

void frmShowSubScreens::LayOut()
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    for (std::size_t i = 0; i < SubScreenButtons.size(); ++i) {
        // Placement follows table order, not the order of the members; findChild depends on the
        // object names set in SubScreenButtonNamed.
        auto* button = findChild<QPushButton*>(QString::fromLatin1(SubScreenButtons[i].Button));
        button->setMinimumHeight(28);
        // For example, index 13, cmdNeitherCandidateWinsElection, gives 13 % 11 = 2 and 13 / 11 =
        // 1, so it lands at row 2 of the second column.
        const int row = static_cast<int>(i) % ButtonRows;
        const int column = static_cast<int>(i) / ButtonRows;
        grid->addWidget(button, row, column);
    }

    SetKeys(cmdOk, EscapeKey::Closes);
    cmdOk->setMinimumSize(100, 28);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(14);
    layout->addLayout(grid);
    layout->addLayout(CenteredRow(cmdOk));
    // SetFixedSize makes the window take the layout's size hint, so the dialog cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmShowSubScreens::ShowSubScreen(const QString& screen)
{
    // Modeless even for the screens the game shows modally, and belonging to no
    // window, so this screen and the campaign screen stay usable beside them.
    // A screen already open is only brought forward.
    Tools().Screens().Show(screen, ScreenRegistry::Standing::Alone);
}
