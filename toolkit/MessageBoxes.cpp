/*
 * Shows messages and yes/no questions through a MessageBoxAnswerer, which asks with a
 * MessageBoxRequest and returns a MessageAnswer. QtMessageBoxAnswerer shows a modal QMessageBox in
 * the owner window's font and palette. Its text colour turns white or black when the window's own
 * falls below MinimumMessageContrast. ShowMessage, AskYesNo and QuitQuestion build the requests.
 */
#include "toolkit/MessageBoxes.h"

#include <QMessageBox>

#include <cmath>

namespace {

// WCAG relative luminance: each sRGB channel is linearised, then weighted by its share of
// perceived brightness. White gives 1 and black 0.
double RelativeLuminance(QColor color)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

} // namespace

double ContrastRatio(QColor a, QColor b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The order of the colours does not matter, and the result runs from 1 for equal colours to 21
    // for white on black, (1 + 0.05) / (0 + 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette MessagePalette(const QPalette& window)
{
    // A message must be read whole, so where the window's own text colour is
    // too dim on its background (the load dialog's red rows on maroon) the
    // box writes in white or black instead, whichever stands out more.
    QPalette palette = window;
    const QColor background = window.color(QPalette::Window);
    if (ContrastRatio(window.color(QPalette::WindowText), background) < MinimumMessageContrast) {
        const QColor white(Qt::white);
        const QColor black(Qt::black);
        palette.setColor(QPalette::WindowText,
                         ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black);
    }
    return palette;
}

MessageAnswer QtMessageBoxAnswerer::Answer(QWidget* parent, const MessageBoxRequest& request)
{
    QMessageBox box(parent);
    if (parent) {
        // The look of the window the box belongs to, not the desktop's grey.
        const QWidget* owner = parent->window();
        box.setPalette(MessagePalette(owner->palette()));
        box.setFont(owner->font());
        box.setAutoFillBackground(true);
    }
    box.setWindowTitle(request.Title);
    box.setTextFormat(Qt::PlainText);
    box.setText(request.Text);
    if (request.Buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        // An Ok-only box answers Ok however it is closed.
        box.exec();
        return MessageAnswer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // Any preselection other than Yes makes No the default.
    box.setDefaultButton(request.Preselected == MessageAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    // Escape, and any other way of closing the box, counts as No.
    return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void ShowMessage(MessageBoxAnswerer& answerer, QWidget* parent, const QString& text, const QString& title)
{
    answerer.Answer(parent, {text, title, MessageButtons::Ok, MessageAnswer::Ok});
}

bool AskYesNo(MessageBoxAnswerer& answerer, QWidget* parent, const QString& text, const QString& title,
              MessageAnswer preselected)
{
    return answerer.Answer(parent, {text, title, MessageButtons::YesNo, preselected}) == MessageAnswer::Yes;
}

bool QuitQuestion(MessageBoxAnswerer& answerer, QWidget* parent)
{
    // No is preselected, so pressing Enter does not quit.
    return AskYesNo(answerer, parent, QStringLiteral("Are you sure you want to quit QOR?"), QStringLiteral("QUIT QOR"),
                    MessageAnswer::No);
}
