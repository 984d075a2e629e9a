/*
 * Builds the labels, frames and buttons of the campaign screen's panels in one shared look. Each
 * maker names and parents its widget, then sets its font or colour from ScreenLook before
 * returning it. Frame and FrameBody are used together: Frame makes the bold-titled group box, and
 * FrameBody fills it with a vertical layout holding one body widget, on which the caller places
 * its controls.
 */
#include "campaign/screens/CampaignScreenParts.h"

#include "campaign/screens/ScreenLook.h"
#include "toolkit/CaptionCache.h"
#include "toolkit/Controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ScreenLook;

namespace CampaignScreenParts {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRgb color)
{
    QLabel* label = NewLabel(parent, name, text);
    SetTextColor(*label, color);
    return label;
}

QLabel* Title(QWidget* parent, const QString& name, const QString& text)
{
    return MakeLabel(parent, name, text, FixedText);
}

QLabel* Value(QWidget* parent, const QString& name)
{
    return MakeLabel(parent, name, QString(), ValueText);
}

QGroupBox* Frame(QWidget* parent, const QString& name, const QString& title)
{
    auto* frame = Named(new QGroupBox(title, parent), name);
    UseLineFrame(*frame);
    frame->setFont(SerifFont(TextPoints, true));
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, FrameTitle);
    frame->setPalette(palette);
    return frame;
}

// The frame's children take the normal weight; only its title is bold.
QWidget* FrameBody(QGroupBox* frame)
{
    auto* layout = new QVBoxLayout(frame);
    // Keeps the body 8 pixels in from the frame's sides and 4 from its top and bottom.
    layout->setContentsMargins(8, 4, 8, 4);
    auto* body = new QWidget(frame);
    body->setFont(SerifFont(TextPoints));
    layout->addWidget(body);
    return body;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = Named(new QPushButton(caption, parent), name);
    // At least 32 pixels high, whatever the caption's font asks for.
    button->setMinimumHeight(32);
    UseCaptionCache(*button);
    return button;
}

} // namespace CampaignScreenParts
