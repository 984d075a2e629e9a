/*
 * Builds and fills a read-only table that sets the two candidates side by side. The constructor
 * calls BuildTable once. BuildTable creates every label and stores each one through the member
 * addresses held in a Row list, so the named fields exist before anything reads them.
 * FillFromCandidates asks ComputeCandidateComparison for a fresh view of the game, then writes its
 * thirteen values for each candidate into the matching labels. Both Form_Load and AboutToShow call
 * FillFromCandidates. A row added to the table must also be added to both label lists and to the
 * text list in FillFromCandidates.
 */
#include "campaign/screens/frmCandidateComparison.h"

#include "assets/Pictures.h"
#include "campaign/CandidateComparisonView.h"
#include "campaign/GameState.h"
#include "campaign/screens/CampaignScreenParts.h"
#include "campaign/screens/ScreenLook.h"
#include "toolkit/Controls.h"
#include "toolkit/PictureBox.h"
#include "toolkit/ScreenPicture.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

using namespace CampaignScreenParts;
using namespace ScreenLook;

namespace {

// The table's columns: a margin inside the blocks' borders on either side of
// the row titles and the two candidates.
constexpr int LeftMargin = 0, TitleColumn = 1, DemocraticColumn = 2, RepublicanColumn = 3, RightMargin = 4;
// The count of column constants above. A block's border spans all of them, so it encloses both
// margin columns as well as the titles and values.
constexpr int Columns = 5;
// Halved and added to 2. The first and last rows of a block get 8/2+2 = 6 pixels of inner margin,
// against 1 pixel for rows in between.
constexpr int BlockPadding = 8;

// One table row, holding the addresses of three member fields. With these, a single loop can
// create the labels and store each one in its named member.
struct Row {
    QLabel** Title;
    QLabel** Democratic;
    QLabel** Republican;
    const char* Name;    // "Name": lblName, lblDemocraticName, lblRepublicanName
    const char* Caption; // the row title's caption
};

} // namespace

// Builds the table once. Its value labels stay empty until Form_Load or AboutToShow fills them.
frmCandidateComparison::frmCandidateComparison(Toolkit& tools, GameState& game) : Screen(tools), m_game(game)
{
    setWindowTitle(QStringLiteral("Candidate Comparison"));
    SetWindowFrame(WindowFrame::Dialog);
    UseGameLook(*this, TextPoints);
    // Must run before any fill, because FillFromCandidates dereferences the labels this creates.
    BuildTable();
}

// Row 0 holds the headings and row 1 the pictures. Each block then takes a 6-pixel spacer row,
// followed by one grid row per table row. For example, the first block uses spacer row 2 and rows
// 3 and 4, and the second block uses spacer row 5 and row 6.
void frmCandidateComparison::BuildTable()
{
    // Grouped into bordered blocks, top to bottom.
    const std::vector<std::vector<Row>> blocks{
        {{&lblName, &lblDemocraticName, &lblRepublicanName, "Name", "Name"},
         {&lblPoliticalParty, &lblDemocraticPoliticalParty, &lblRepublicanPoliticalParty, "PoliticalParty",
          "Political Party"}},
        {{&lblLocation, &lblDemocraticLocation, &lblRepublicanLocation, "Location", "Location"}},
        {{&lblElectoralVotes, &lblDemocraticElectoralVotes, &lblRepublicanElectoralVotes, "ElectoralVotes",
          "Electoral Votes"},
         {&lblPopularVotes, &lblDemocraticPopularVotes, &lblRepublicanPopularVotes, "PopularVotes", "Popular Votes"},
         {&lblSupportingStates, &lblDemocraticSupportingStates, &lblRepublicanSupportingStates, "SupportingStates",
          "Supporting States"}},
        {{&lblUnpopularity, &lblDemocraticUnpopularity, &lblRepublicanUnpopularity, "Unpopularity", "Unpopularity"}},
        {{&lblUnemployment, &lblDemocraticUnemployment, &lblRepublicanUnemployment, "Unemployment", "Unemployment"},
         {&lblTaxes, &lblDemocraticTaxes, &lblRepublicanTaxes, "Taxes", "Taxes"},
         {&lblNationalDebt, &lblDemocraticNationalDebt, &lblRepublicanNationalDebt, "NationalDebt", "National Debt"},
         {&lblDrugWar, &lblDemocraticDrugWar, &lblRepublicanDrugWar, "DrugWar", "Drug War"},
         {&lblEducation, &lblDemocraticEducation, &lblRepublicanEducation, "Education", "Education"}},
        {{&lblTotalCampaigns, &lblDemocraticTotalCampaigns, &lblRepublicanTotalCampaigns, "TotalCampaigns",
          "Total Campaigns"}},
    };

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    // Zero vertical spacing keeps the rows inside one border packed together. The gaps between
    // blocks come only from the spacer rows.
    grid->setVerticalSpacing(0);
    // The margin columns hold no widget except the spanning border, so they need no width of their
    // own.
    grid->setColumnMinimumWidth(LeftMargin, 0);
    grid->setColumnMinimumWidth(RightMargin, 0);

    lblAttributes = MakeLabel(this, QStringLiteral("lblAttributes"), QStringLiteral("Attributes"), FrameTitle);
    lblCandidates = MakeLabel(this, QStringLiteral("lblCandidates"), QStringLiteral("Candidates"), FrameTitle);
    // Both headings use a bold serif font one point larger than the table text.
    for (QLabel* heading : {lblAttributes, lblCandidates})
        heading->setFont(SerifFont(TextPoints + 1, true));
    lblCandidates->setAlignment(Qt::AlignCenter);
    picDemocraticCandidate =
        Named(NewPictureBox(this, Pictures::DemocraticCandidate, 1), QStringLiteral("picDemocraticCandidate"));
    picRepublicanCandidate =
        Named(NewPictureBox(this, Pictures::RepublicanCandidate, 1), QStringLiteral("picRepublicanCandidate"));
    grid->addWidget(lblAttributes, 0, TitleColumn, Qt::AlignBottom);
    // Spans both candidate columns, so the centred heading sits over the pair of pictures.
    grid->addWidget(lblCandidates, 0, DemocraticColumn, 1, 2);
    grid->addWidget(picDemocraticCandidate, 1, DemocraticColumn, Qt::AlignCenter);
    grid->addWidget(picRepublicanCandidate, 1, RepublicanColumn, Qt::AlignCenter);

    // The first block starts below the heading row and the picture row.
    int row = 2;
    for (const std::vector<Row>& block : blocks) {
        // Adds a spacer row before every block, the first one included, and moves the counter to
        // the block's first table row.
        grid->setRowMinimumHeight(row++, 6);
        // The border first, so the labels made after it lie above it.
        auto* border = new QFrame(this);
        border->setFrameShape(QFrame::Box);
        border->setFrameShadow(QFrame::Plain);
        QPalette palette = border->palette();
        palette.setColor(QPalette::WindowText, FixedText);
        border->setPalette(palette);
        // Covers exactly block.size() rows starting at the current row, and every column, so the
        // border wraps this block's rows only.
        grid->addWidget(border, row, LeftMargin, static_cast<int>(block.size()), Columns);

        for (std::size_t i = 0; i < block.size(); ++i) {
            const Row& r = block[i];
            // The names and captions in the Row list are plain ASCII literals.
            const QString name = QLatin1String(r.Name);
            *r.Title = MakeLabel(this, QStringLiteral("lbl") + name, QLatin1String(r.Caption), RowTitleColor);
            *r.Democratic = MakeLabel(this, QStringLiteral("lblDemocratic") + name, QString(), DemocraticValueColor);
            *r.Republican = MakeLabel(this, QStringLiteral("lblRepublican") + name, QString(), RepublicanValueColor);
            // Breathing room inside the border above the first row and below
            // the last.
            const int top = i == 0 ? BlockPadding / 2 + 2 : 1;
            // In a one-row block both tests hold, so its single row gets 6 pixels on each side.
            // Rows in the middle of a block get 1 pixel.
            const int bottom = i + 1 == block.size() ? BlockPadding / 2 + 2 : 1;
            for (QLabel* label : {*r.Title, *r.Democratic, *r.Republican}) {
                // A name is shown letter for letter, never as markup.
                label->setTextFormat(Qt::PlainText);
                // All three labels of a row take the same margins, so the title and both values
                // stay level.
                label->setContentsMargins(0, top, 0, bottom);
            }
            grid->addWidget(*r.Title, row, TitleColumn);
            grid->addWidget(*r.Democratic, row, DemocraticColumn);
            grid->addWidget(*r.Republican, row, RepublicanColumn);
            ++row;
        }
    }
    // Equal candidate columns, wide enough for a long name.
    const int valueWidth = fontMetrics().horizontalAdvance(QStringLiteral("Gov. Your Name Here  "));
    // Both candidate columns share one minimum width, measured with the window's font.
    grid->setColumnMinimumWidth(DemocraticColumn, valueWidth);
    grid->setColumnMinimumWidth(RepublicanColumn, valueWidth);
    // Equal stretch splits any extra width evenly between the two candidates.
    grid->setColumnStretch(DemocraticColumn, 1);
    grid->setColumnStretch(RepublicanColumn, 1);

    cmdOk = Button(this, QStringLiteral("cmdOk"), QStringLiteral("&Ok"));
    cmdOk->setMinimumWidth(100);
    SetKeys(cmdOk, EscapeKey::Closes);
    // A click closes the window; SetKeys above also binds Escape to this button.
    connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);

    auto* screen = new QVBoxLayout(this);
    screen->setContentsMargins(14, 10, 14, 12);
    screen->addLayout(grid);
    screen->addSpacing(10);
    screen->addLayout(CenteredRow(cmdOk));
    // The window takes its layout's preferred size and cannot be resized.
    screen->setSizeConstraint(QLayout::SetFixedSize);
}

void frmCandidateComparison::Form_Load()
{
    // Refills on load, as AboutToShow does on each later request to show the window.
    FillFromCandidates();
}

void frmCandidateComparison::AboutToShow()
{
    FillFromCandidates();
}

void frmCandidateComparison::FillFromCandidates()
{
    // Computed anew on every call, so the labels show the game as it stands at this moment.
    const CandidateComparisonView v = ComputeCandidateComparison(m_game);
    // Pairs one candidate's values with that candidate's labels. Values refers into v, which lives
    // until the function returns.
    const struct {
        const CandidateComparisonColumn& Values;
        // Thirteen labels, in the same order as the texts built below. The two lists are matched
        // by index.
        QLabel* const Labels[13];
    } columns[] = {
        {v.Democratic,
         {lblDemocraticName, lblDemocraticPoliticalParty, lblDemocraticLocation, lblDemocraticElectoralVotes,
          lblDemocraticPopularVotes, lblDemocraticSupportingStates, lblDemocraticUnpopularity,
          lblDemocraticUnemployment, lblDemocraticTaxes, lblDemocraticNationalDebt, lblDemocraticDrugWar,
          lblDemocraticEducation, lblDemocraticTotalCampaigns}},
        {v.Republican,
         {lblRepublicanName, lblRepublicanPoliticalParty, lblRepublicanLocation, lblRepublicanElectoralVotes,
          lblRepublicanPopularVotes, lblRepublicanSupportingStates, lblRepublicanUnpopularity,
          lblRepublicanUnemployment, lblRepublicanTaxes, lblRepublicanNationalDebt, lblRepublicanDrugWar,
          lblRepublicanEducation, lblRepublicanTotalCampaigns}},
    };
    for (const auto& column : columns) {
        const CandidateComparisonColumn& c = column.Values;
        // This order must match the Labels order in both entries of columns.
        const QString texts[13] = {c.Name,          c.PoliticalParty,   c.Location,     c.ElectoralVotes,
                                   c.PopularVotes,  c.SupportingStates, c.Unpopularity, c.Unemployment,
                                   c.Taxes,         c.NationalDebt,     c.DrugWar,      c.Education,
                                   c.TotalCampaigns};
        // The same index picks both a value and its label.
        for (int i = 0; i < 13; ++i)
            column.Labels[i]->setText(texts[i]);
    }
}
