/*
 * Builds the election records whose two callbacks capture tools by reference, so tools must
 * outlive them. AddWinner enters the winner into the chart file in the program's folder and hands
 * back the error and the busy flag. ShowCharts opens the chart screen and checks the option of the
 * campaign length.
 */
#include "frontend/screens/ChartElectionRecords.h"

#include "frontend/ElectionWinnerChart.h"
#include "frontend/screens/frmPresidentElectCharts.h"
#include "toolkit/Toolkit.h"

#include <QRadioButton>

ElectionRecords ChartElectionRecords(Toolkit& tools)
{
    ElectionRecords records;
    records.AddWinner = [&tools](const GameState& game, ElectionResult winner) {
        const ChartEntryResult entered = AddElectionWinnerToChart(game, tools.ProgramFolder(), winner);
        return ElectionRecords::Entry{entered.Error, entered.FolderBusy};
    };
    // The chart screen is shown first, and only then is its option for the length looked up and
    // checked.
    records.ShowCharts = [&tools](int totalWeeks) {
        ScreenRegistry& screens = tools.Screens();
        screens.Show<frmPresidentElectCharts>();
        // A length the charts do not know leaves the chart screen on the one
        // it opened with.
        if (QRadioButton* option = screens.Load<frmPresidentElectCharts>().OptionOfLength(totalWeeks))
            option->setChecked(true);
    };
    return records;
}
