/*
 * Shows one President-Elect chart at a time beside the six campaign-length options. The options
 * are ordered like PresidentElectChartKinds, so one index picks both the option and its kind. Each
 * change of option rereads the selected chart's file through DisplayPresidentElectChart and
 * retitles the chart. A reason why a file could not be read is kept in m_unreadable and told later
 * from the event loop, once. Closing the screen shows the title screen.
 */
#include "frontend/screens/frmPresidentElectCharts.h"
#include "campaign/screens/ScreenLook.h"

#include "frontend/modPresidentElectChart.h"
#include "frontend/screens/frmQORTitle.h"
#include "toolkit/ControlEvents.h"
#include "toolkit/Controls.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Toolkit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace {

QRadioButton* NewOption(QWidget* parent, const char* name, const QString& text)
{
    return Named(new QRadioButton(text, parent), name);
}

} // namespace

frmPresidentElectCharts::frmPresidentElectCharts(Toolkit& tools)
    : Screen(tools),
      optSampleCampaigns(NewOption(this, "optSampleCampaigns", QStringLiteral("&Sample Campaigns (4 Weeks)"))),
      optTestCampaigns(NewOption(this, "optTestCampaigns", QStringLiteral("&Test Campaigns (9 Weeks)"))),
      optPartialCampaigns(NewOption(this, "optPartialCampaigns", QStringLiteral("&Partial Campaigns (18 Weeks)"))),
      optSemiCampaigns(NewOption(this, "optSemiCampaigns", QStringLiteral("S&emi-Campaigns (36 Weeks)"))),
      optFullLengthCampaigns(
          NewOption(this, "optFullLengthCampaigns", QStringLiteral("&Full-Length Campaigns (72 Weeks)"))),
      optTournamentCampaigns(
          NewOption(this, "optTournamentCampaigns", QStringLiteral("T&ournament Campaigns (250 Weeks)"))),
      lblPresidentElectChartTypeTitle(NewLabel(this, "lblPresidentElectChartTypeTitle")),
      lblRankingTitle(NewLabel(this, "lblRankingTitle", QStringLiteral("Ranking"))),
      lblCandidatesNameTitle(NewLabel(this, "lblCandidatesNameTitle", QStringLiteral("Candidate's Name"))),
      lblPoliticalPartyTitle(NewLabel(this, "lblPoliticalPartyTitle", QStringLiteral("Political Party"))),
      lblElectoralElectoralVotesTitle(
          NewLabel(this, "lblElectoralElectoralVotesTitle", QStringLiteral("Electoral Votes"))),
      lblPopularVotesTitle(NewLabel(this, "lblPopularVotesTitle", QStringLiteral("Popular Votes"))),
      lblStatesCarriedTitle(NewLabel(this, "lblStatesCarriedTitle", QStringLiteral("States Carried"))),
      Line1(Named(new QFrame(this), "Line1")),
      cmdOk(Named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk")), m_options{optSampleCampaigns,
                                                                                     optTestCampaigns,
                                                                                     optPartialCampaigns,
                                                                                     optSemiCampaigns,
                                                                                     optFullLengthCampaigns,
                                                                                     optTournamentCampaigns}
{
    setWindowTitle(QStringLiteral("President-Elect Chart"));
    ScreenLook::UseGameLook(*this);
    for (int row = 0; row < ShownChartEntries; ++row) {
        lblRanking[row] = NewLabel(this, Indexed("lblRanking", row));
        lblCandidatesName[row] = NewLabel(this, Indexed("lblCandidatesName", row));
        lblPoliticalParty[row] = NewLabel(this, Indexed("lblPoliticalParty", row));
        lblElectoralVotes[row] = NewLabel(this, Indexed("lblElectoralVotes", row));
        lblPopularVotes[row] = NewLabel(this, Indexed("lblPopularVotes", row));
        lblStatesCarried[row] = NewLabel(this, Indexed("lblStatesCarried", row));
    }
    // Checked before OnChange is connected, so nothing is read while the screen is built;
    // Form_Load does the first read.
    optFullLengthCampaigns->setChecked(true);
    LayOut();

    for (std::size_t i = 0; i < m_options.size(); ++i) {
        // Each handler captures its own index i, so the title it sets is the one of that option's
        // kind.
        OnChange(m_options[i], [this, i] {
            DisplayPresidentElectChart();
            lblPresidentElectChartTypeTitle->setText(QLatin1String(PresidentElectChartKinds[i].Title));
        });
    }
    // Ok only closes; Form_Unload then leads on to the title screen.
    connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);
}

void frmPresidentElectCharts::LayOut()
{
    auto* options = new QVBoxLayout;
    options->setSpacing(10);
    for (QRadioButton* option : m_options)
        options->addWidget(option);
    options->addStretch();
    // Enter and Escape close the chart from any of its options.
    SetKeys(cmdOk, EscapeKey::Closes);
    cmdOk->setMinimumWidth(100);
    options->addWidget(cmdOk, 0, Qt::AlignLeft);

    lblPresidentElectChartTypeTitle->setFont(SerifFont(16, true));
    lblPresidentElectChartTypeTitle->setAlignment(Qt::AlignCenter);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    auto* chart = new QGridLayout;
    chart->setHorizontalSpacing(18);
    chart->setVerticalSpacing(4);
    // Grid row 0 holds the chart title across all six columns, row 1 the headings and row 2 the
    // rule; the entries start at row 3.
    chart->addWidget(lblPresidentElectChartTypeTitle, 0, 0, 1, 6);
    QLabel* titles[] = {lblRankingTitle,        lblCandidatesNameTitle,
                        lblPoliticalPartyTitle, lblElectoralElectoralVotesTitle,
                        lblPopularVotesTitle,   lblStatesCarriedTitle};
    // The name reads from the left; numbers line up on the right.
    const Qt::Alignment alignments[] = {Qt::AlignRight, Qt::AlignLeft,  Qt::AlignLeft,
                                        Qt::AlignRight, Qt::AlignRight, Qt::AlignRight};
    // Each heading sits on the bottom of its cell and takes the same horizontal alignment as its
    // column's entries.
    for (int column = 0; column < 6; ++column) {
        QFont bold = titles[column]->font();
        bold.setBold(true);
        titles[column]->setFont(bold);
        titles[column]->setAlignment(alignments[column] | Qt::AlignBottom);
        chart->addWidget(titles[column], 1, column);
    }
    chart->addWidget(Line1, 2, 0, 1, 6);
    for (int row = 0; row < ShownChartEntries; ++row) {
        QLabel* cells[] = {lblRanking[row],        lblCandidatesName[row], lblPoliticalParty[row],
                           lblElectoralVotes[row], lblPopularVotes[row],   lblStatesCarried[row]};
        for (int column = 0; column < 6; ++column) {
            cells[column]->setAlignment(alignments[column] | Qt::AlignVCenter);
            // Entry j goes to grid row j + 3, so the first entry, j = 0, lands just under the rule
            // on row 3.
            chart->addWidget(cells[column], row + 3, column);
        }
        // A minimum of 22 pixels keeps a row of empty labels as tall as a filled one.
        chart->setRowMinimumHeight(row + 3, 22);
    }
    // Room for a long title and name without the columns moving between charts.
    chart->setColumnMinimumWidth(1, 260);
    chart->setColumnMinimumWidth(2, 90);
    chart->setColumnMinimumWidth(4, 90);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(28);
    layout->addLayout(options);
    layout->addLayout(chart, 1);
    // The window takes the layout's own size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Walks the kinds in order and returns the option at the first index whose Weeks equals the
// length. A length that no kind has gets null.
QRadioButton* frmPresidentElectCharts::OptionOfLength(int totalWeeks) const
{
    for (std::size_t i = 0; i < m_options.size(); ++i)
        if (PresidentElectChartKinds[i].Weeks == totalWeeks)
            return m_options[i];
    return nullptr;
}

int frmPresidentElectCharts::SelectedCampaignLength() const
{
    // The last option is never tested, so Tournament's length is returned when none of the other
    // options is checked, even if no option is checked at all.
    for (std::size_t i = 0; i + 1 < m_options.size(); ++i)
        if (m_options[i]->isChecked())
            return PresidentElectChartKinds[i].Weeks;
    return PresidentElectChartKinds.back().Weeks;
}

void frmPresidentElectCharts::DisplayPresidentElectChart()
{
    // m_unreadable is handed to the reading and is where the reason to tell comes from. However
    // many messages are queued before the event loop runs, only one is shown, since
    // TellUnreadableChart empties m_unreadable.
    const PresidentElectChartRows rows =
        ::DisplayPresidentElectChart(Tools().ProgramFolder(), SelectedCampaignLength(), &m_unreadable);
    // Told from the event loop: the chart may be chosen before the window is
    // shown, or by code that goes on after choosing it.
    if (!m_unreadable.isEmpty())
        QMetaObject::invokeMethod(this, &frmPresidentElectCharts::TellUnreadableChart, Qt::QueuedConnection);
    // Every shown row is rewritten, so nothing of the previously shown chart stays behind.
    for (int j = 0; j < ShownChartEntries; ++j) {
        const PresidentElectChartRow& row = rows[static_cast<std::size_t>(j)];
        lblRanking[j]->setText(row.Ranking);
        lblCandidatesName[j]->setText(row.CandidatesName);
        lblPoliticalParty[j]->setText(row.PoliticalParty);
        lblElectoralVotes[j]->setText(row.ElectoralVotes);
        lblPopularVotes[j]->setText(row.PopularVotes);
        lblStatesCarried[j]->setText(row.StatesCarried);
    }
}

void frmPresidentElectCharts::TellUnreadableChart()
{
    // Another chart chosen meanwhile said nothing, or was told already.
    if (m_unreadable.isEmpty() || IsUnloaded())
        return;
    // std::exchange hands the reason to the message and empties m_unreadable in one step, so a
    // later queued call finds nothing to tell.
    ShowMessage(Tools().Answerer(), this,
                QStringLiteral("This chart cannot be shown: QOR cannot read its file\n(%1)")
                    .arg(std::exchange(m_unreadable, QString())),
                QStringLiteral("President-Elect Chart"));
}

void frmPresidentElectCharts::Form_Load()
{
    // The constructor checked the Full-Length option, so this first read is that chart, and the
    // title is set to match.
    DisplayPresidentElectChart();
    lblPresidentElectChartTypeTitle->setText(QStringLiteral("President-Elect Chart for Full-Length Campaigns"));
}

void frmPresidentElectCharts::Form_Unload(bool& /*Cancel*/)
{
    // Cancel is never set, so closing is never refused, and the title screen follows whichever way
    // the chart closes.
    Tools().Screens().Show<frmQORTitle>();
}
