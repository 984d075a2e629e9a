// The panels of the campaign screen, built once when the screen is made; the
// redraw fills them in.
#include "campaign/screens/CampaignScreenParts.h"
#include "campaign/screens/ScreenLook.h"
#include "campaign/screens/frmCampaign.h"
#include "model/PartyColors.h"
#include "model/StateFixedData.h"
#include "model/modStateColorFill.h"
#include "toolkit/Controls.h"
#include "toolkit/PictureBox.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace CampaignScreenParts;
using namespace ScreenLook;

namespace {

// Point size of the serif font given to the body of the state list in BuildSupportStatus.
constexpr int StateListPoints = 10;
// Four columns of thirteen keep the window low enough for a 768-pixel
// display with a taskbar.
constexpr int StateListRows = 13;
// Rounded-up division, so a part-filled last column still counts: with the 51 states, (51 + 12) /
// 13 = 4 columns, and the last column holds 51 - 39 = 12 names.
constexpr int StateListColumns = (StateCount + StateListRows - 1) / StateListRows;

// Indexed from Sunday at 0, the same index as lblDayOfWeekTitle and lblDayOfWeekAction.
const char* const DayTitles[7] = {"Sunday:", "Monday:", "Tuesday:", "Wednesday:", "Thursday:", "Friday:", "Saturday:"};

} // namespace

// Puts the eight action buttons in the Candidate Options frame and sets their tab chain. The
// ampersand in each caption marks its Alt-key letter. Research takes its second letter, "E",
// because "R" already belongs to Rest.
void frmCampaign::BuildCandidateOptions()
{
    fraCandidateOptions = Frame(this, QStringLiteral("fraCandidateOptions"), QStringLiteral("Candidate Options"));
    QWidget* body = FrameBody(fraCandidateOptions);
    cmdCampaign = Button(body, QStringLiteral("cmdCampaign"), QStringLiteral("&Campaign"));
    cmdTravel = Button(body, QStringLiteral("cmdTravel"), QStringLiteral("&Travel"));
    cmdFundRaise = Button(body, QStringLiteral("cmdFundRaise"), QStringLiteral("&Fund Raise"));
    cmdRest = Button(body, QStringLiteral("cmdRest"), QStringLiteral("&Rest"));
    cmdDebate = Button(body, QStringLiteral("cmdDebate"), QStringLiteral("&Debate"));
    cmdPublicService = Button(body, QStringLiteral("cmdPublicService"), QStringLiteral("&Public Service"));
    cmdResearch = Button(body, QStringLiteral("cmdResearch"), QStringLiteral("R&esearch"));
    cmdGameOptions = Button(body, QStringLiteral("cmdGameOptions"), QStringLiteral("&Game Options"));
    // Parented to the window rather than the frame body, kept out of the grid and hidden, so it
    // takes no place in the layout and is not in the tab chain.
    cmdShowSubScreens = Button(this, QStringLiteral("cmdShowSubScreens"), QStringLiteral("Show Sub Screens"));
    cmdShowSubScreens->hide();

    // Two columns of four; the tab order is the order of the actions.
    auto* grid = new QGridLayout(body);
    QPushButton* const inTabOrder[] = {cmdCampaign, cmdTravel,        cmdFundRaise, cmdRest,
                                       cmdDebate,   cmdPublicService, cmdResearch,  cmdGameOptions};
    // Row i / 2, column i % 2 fills left to right, then down. For example, Public Service at i = 5
    // lands in row 2, column 1. Each button is chained after the one before it, so Tab follows the
    // same order.
    for (int i = 0; i < 8; ++i) {
        grid->addWidget(inTabOrder[i], i / 2, i % 2);
        if (i > 0)
            setTabOrder(inTabOrder[i - 1], inTabOrder[i]);
    }
}

// Three rows of title, bar and percentage. The bar labels start with no text and carry only their
// party colour; the redraw writes the bars and the percentages.
void frmCampaign::BuildSupportComparison()
{
    fraStatePoliticalSupportComparison = Frame(this, QStringLiteral("fraStatePoliticalSupportComparison"),
                                               QStringLiteral("State Political Support Comparison"));
    QWidget* body = FrameBody(fraStatePoliticalSupportComparison);
    lblDemocraticPoliticalSupportComparisonTitle =
        Title(body, QStringLiteral("lblDemocraticPoliticalSupportComparisonTitle"), QStringLiteral("Democratic:"));
    lblRepublicanPoliticalSupportComparisonTitle =
        Title(body, QStringLiteral("lblRepublicanPoliticalSupportComparisonTitle"), QStringLiteral("Republican:"));
    lblUndecidedPoliticalSupportComparisonTitle =
        Title(body, QStringLiteral("lblUndecidedPoliticalSupportComparisonTitle"), QStringLiteral("Undecided:"));
    lblDemocraticPoliticalSupportComparisonGraph =
        MakeLabel(body, QStringLiteral("lblDemocraticPoliticalSupportComparisonGraph"), QString(), DemocraticFillColor);
    lblRepublicanPoliticalSupportComparisonGraph =
        MakeLabel(body, QStringLiteral("lblRepublicanPoliticalSupportComparisonGraph"), QString(), RepublicanFillColor);
    lblUndecidedPoliticalSupportComparisonGraph =
        MakeLabel(body, QStringLiteral("lblUndecidedPoliticalSupportComparisonGraph"), QString(), UndecidedLabelColor);
    lblDemocraticPoliticalSupportComparisonPercentage =
        Value(body, QStringLiteral("lblDemocraticPoliticalSupportComparisonPercentage"));
    lblRepublicanPoliticalSupportComparisonPercentage =
        Value(body, QStringLiteral("lblRepublicanPoliticalSupportComparisonPercentage"));
    lblUndecidedPoliticalSupportComparisonPercentage =
        Value(body, QStringLiteral("lblUndecidedPoliticalSupportComparisonPercentage"));

    auto* grid = new QGridLayout(body);
    QLabel* const rows[3][3] = {
        {lblDemocraticPoliticalSupportComparisonTitle, lblDemocraticPoliticalSupportComparisonGraph,
         lblDemocraticPoliticalSupportComparisonPercentage},
        {lblRepublicanPoliticalSupportComparisonTitle, lblRepublicanPoliticalSupportComparisonGraph,
         lblRepublicanPoliticalSupportComparisonPercentage},
        {lblUndecidedPoliticalSupportComparisonTitle, lblUndecidedPoliticalSupportComparisonGraph,
         lblUndecidedPoliticalSupportComparisonPercentage}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            grid->addWidget(rows[row][column], row, column);
    }
    // Room for a bar of all 51 states.
    const int fullBar = fontMetrics().horizontalAdvance(QString(StateCount, QLatin1Char('=')));
    grid->setColumnMinimumWidth(1, fullBar);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance(QStringLiteral("100%")));
}

// Both picture boxes get the same map, loaded once. Only the one in the frame is laid out,
// centred. picEmptyStateMap belongs to the window itself, is hidden, and is never added to a
// layout.
void frmCampaign::BuildSupportMap()
{
    fraStatePoliticalSupportMap =
        Frame(this, QStringLiteral("fraStatePoliticalSupportMap"), QStringLiteral("State Political Support Map"));
    auto* layout = new QVBoxLayout(fraStatePoliticalSupportMap);
    layout->setContentsMargins(8, 4, 8, 4);
    picStatePoliticalSupportMap =
        Named(new PictureBox(fraStatePoliticalSupportMap, 2), QStringLiteral("picStatePoliticalSupportMap"));
    layout->addWidget(picStatePoliticalSupportMap, 0, Qt::AlignCenter);
    picEmptyStateMap = Named(new PictureBox(this, 1), QStringLiteral("picEmptyStateMap"));
    picEmptyStateMap->hide();

    const QImage map = LoadStateMap();
    picEmptyStateMap->SetPicture(map);
    picStatePoliticalSupportMap->SetPicture(map);
}

// A three-column grid. Health has its value in column 1 and its description in column 2. Every
// other value spans columns 1 and 2, the divider spans all three, and the five issues take rows 4
// to 8.
void frmCampaign::BuildCandidateStatus()
{
    fraCandidateStatus = Frame(this, QStringLiteral("fraCandidateStatus"), QStringLiteral("Candidate Status"));
    QWidget* body = FrameBody(fraCandidateStatus);
    lblHealthTitle = Title(body, QStringLiteral("lblHealthTitle"), QStringLiteral("Health:"));
    lblHealthValue = Value(body, QStringLiteral("lblHealthValue"));
    lblHealthDescription = Value(body, QStringLiteral("lblHealthDescription"));
    lblTreasuryTitle = Title(body, QStringLiteral("lblTreasuryTitle"), QStringLiteral("Treasury:"));
    lblTreasury = Value(body, QStringLiteral("lblTreasury"));
    lblUnpopularityTitle = Title(body, QStringLiteral("lblUnpopularityTitle"), QStringLiteral("Unpopularity:"));
    lblUnpopularity = Value(body, QStringLiteral("lblUnpopularity"));
    linCandidateStatusDividingBorder = Named(new QFrame(body), QStringLiteral("linCandidateStatusDividingBorder"));
    linCandidateStatusDividingBorder->setFrameShape(QFrame::HLine);
    lblUnemploymentTitle = Title(body, QStringLiteral("lblUnemploymentTitle"), QStringLiteral("Unemployment:"));
    lblTaxesTitle = Title(body, QStringLiteral("lblTaxesTitle"), QStringLiteral("Taxes:"));
    lblNationalDebtTitle = Title(body, QStringLiteral("lblNationalDebtTitle"), QStringLiteral("National Debt:"));
    lblDrugWarTitle = Title(body, QStringLiteral("lblDrugWarTitle"), QStringLiteral("Drug War:"));
    lblEducationTitle = Title(body, QStringLiteral("lblEducationTitle"), QStringLiteral("Education:"));
    lblUnemployment = Value(body, QStringLiteral("lblUnemployment"));
    lblTaxes = Value(body, QStringLiteral("lblTaxes"));
    lblNationalDebt = Value(body, QStringLiteral("lblNationalDebt"));
    lblDrugWar = Value(body, QStringLiteral("lblDrugWar"));
    lblEducation = Value(body, QStringLiteral("lblEducation"));

    auto* grid = new QGridLayout(body);
    grid->addWidget(lblHealthTitle, 0, 0);
    grid->addWidget(lblHealthValue, 0, 1);
    grid->addWidget(lblHealthDescription, 0, 2);
    grid->addWidget(lblTreasuryTitle, 1, 0);
    grid->addWidget(lblTreasury, 1, 1, 1, 2);
    grid->addWidget(lblUnpopularityTitle, 2, 0);
    grid->addWidget(lblUnpopularity, 2, 1, 1, 2);
    grid->addWidget(linCandidateStatusDividingBorder, 3, 0, 1, 3);
    QLabel* const issues[5][2] = {{lblUnemploymentTitle, lblUnemployment},
                                  {lblTaxesTitle, lblTaxes},
                                  {lblNationalDebtTitle, lblNationalDebt},
                                  {lblDrugWarTitle, lblDrugWar},
                                  {lblEducationTitle, lblEducation}};
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(issues[i][0], 4 + i, 0);
        grid->addWidget(issues[i][1], 4 + i, 1, 1, 2);
    }
    // Spare width goes to the last column, so values stay against their titles instead of
    // spreading out.
    grid->setColumnStretch(2, 1);
}

// Rows 0 to 6 hold the seven days, title beside action. Row 7 holds the line giving the day and
// the week.
void frmCampaign::BuildWeeklyJournal()
{
    fraWeeklyJournal = Frame(this, QStringLiteral("fraWeeklyJournal"), QStringLiteral("Weekly Journal"));
    QWidget* body = FrameBody(fraWeeklyJournal);
    auto* grid = new QGridLayout(body);
    for (int day = 0; day < 7; ++day) {
        lblDayOfWeekTitle[day] = Title(body, Indexed("lblDayOfWeekTitle", day), QString::fromLatin1(DayTitles[day]));
        // Replaced before the screen is first seen: cleared at a campaign's
        // start, written by a load.
        lblDayOfWeekAction[day] =
            MakeLabel(body, Indexed("lblDayOfWeekAction", day), QStringLiteral("Day Action"), ValueText);
        grid->addWidget(lblDayOfWeekTitle[day], day, 0);
        grid->addWidget(lblDayOfWeekAction[day], day, 1);
    }
    // The action column is held at least as wide as "Public Good" plus two spaces, in the window's
    // font, so the grid keeps that width whatever text a day holds.
    grid->setColumnMinimumWidth(1, fontMetrics().horizontalAdvance(QStringLiteral("Public Good  ")));

    lblDayTitle = Title(body, QStringLiteral("lblDayTitle"), QStringLiteral("Day:"));
    lblDayOfWeek = MakeLabel(body, QStringLiteral("lblDayOfWeek"), QStringLiteral("Day Of Week"), FrameTitle);
    lblWeekTitle = Title(body, QStringLiteral("lblWeekTitle"), QStringLiteral("Week:"));
    lblWeekNumber = Value(body, QStringLiteral("lblWeekNumber"));
    lblOfTitle = Title(body, QStringLiteral("lblOfTitle"), QStringLiteral("of"));
    lblTotalWeeks = Value(body, QStringLiteral("lblTotalWeeks"));
    // The stretch pushes "Week: n of m" to the right edge while "Day:" stays at the left. The row
    // spans both grid columns.
    auto* when = new QHBoxLayout;
    for (QLabel* label : {lblDayTitle, lblDayOfWeek})
        when->addWidget(label);
    when->addStretch(1);
    for (QLabel* label : {lblWeekTitle, lblWeekNumber, lblOfTitle, lblTotalWeeks})
        when->addWidget(label);
    grid->addLayout(when, 7, 0, 1, 2);
    // Row 7 keeps at least 28 pixels, whatever height its labels ask for.
    grid->setRowMinimumHeight(7, 28);
}

// Columns 0 and 1 are the Democratic block and columns 3 and 4 the Republican block, split by a
// 24-pixel empty column 2. Each party title spans its two columns.
void frmCampaign::BuildPollResults()
{
    fraCurrentPollResults =
        Frame(this, QStringLiteral("fraCurrentPollResults"), QStringLiteral("Current Poll Results"));
    QWidget* body = FrameBody(fraCurrentPollResults);
    lblDemocraticPollTitle =
        MakeLabel(body, QStringLiteral("lblDemocraticPollTitle"), QStringLiteral("Democratic"), DemocraticLabelColor);
    lblRepublicanPollTitle =
        MakeLabel(body, QStringLiteral("lblRepublicanPollTitle"), QStringLiteral("Republican"), RepublicanLabelColor);
    lblDemocraticElectoralVotesTitle =
        Title(body, QStringLiteral("lblDemocraticElectoralVotesTitle"), QStringLiteral("Electoral Votes:"));
    lblRepublicanElectoralVotesTitle =
        Title(body, QStringLiteral("lblRepublicanElectoralVotesTitle"), QStringLiteral("Electoral Votes:"));
    lblDemocraticPopularVotesTitle =
        Title(body, QStringLiteral("lblDemocraticPopularVotesTitle"), QStringLiteral("Popular Votes:"));
    lblRepublicanPopularVotesTitle =
        Title(body, QStringLiteral("lblRepublicanPopularVotesTitle"), QStringLiteral("Popular Votes:"));
    lblDemocraticElectoralVotes = Value(body, QStringLiteral("lblDemocraticElectoralVotes"));
    lblRepublicanElectoralVotes = Value(body, QStringLiteral("lblRepublicanElectoralVotes"));
    lblDemocraticPopularVotes = Value(body, QStringLiteral("lblDemocraticPopularVotes"));
    lblRepublicanPopularVotes = Value(body, QStringLiteral("lblRepublicanPopularVotes"));
    // Right alignment keeps the digits of the two rows lined up as the counts change.
    for (QLabel* votes : {lblDemocraticElectoralVotes, lblRepublicanElectoralVotes, lblDemocraticPopularVotes,
                          lblRepublicanPopularVotes})
        votes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // A column per party.
    auto* grid = new QGridLayout(body);
    grid->addWidget(lblDemocraticPollTitle, 0, 0, 1, 2);
    grid->addWidget(lblDemocraticElectoralVotesTitle, 1, 0);
    grid->addWidget(lblDemocraticElectoralVotes, 1, 1);
    grid->addWidget(lblDemocraticPopularVotesTitle, 2, 0);
    grid->addWidget(lblDemocraticPopularVotes, 2, 1);
    grid->setColumnMinimumWidth(2, 24);
    grid->addWidget(lblRepublicanPollTitle, 0, 3, 1, 2);
    grid->addWidget(lblRepublicanElectoralVotesTitle, 1, 3);
    grid->addWidget(lblRepublicanElectoralVotes, 1, 4);
    grid->addWidget(lblRepublicanPopularVotesTitle, 2, 3);
    grid->addWidget(lblRepublicanPopularVotes, 2, 4);
    // Both vote columns are held at least as wide as "88,888,888" in the window's font, so both
    // blocks have the same width.
    const int votesWidth = fontMetrics().horizontalAdvance(QStringLiteral("88,888,888"));
    grid->setColumnMinimumWidth(1, votesWidth);
    grid->setColumnMinimumWidth(4, votesWidth);
}

// Lays out a marker label and a name label for each state on an inner widget that carries the
// smaller serif font. Vertical spacing is zero, so the thirteen rows sit tight.
void frmCampaign::BuildSupportStatus()
{
    fraStatePoliticalSupportStatus =
        Frame(this, QStringLiteral("fraStatePoliticalSupportStatus"), QStringLiteral("State Political Support Status"));
    auto* layout = new QVBoxLayout(fraStatePoliticalSupportStatus);
    layout->setContentsMargins(8, 4, 8, 4);
    auto* body = new QWidget(fraStatePoliticalSupportStatus);
    body->setFont(SerifFont(StateListPoints));
    layout->addWidget(body);
    auto* grid = new QGridLayout(body);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(4);
    // In state order down each column.
    for (int i = 0; i < StateCount; ++i) {
        // State i takes row i % 13 and the column pair starting at 2 * (i / 13). For example, i =
        // 14 lands in row 1, columns 2 and 3, and i = 50 lands in row 11, columns 6 and 7.
        const int row = i % StateListRows;
        const int column = 2 * (i / StateListRows);
        lblCandidatesLocation[i] =
            MakeLabel(body, Indexed("lblCandidatesLocation", i), QStringLiteral(">"), FrameTitle);
        // Fixed at the width of ">" plus 4 pixels, measured with the window's font metrics, so the
        // marker column never takes spare width.
        lblCandidatesLocation[i]->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral(">")) + 4);
        // trimmed() drops leading and trailing whitespace from the table's name. Every name starts
        // in the undecided colour.
        lblStateTitle[i] = MakeLabel(body, Indexed("lblStateTitle", i),
                                     QString::fromLatin1(StateFixedTable[static_cast<std::size_t>(i)].name).trimmed(),
                                     UndecidedLabelColor);
        grid->addWidget(lblCandidatesLocation[i], row, column);
        grid->addWidget(lblStateTitle[i], row, column + 1);
    }
    // Only the name columns (1, 3, 5, 7 for four columns) share the spare width; the marker
    // columns keep their fixed width.
    for (int column = 1; column < 2 * StateListColumns; column += 2)
        grid->setColumnStretch(column, 1);
}
