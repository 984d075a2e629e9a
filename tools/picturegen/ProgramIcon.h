#pragma once

#include <QImage>

// The program icon: a campaign button in the set's colours, square, of the
// given side in pixels. Sides of 48 and more carry the letters Q, O, R.
QImage RenderProgramIcon(int side);
