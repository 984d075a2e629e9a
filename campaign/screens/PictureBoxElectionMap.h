#pragma once

#include "campaign/ElectionMap.h"

class PictureBox;

// The count map on a screen: each fill is painted into the box's map picture
// in the box's fill colour and shown at once, so every blink of a state is
// seen as it happens, even in the middle of a count that runs without
// returning to the event loop.
class PictureBoxElectionMap final : public ElectionMap {
public:
    explicit PictureBoxElectionMap(PictureBox& box) : m_box(box) {}

    // The map's outlines are StateBorderColor, the only border the count
    // passes, so the fill stops at them.
    void FillState(int stateIndex, QRgb fillColor, QRgb borderColor) override;

private:
    PictureBox& m_box;
};
