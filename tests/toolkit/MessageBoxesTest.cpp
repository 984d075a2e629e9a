#include "toolkit/MessageBoxes.h"
#include "tests/support/ScriptedAnswerer.h"
#include "tests/support/TestToolkit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(QuitQuestion, AsksYesNoWithNoPreselectedAndReturnsTheAnswer)
{
    ScriptedAnswerer answerer;
    answerer.Expect(MessageAnswer::No);
    answerer.Expect(MessageAnswer::Yes);

    EXPECT_FALSE(QuitQuestion(answerer, nullptr));
    EXPECT_TRUE(QuitQuestion(answerer, nullptr));

    ASSERT_EQ(answerer.Asked.size(), 2u);
    const MessageBoxRequest& asked = answerer.Asked.front();
    EXPECT_EQ(asked.Text, QStringLiteral("Are you sure you want to quit QOR?"));
    EXPECT_EQ(asked.Title, QStringLiteral("QUIT QOR"));
    EXPECT_EQ(asked.Buttons, MessageButtons::YesNo);
    EXPECT_EQ(asked.Preselected, MessageAnswer::No);
}

TEST(AskYesNo, PassesEitherPreselectionToTheAnswerer)
{
    for (const MessageAnswer preselected : {MessageAnswer::Yes, MessageAnswer::No}) {
        ScriptedAnswerer answerer;
        answerer.Expect(MessageAnswer::Yes);
        EXPECT_TRUE(AskYesNo(answerer, nullptr, QStringLiteral("Replace?"), QStringLiteral("SAVE"), preselected));
        ASSERT_EQ(answerer.Asked.size(), 1u);
        EXPECT_EQ(answerer.Asked.front().Preselected, preselected);
    }
}

// The real box, answered by a key as the player would. A key that does not
// answer leaves the box to be closed afterwards, which answers No.
struct BoxCase {
    const char* Name;
    MessageBoxRequest Request;
    Qt::Key Key;
    MessageAnswer Expected;
    QMessageBox::StandardButtons Buttons;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
    bool AutoRepeat = false;
    // A held key's repeat as X sends it: a release and a press at one moment,
    // the press not always marked as a repeat.
    bool ReleasedAtThePress = false;
};

const BoxCase kBoxCases[] = {
    {"OkEnter",
     {"Saved.", "SAVE", MessageButtons::Ok, MessageAnswer::Ok},
     Qt::Key_Return,
     MessageAnswer::Ok,
     QMessageBox::Ok},
    {"YesPreselectedEnter",
     {"Replace?", "SAVE", MessageButtons::YesNo, MessageAnswer::Yes},
     Qt::Key_Return,
     MessageAnswer::Yes,
     QMessageBox::Yes | QMessageBox::No},
    {"NoPreselectedEnter",
     {"Quit?", "QUIT QOR", MessageButtons::YesNo, MessageAnswer::No},
     Qt::Key_Return,
     MessageAnswer::No,
     QMessageBox::Yes | QMessageBox::No},
    {"EscapeAnswersNo",
     {"Replace?", "SAVE", MessageButtons::YesNo, MessageAnswer::Yes},
     Qt::Key_Escape,
     MessageAnswer::No,
     QMessageBox::Yes | QMessageBox::No},
    {"YesPreselectedKeypadEnter",
     {"Replace?", "SAVE", MessageButtons::YesNo, MessageAnswer::Yes},
     Qt::Key_Enter,
     MessageAnswer::Yes,
     QMessageBox::Yes | QMessageBox::No,
     Qt::KeypadModifier},
    // Only a plain Enter's first press answers: a held Enter that asked the
    // question does not answer it too, nor does Ctrl+Enter.
    {"YesPreselectedCtrlEnterAnswersNothing",
     {"Replace?", "SAVE", MessageButtons::YesNo, MessageAnswer::Yes},
     Qt::Key_Return,
     MessageAnswer::No,
     QMessageBox::Yes | QMessageBox::No,
     Qt::ControlModifier},
    {"YesPreselectedHeldEnterAnswersNothing",
     {"Replace?", "SAVE", MessageButtons::YesNo, MessageAnswer::Yes},
     Qt::Key_Return,
     MessageAnswer::No,
     QMessageBox::Yes | QMessageBox::No,
     Qt::NoModifier,
     true},
    {"YesPreselectedEnterRepeatedAsXSendsItAnswersNothing",
     {"Replace?", "SAVE", MessageButtons::YesNo, MessageAnswer::Yes},
     Qt::Key_Return,
     MessageAnswer::No,
     QMessageBox::Yes | QMessageBox::No,
     Qt::NoModifier,
     false,
     true},
};

class QtMessageBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(QtMessageBoxes, ShowTheRequestModallyAndReturnThePressedButton)
{
    const BoxCase& c = GetParam();
    // The game's keyboard handling in place, as it is whenever a box shows.
    TestToolkit game;
    QObject guard;
    QTimer::singleShot(0, &guard, [&c] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), c.Request.Title);
        EXPECT_EQ(box->text(), c.Request.Text);
        EXPECT_EQ(box->standardButtons(), c.Buttons);
        // To the focused button, the box's default, as the keyboard sends it.
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        constexpr quint64 moment = 5000;
        if (c.ReleasedAtThePress) {
            QKeyEvent release(QEvent::KeyRelease, c.Key, c.Modifiers, QString(), c.AutoRepeat);
            release.setTimestamp(moment);
            QApplication::sendEvent(target, &release);
        }
        QKeyEvent press(QEvent::KeyPress, c.Key, c.Modifiers, QString(), c.AutoRepeat);
        press.setTimestamp(moment);
        QApplication::sendEvent(target, &press);
        // Whatever went wrong above, the box must not stay open.
        if (box->isVisible()) {
            box->reject();
        }
    });

    QtMessageBoxAnswerer answerer;
    EXPECT_EQ(answerer.Answer(nullptr, c.Request), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, QtMessageBoxes, ::testing::ValuesIn(kBoxCases),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return info.param.Name; });

} // namespace

// A box keeps its window's text colour where a message reads well in it and
// falls back to white or black, whichever stands out, where it does not.
TEST(MessagePalette, KeepsTheWindowsTextUnlessItIsTooDimToRead)
{
    const struct {
        const char* what;
        QRgb background, text, expected;
    } rows[] = {
        {"the save dialog's lavender on navy", qRgb(0, 0, 128), qRgb(128, 128, 255), qRgb(128, 128, 255)},
        {"the load dialog's red on maroon", qRgb(64, 0, 0), qRgb(192, 0, 0), qRgb(255, 255, 255)},
        {"pale yellow on white", qRgb(255, 255, 255), qRgb(255, 255, 192), qRgb(0, 0, 0)},
        {"black on the desktop's grey", qRgb(239, 239, 239), qRgb(0, 0, 0), qRgb(0, 0, 0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QPalette window;
        window.setColor(QPalette::Window, QColor(row.background));
        window.setColor(QPalette::WindowText, QColor(row.text));
        const QPalette box = MessagePalette(window);
        EXPECT_EQ(box.color(QPalette::WindowText).rgb(), row.expected);
        EXPECT_EQ(box.color(QPalette::Window).rgb(), row.background);
    }
}
