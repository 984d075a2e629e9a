/*
 * Stores the given colour as the box's fill colour, fills the state in the box's picture with it,
 * and repaints at once.
 */
#include "campaign/screens/PictureBoxElectionMap.h"

#include "model/modStateColorFill.h"
#include "toolkit/PictureBox.h"

void PictureBoxElectionMap::FillState(int stateIndex, QRgb fillColor, QRgb borderColor)
{
    Q_ASSERT(borderColor == StateBorderColor);
    static_cast<void>(borderColor);
    m_box.SetFillColor(fillColor);
    StateColorFill(m_box.Picture(), stateIndex, m_box.FillColor());
    m_box.repaint();
}
