#pragma once

#include "frontend/PresidentElectChartFile.h"
#include "toolkit/Screen.h"

#include <QString>
#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// The six President-Elect charts, one at a time, chosen by the option group.
// It opens on the Full-Length chart; each selection reads that chart's file
// again. Closing it, by the button or by the window's close, leads on to the
// title screen.
class frmPresidentElectCharts : public Screen {
    Q_OBJECT

public:
    explicit frmPresidentElectCharts(Toolkit& tools);

    // The option of a campaign length; null for a length with no chart.
    QRadioButton* OptionOfLength(int totalWeeks) const;

    QRadioButton* const optSampleCampaigns;
    QRadioButton* const optTestCampaigns;
    QRadioButton* const optPartialCampaigns;
    QRadioButton* const optSemiCampaigns;
    QRadioButton* const optFullLengthCampaigns;
    QRadioButton* const optTournamentCampaigns;

    QLabel* const lblPresidentElectChartTypeTitle;
    QLabel* const lblRankingTitle;
    QLabel* const lblCandidatesNameTitle;
    QLabel* const lblPoliticalPartyTitle;
    QLabel* const lblElectoralElectoralVotesTitle;
    QLabel* const lblPopularVotesTitle;
    QLabel* const lblStatesCarriedTitle;

    // Row j shows entry j + 1 of the chart.
    QLabel* lblRanking[ShownChartEntries]{};
    QLabel* lblCandidatesName[ShownChartEntries]{};
    QLabel* lblPoliticalParty[ShownChartEntries]{};
    QLabel* lblElectoralVotes[ShownChartEntries]{};
    QLabel* lblPopularVotes[ShownChartEntries]{};
    QLabel* lblStatesCarried[ShownChartEntries]{};

    QFrame* const Line1;
    QPushButton* const cmdOk;

protected:
    void Form_Load() override;
    void Form_Unload(bool& Cancel) override;

private:
    void LayOut();
    // Fills the 15 rows from the file of the selected chart. A file that is
    // there but cannot be read is told once the screen is up.
    void DisplayPresidentElectChart();
    // Tells why the chart shown could not be read, if it could not.
    void TellUnreadableChart();
    // The length whose chart is read: the first selected option of Sample to
    // Full-Length, otherwise Tournament.
    int SelectedCampaignLength() const;

    // In the order of PresidentElectChartKinds.
    const std::array<QRadioButton*, PresidentElectChartKinds.size()> m_options;
    // Why the chart shown could not be read, until the player is told.
    QString m_unreadable;
};
