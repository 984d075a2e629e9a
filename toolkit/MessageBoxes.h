#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QWidget;

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageBoxRequest {
    QString Text;
    QString Title;
    MessageButtons Buttons = MessageButtons::Ok;
    // For Yes/No: the button Enter presses.
    MessageAnswer Preselected = MessageAnswer::Ok;
};

// Shows message boxes and returns the answers. Screens ask through this
// interface only, so tests can script the answers.
class MessageBoxAnswerer {
public:
    virtual ~MessageBoxAnswerer() = default;
    // Modal over `parent` (may be null); returns Ok for an OK box, Yes or No for
    // a question.
    virtual MessageAnswer Answer(QWidget* parent, const MessageBoxRequest& request) = 0;
};

// The player answers: a QMessageBox with no icon and the text taken as plain
// text, in the colours and font of the window it belongs to. Escape and the
// close box answer No to a question.
class QtMessageBoxAnswerer final : public MessageBoxAnswerer {
public:
    MessageAnswer Answer(QWidget* parent, const MessageBoxRequest& request) override;
};

// The contrast of two colours, 1 (the same) to 21 (black on white).
double ContrastRatio(QColor a, QColor b);
// What a box over a window with `window` for its palette uses: the window's
// colours, with its text colour swapped for white or black when it is too dim
// to read on the window's background.
constexpr double MinimumMessageContrast = 4.5;
QPalette MessagePalette(const QPalette& window);

// A message with OK alone.
void ShowMessage(MessageBoxAnswerer& answerer, QWidget* parent, const QString& text, const QString& title);

// A question with Yes and No; true when the answer is Yes.
bool AskYesNo(MessageBoxAnswerer& answerer, QWidget* parent, const QString& text, const QString& title,
              MessageAnswer preselected);

// "Are you sure you want to quit QOR?", asked before a main screen closes;
// true when the player answers Yes.
bool QuitQuestion(MessageBoxAnswerer& answerer, QWidget* parent);
