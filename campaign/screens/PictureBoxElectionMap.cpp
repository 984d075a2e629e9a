#include "campaign/screens/PictureBoxElectionMap.h"

#include "frontend/toolkit/PictureBox.h"
#include "model/modStateColorFill.h"

void PictureBoxElectionMap::FillState(int stateIndex, QRgb fillColor, QRgb borderColor)
{
    Q_ASSERT(borderColor == StateBorderColor);
    static_cast<void>(borderColor);
    m_box.SetFillColor(fillColor);
    StateColorFill(m_box.Picture(), stateIndex, m_box.FillColor());
    m_box.repaint();
}
