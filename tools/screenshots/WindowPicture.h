#pragma once

#include <QImage>

class QWidget;

// What the display shows of a top-level window, its frame and title bar
// included: read back from the screen, so the window must be on top.
QImage PictureWithFrame(const QWidget& window);

// True when the picture is missing or all of one colour.
bool IsBlank(const QImage& picture);
