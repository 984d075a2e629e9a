#pragma once

#include "toolkit/PictureBox.h"

#include <QImage>
#include <QString>

// A picture box showing one of the game's pictures (assets/Pictures.h) at a
// whole-number scale, decoded when the box is first painted.
inline PictureBox* NewPictureBox(QWidget* parent, const char* resource, int scale)
{
    auto* box = new PictureBox(parent, scale);
    box->SetPictureFile(QString::fromLatin1(resource));
    return box;
}
