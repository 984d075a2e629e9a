#pragma once

#include <QColor>
#include <QImage>

// The splash and set-up illustration, the small trademark marks and the title
// screen's two flag frames.
QImage RenderQorIllustration();
QImage RenderTrademarkMark(const QColor& colour);
// Frame 1 is 640 x 400, frame 2 640 x 468; both show the same flag on the
// same sky, half a wave apart.
QImage RenderTitleFlagFrame(int frame);
