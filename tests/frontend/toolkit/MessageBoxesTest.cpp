/*
 * Tests the message box helpers. The first tests drive QuitQuestion and AskYesNo through a
 * ScriptedAnswerer, which records each request and replays queued answers in order. The rest drive
 * QtMessageBoxAnswerer against a real QMessageBox, pressing keys from a zero-delay timer that
 * fires inside the box's modal loop.
 */
#include "frontend/toolkit/MessageBoxes.h"
#include "tests/support/ScriptedAnswerer.h"

#include <QApplication>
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

    // The answers are used in queue order: No comes first and gives false, then Yes gives true.
    EXPECT_FALSE(QuitQuestion(answerer, nullptr));
    EXPECT_TRUE(QuitQuestion(answerer, nullptr));

    ASSERT_EQ(answerer.Asked.size(), 2u);
    const MessageBoxRequest& asked = answerer.Asked.front();
    EXPECT_EQ(asked.Text, QStringLiteral("Are you sure you want to quit QOR?"));
    EXPECT_EQ(asked.Title, QStringLiteral("QUIT QOR"));
    EXPECT_EQ(asked.Buttons, MessageButtons::YesNo);
    EXPECT_EQ(asked.Preselected, MessageAnswer::No);
}

// A new answerer for each preselection, so each one records exactly one request.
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

// The real box, answered by a key as the player would.
struct BoxCase {
    const char* Name;
    MessageBoxRequest Request;
    Qt::Key Key;
    MessageAnswer Expected;
    // The Qt buttons the real box must carry for the request's MessageButtons.
    QMessageBox::StandardButtons Buttons;
};

// Enter picks whichever button is preselected; Escape gives No even when Yes is preselected.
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
};

class QtMessageBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(QtMessageBoxes, ShowTheRequestModallyAndReturnThePressedButton)
{
    const BoxCase& c = GetParam();
    // Context for the timer: if the test leaves before the timer fires, destroying the guard drops
    // the pending call.
    QObject guard;
    // A zero-delay shot runs once an event loop turns, which is the box's own modal loop inside
    // Answer below.
    QTimer::singleShot(0, &guard, [&c] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), c.Request.Title);
        EXPECT_EQ(box->text(), c.Request.Text);
        EXPECT_EQ(box->standardButtons(), c.Buttons);
        QTest::keyClick(box, c.Key);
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
