/*
 * Checks the OnChange and OnChoose wiring. A handler runs inside the call that changed the
 * control, runs not at all when a value is set to what it already holds, and runs once for a
 * change made through input. ControlCase bundles, for each kind of control, a builder that wires
 * the handler and three actions, which the test runs in order while a journal of strings records
 * when the handler ran. Other tests check that a handler which sets another control runs that
 * control's handler nested inside its own, and that a combo box's choose handler runs once per
 * choice.
 */
#include "toolkit/ControlEvents.h"

#include "tests/support/QtPrinters.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One kind of control: how it is built and wired with OnChange, a change made
// by code, the same value set again, and a change made by the player.
struct ControlCase {
    const char* Name;
    // Creates the control under the given parent, wires handler through OnChange and returns the
    // widget the three actions act on.
    std::function<QWidget*(QWidget& parent, std::function<void()> handler)> Make;
    std::function<void(QWidget*)> SetFromCode;
    std::function<void(QWidget*)> SetSameAgain;
    std::function<void(QWidget*)> PlayerChanges;
};

const ControlCase kCases[] = {
    {"ListBox",
     [](QWidget& parent, std::function<void()> handler) {
         auto* list = new QListWidget(&parent);
         list->addItems({"a", "b", "c"});
         OnChange(list, handler);
         return list;
     },
     [](QWidget* w) { static_cast<QListWidget*>(w)->setCurrentRow(1); },
     [](QWidget* w) { static_cast<QListWidget*>(w)->setCurrentRow(1); },
     [](QWidget* w) { QTest::keyClick(w, Qt::Key_Down); }},
    {"ComboBox",
     [](QWidget& parent, std::function<void()> handler) {
         auto* combo = new QComboBox(&parent);
         combo->addItems({"a", "b", "c"});
         OnChange(combo, handler);
         return combo;
     },
     [](QWidget* w) { static_cast<QComboBox*>(w)->setCurrentIndex(1); },
     [](QWidget* w) { static_cast<QComboBox*>(w)->setCurrentIndex(1); },
     [](QWidget* w) { QTest::keyClick(w, Qt::Key_Down); }},
    {"OptionButton",
     // Two options in a group, both wired: the one cleared by the other's
     // selection raises nothing.
     [](QWidget& parent, std::function<void()> handler) {
         // The returned widget is the container. The actions find the buttons with findChildren,
         // where index 0 is first and index 1 is second, in creation order.
         auto* group = new QWidget(&parent);
         auto* first = new QRadioButton(QStringLiteral("first"), group);
         auto* second = new QRadioButton(QStringLiteral("second"), group);
         // Set before wiring, so this initial check raises nothing and the journal starts empty.
         first->setChecked(true);
         OnChange(first, handler);
         OnChange(second, handler);
         return group;
     },
     [](QWidget* w) { w->findChildren<QRadioButton*>().at(1)->setChecked(true); },
     [](QWidget* w) { w->findChildren<QRadioButton*>().at(1)->setChecked(true); },
     [](QWidget* w) { QTest::mouseClick(w->findChildren<QRadioButton*>().at(0), Qt::LeftButton); }},
    {"ScrollBar",
     [](QWidget& parent, std::function<void()> handler) {
         auto* bar = new QScrollBar(Qt::Horizontal, &parent);
         bar->setRange(0, 10);
         OnChange(bar, handler);
         return bar;
     },
     // Out of range: clamped to 10 first, then one change.
     [](QWidget* w) { static_cast<QScrollBar*>(w)->setValue(99); },
     [](QWidget* w) { static_cast<QScrollBar*>(w)->setValue(10); },
     // A click on the left arrow.
     [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, w->height() / 2)); }},
    {"TextBox",
     [](QWidget& parent, std::function<void()> handler) {
         auto* box = new QLineEdit(&parent);
         OnChange(box, handler);
         return box;
     },
     [](QWidget* w) { static_cast<QLineEdit*>(w)->setText(QStringLiteral("abc")); },
     [](QWidget* w) { static_cast<QLineEdit*>(w)->setText(QStringLiteral("abc")); },
     [](QWidget* w) { QTest::keyClicks(w, QStringLiteral("d")); }},
};

class ControlEvents : public ::testing::TestWithParam<ControlCase> {};

TEST_P(ControlEvents, ACodeChangeRaisesTheEventNestedAndTheSameValueRaisesNothing)
{
    QWidget window;
    QStringList journal;
    QWidget* control = GetParam().Make(window, [&journal] { journal << QStringLiteral("event"); });
    // Shown so the key and mouse input of PlayerChanges reaches a visible control.
    window.show();

    // Entries written around the call show that the handler ran during it, not later from the
    // event loop.
    journal << QStringLiteral("before");
    GetParam().SetFromCode(control);
    journal << QStringLiteral("after");
    EXPECT_EQ(journal, (QStringList{"before", "event", "after"}));

    GetParam().SetSameAgain(control);
    // Setting the same value again must leave the count at one.
    EXPECT_EQ(journal.count(QStringLiteral("event")), 1);

    GetParam().PlayerChanges(control);
    EXPECT_EQ(journal.count(QStringLiteral("event")), 2);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ControlEvents, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ControlCase>& info) { return info.param.Name; });

TEST(ControlEventsChain, AnEventThatSetsAnotherControlRunsItsEventInsideItsOwn)
{
    QWidget window;
    auto* bar = new QScrollBar(Qt::Horizontal, &window);
    bar->setRange(0, 10);
    auto* combo = new QComboBox(&window);
    combo->addItems({"a", "b"});
    QStringList journal;
    OnChange(bar, [&] {
        journal << QStringLiteral("bar begins");
        // Changing the combo from inside the bar's handler must run the combo's handler before
        // this handler carries on.
        combo->setCurrentIndex(1);
        journal << QStringLiteral("bar ends");
    });
    OnChange(combo, [&] { journal << QStringLiteral("combo"); });

    bar->setValue(3);

    EXPECT_EQ(journal, (QStringList{"bar begins", "combo", "bar ends"}));
}

} // namespace

namespace {

// A drop-down list's click runs once for every choice: the program's, the
// player's of another item (which Qt reports twice) and the player's of the
// item shown (which changes nothing).
TEST(ControlEventsChoose, EveryChoiceRunsTheClickOnce)
{
    QWidget window;
    auto* combo = new QComboBox(&window);
    combo->addItems({"a", "b", "c"});
    int clicks = 0;
    OnChoose(combo, [&clicks] { ++clicks; });
    window.show();
    // Popups and key clicks need an active window, so the test waits for activation before going
    // on.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Opens the list and presses Return on the item already current, which changes nothing but
    // still counts as a choice.
    auto chooseInTheList = [combo] {
        combo->showPopup();
        QCoreApplication::processEvents();
        QTest::keyClick(combo->view(), Qt::Key_Return);
        QCoreApplication::processEvents();
    };

    combo->setCurrentIndex(1);
    EXPECT_EQ(clicks, 1) << "by the program";
    // Drains pending events so nothing queued by this step is counted in the next one.
    QCoreApplication::processEvents();

    combo->setFocus();
    // Down moves the current item from index 1 to index 2.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(clicks, 2) << "the player's arrow key";
    QCoreApplication::processEvents();

    chooseInTheList();
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(clicks, 3) << "the shown item chosen again";

    combo->showPopup();
    QCoreApplication::processEvents();
    // Up in the open list moves from index 2 to index 1, and Return chooses it.
    QTest::keyClick(combo->view(), Qt::Key_Up);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(clicks, 4) << "another item chosen in the list";
}

} // namespace
