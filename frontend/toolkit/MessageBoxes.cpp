/*
 * Turns message-box requests into QMessageBox dialogs and builds the game's helpers on a
 * MessageBoxAnswerer that callers pass in. An Ok request answers Ok however the box is closed. A
 * Yes/No request answers Yes only when Yes is chosen, and Escape gives No.
 */
#include "frontend/toolkit/MessageBoxes.h"

#include <QMessageBox>

MessageAnswer QtMessageBoxAnswerer::Answer(QWidget* parent, const MessageBoxRequest& request)
{
    QMessageBox box(parent);
    // With no parent, the box keeps QMessageBox's default look.
    if (parent) {
        // The look of the window the box belongs to, not the desktop's grey.
        const QWidget* owner = parent->window();
        box.setPalette(owner->palette());
        box.setFont(owner->font());
        box.setAutoFillBackground(true);
    }
    box.setWindowTitle(request.Title);
    box.setTextFormat(Qt::PlainText);
    box.setText(request.Text);
    if (request.Buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MessageAnswer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // Preselected only picks the default button; any value other than Yes makes No the default.
    box.setDefaultButton(request.Preselected == MessageAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void ShowMessage(MessageBoxAnswerer& answerer, QWidget* parent, const QString& text, const QString& title)
{
    // The Preselected value is not read for an Ok box.
    answerer.Answer(parent, {text, title, MessageButtons::Ok, MessageAnswer::Ok});
}

bool AskYesNo(MessageBoxAnswerer& answerer, QWidget* parent, const QString& text, const QString& title,
              MessageAnswer preselected)
{
    return answerer.Answer(parent, {text, title, MessageButtons::YesNo, preselected}) == MessageAnswer::Yes;
}

bool QuitQuestion(MessageBoxAnswerer& answerer, QWidget* parent)
{
    // No is preselected, so Enter alone does not quit.
    return AskYesNo(answerer, parent, QStringLiteral("Are you sure you want to quit QOR?"), QStringLiteral("QUIT QOR"),
                    MessageAnswer::No);
}
