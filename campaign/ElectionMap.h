#pragma once

#include <QColor>

// The count map the election paints on. The count screen fills the state on
// its map picture and shows it at once; a headless count has nothing to paint.
class ElectionMap {
public:
    virtual ~ElectionMap() = default;

    // Fills the state's region(s) in fillColor, bounded by borderColor.
    virtual void FillState(int stateIndex, QRgb fillColor, QRgb borderColor) = 0;
};

// For counts without a screen: tests, the soak, the benchmark.
class NoElectionMap : public ElectionMap {
public:
    void FillState(int, QRgb, QRgb) override {}
};
