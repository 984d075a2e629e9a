#pragma once

#include "campaign/ElectionMap.h"

#include <vector>

// Remembers every fill the count asks for, in order.
class RecordingElectionMap : public ElectionMap {
public:
    struct Fill {
        int StateIndex;
        QRgb FillColor;
        QRgb BorderColor;
    };
    void FillState(int stateIndex, QRgb fillColor, QRgb borderColor) override
    {
        Fills.push_back({stateIndex, fillColor, borderColor});
    }

    std::vector<Fill> Fills;
};
