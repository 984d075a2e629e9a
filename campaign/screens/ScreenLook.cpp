/*
 * Palette helpers for the campaign's look: UseGameLook applies the dark background, white text and
 * the serif face at a given size, and SetTextColor compares first so an unchanged colour leaves
 * the label alone.
 */
#include "campaign/screens/ScreenLook.h"

#include <QLabel>
#include <QPalette>

namespace ScreenLook {

void UseGameLook(QWidget& window, int points)
{
    SetWindowColors(window, CampaignBackground, ValueText);
    window.setFont(SerifFont(points));
}

void SetWindowColors(QWidget& window, QRgb background, QRgb text)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    window.setPalette(palette);
    // A plain widget does not paint its Window colour unless auto-fill is on, so without this the
    // background colour would not show.
    window.setAutoFillBackground(true);
}

void SetTextColor(QLabel& label, QRgb color)
{
    if (label.palette().color(QPalette::WindowText).rgb() == color)
        return;
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
}

} // namespace ScreenLook
