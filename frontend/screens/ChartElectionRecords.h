#pragma once

#include "campaign/screens/ElectionRecords.h"

class Toolkit;

// The President-Elect charts as the result screens' records: a winner is
// entered into the chart file of the campaign's length in the program's
// folder, and the chart screen opens on that length.
ElectionRecords ChartElectionRecords(Toolkit& tools);
