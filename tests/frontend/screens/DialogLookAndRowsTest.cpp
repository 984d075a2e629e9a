// The save and load dialogs for the keyboard and the mouse, the look of the
// message boxes over each window, the empty slot, and the state lists that
// show whole rows.
#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "frontend/modSavedCampaign.h"
#include "tests/frontend/screens/ShownScreensFixture.h"
#include "tests/support/ScreenTestSupport.h"
#include "toolkit/MessageBoxes.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Fixture = ShownScreensFixture;

// Gives the focus widget's object name only when that widget is inside this screen's window. Focus
// in another window, or no focus at all, reads as "(none)", so a test cannot take focus elsewhere
// for a stop in this dialog.
QString FocusName(const Screen& screen)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == &screen ? focus->objectName() : QStringLiteral("(none)");
}

// Builds a slot's radio-button name, for example slot 4 gives "optSelection(4)". The same name is
// used both to check focus and to find the button.
QString Row(int slot)
{
    return QStringLiteral("optSelection(%1)").arg(slot);
}

// ---- The save and load dialogs ----

struct SlotDialogCase {
    const char* Screen;
    const char* Action;
    std::uint8_t GameSlot; // LastSavedSlot or LastLoadedSlot
};

void PrintTo(const SlotDialogCase& c, std::ostream* os)
{
    *os << c.Screen;
}

// Runs once for each of the save and load dialogs. Open writes the slot into LastSavedSlot for
// frmSaveCampaign, or into LastLoadedSlot otherwise, before F.Active opens the dialog, and the
// focus tests rely on that order.
class SlotDialog : public ::testing::TestWithParam<SlotDialogCase> {
protected:
    Screen& Open(std::uint8_t slot)
    {
        if (QLatin1String(GetParam().Screen) == QLatin1String("frmSaveCampaign"))
            F.S.Game.LastSavedSlot = slot;
        else
            F.S.Game.LastLoadedSlot = slot;
        return F.Active(QLatin1String(GetParam().Screen));
    }
    bool Selected(const Screen& dialog, int slot) const
    {
        // Requires the dialog to have a radio button named Row(slot), because the lookup result is
        // used without a check.
        return dialog.findChild<QRadioButton*>(Row(slot))->isChecked();
    }
    Fixture F;
};

TEST_P(SlotDialog, OpensWithTheFocusOnTheSelectedSlotAndTabsFromItToTheActionAndCancel)
{
    const SlotDialogCase& c = GetParam();
    Screen& dialog = Open(4);
    EXPECT_EQ(FocusName(dialog), Row(4));

    // From slot 4, three Tabs are expected to reach the action button, then Cancel, then slot 4
    // again. Only the selected radio button is a tab stop, so the cycle has exactly three stops,
    // and Backtab from the slot goes back to Cancel.
    QStringList stops;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << FocusName(dialog);
    }
    EXPECT_EQ(stops, (QStringList{QLatin1String(c.Action), QStringLiteral("cmdCancel"), Row(4)}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(FocusName(dialog), QStringLiteral("cmdCancel"));
}

TEST_P(SlotDialog, ArrowKeysMoveTheSelectionAndTheFocusBetweenSlots)
{
    Screen& dialog = Open(0);
    const struct {
        Qt::Key Key;
        int Slot;
    } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_Up, 0}, {Qt::Key_Up, 0}};
    for (const auto& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.Key);
        EXPECT_EQ(FocusName(dialog), Row(step.Slot));
        EXPECT_TRUE(Selected(dialog, step.Slot)) << step.Slot;
    }
    // Tab still stops at the one selected slot.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Three Tabs from slot 0 make a full cycle back to it, which shows that moving with the arrows
    // added no tab stops.
    EXPECT_EQ(FocusName(dialog), Row(0));
}

TEST_P(SlotDialog, AClickOnEitherCaptionOfARowSelectsItAndTakesTheFocus)
{
    Screen& dialog = Open(0);
    for (const QString& caption : {QStringLiteral("lblCampaign(%1)"), QStringLiteral("lblDuration(%1)")}) {
        // The slots are clicked out of order, so the selection moves both down and up the list.
        for (const int slot : {7, 2, 9}) {
            auto* label = dialog.findChild<QLabel*>(caption.arg(slot));
            ASSERT_TRUE(label);
            // The click lands 3 pixels in from the label's right edge, halfway down, so the far
            // end of the caption has to select the row as well as its start.
            QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(label->width() - 3, label->height() / 2));
            EXPECT_TRUE(Selected(dialog, slot)) << caption.arg(slot).toStdString();
            EXPECT_EQ(FocusName(dialog), Row(slot));
            // After the click, the caption's text colour is expected to be white.
            EXPECT_EQ(label->palette().color(QPalette::WindowText).rgb(), qRgb(255, 255, 255));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, SlotDialog,
                         ::testing::Values(SlotDialogCase{"frmSaveCampaign", "cmdSave", 0},
                                           SlotDialogCase{"frmLoadCampaign", "cmdLoad", 0}),
                         [](const ::testing::TestParamInfo<SlotDialogCase>& info) { return info.param.Screen; });

// ---- Message boxes in the look of their window ----

struct LookCase {
    const char* Screen;
    // The window has colours of its own, not the desktop's.
    bool OwnColours = true;
};

void PrintTo(const LookCase& c, std::ostream* os)
{
    *os << c.Screen;
}

class MessageBoxLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(MessageBoxLook, TakesTheColoursAndFontOfItsWindowAndKeepsItsTextAndButtons)
{
    Fixture f;
    Screen& window = f.S.Screens().Load(QLatin1String(GetParam().Screen));
    window.show();
    const QPalette palette = window.palette();
    struct Seen {
        QRgb Background = 0, Text = 0;
        QString Family, Message;
        QMessageBox::StandardButtons Buttons;
        bool Filled = false;
    } seen;
    // The guard object is the timer's context. If no box ever runs an event loop, the pending call
    // is dropped when guard is destroyed at the end of the test.
    QObject guard;
    // The zero-delay timer fires inside the modal loop that the message box runs, so it sees the
    // box while it is shown and fills seen before AskYesNo returns.
    QTimer::singleShot(0, &guard, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->palette().color(QPalette::Window).rgb(),
                box->palette().color(QPalette::WindowText).rgb(),
                box->font().family(),
                box->text(),
                box->standardButtons(),
                box->autoFillBackground()};
        // Escape should dismiss the box. reject() closes it if Escape did not, so AskYesNo always
        // returns and the test cannot block.
        QTest::keyClick(box, Qt::Key_Escape);
        if (box->isVisible())
            box->reject();
    });

    QtMessageBoxAnswerer answerer;
    // A dismissed box counts as No, so the result is false even though Yes is preselected.
    EXPECT_FALSE(AskYesNo(answerer, &window, QStringLiteral("Replace previously saved campaign?"),
                          QStringLiteral("Save"), MessageAnswer::Yes));

    EXPECT_EQ(seen.Background, palette.color(QPalette::Window).rgb());
    // The window's own text colour, unless it is too dim to read a message in.
    const QRgb ownText = palette.color(QPalette::WindowText).rgb();
    // The text colour only has to match the window's own when that colour reaches the minimum
    // contrast against the box background. The next check requires that contrast in every case.
    if (ContrastRatio(QColor(ownText), QColor(seen.Background)) >= MinimumMessageContrast) {
        EXPECT_EQ(seen.Text, ownText);
    }
    EXPECT_GE(ContrastRatio(QColor(seen.Text), QColor(seen.Background)), MinimumMessageContrast);
    // frmCandidateStatus sets OwnColours to false, so it is the one case where a background equal
    // to the desktop palette is accepted.
    if (GetParam().OwnColours) {
        EXPECT_NE(seen.Background, QApplication::palette().color(QPalette::Window).rgb()) << "not the desktop's grey";
    }
    EXPECT_EQ(seen.Family, window.font().family());
    EXPECT_TRUE(seen.Filled);
    EXPECT_EQ(seen.Message, QStringLiteral("Replace previously saved campaign?"));
    EXPECT_EQ(seen.Buttons, QMessageBox::Yes | QMessageBox::No);
}

// Every window that asks a question or shows a message.
INSTANTIATE_TEST_SUITE_P(Windows, MessageBoxLook,
                         ::testing::Values(LookCase{"frmSaveCampaign"}, LookCase{"frmLoadCampaign"},
                                           LookCase{"frmGameOptions"}, LookCase{"frmCampaign"}, LookCase{"frmQORTitle"},
                                           LookCase{"frmCandidateStatus", false}),
                         [](const ::testing::TestParamInfo<LookCase>& info) { return info.param.Screen; });

// ---- Loading a slot: empty, or its file damaged ----

struct LoadMessageCase {
    const char* Name;
    bool Listed;      // the slot list names a campaign in the slot
    const char* File; // the slot file's bytes; null: no file
    const char* Says; // a piece of the message
};

void PrintTo(const LoadMessageCase& c, std::ostream* os)
{
    *os << c.Name;
}

// Every case uses slot 4. "garbage\r\n" is content that cannot be read as a campaign. A missing
// file and a damaged file give the same message whether or not the slot is listed, and only an
// unlisted slot with no file is called empty.
const LoadMessageCase kLoadMessageCases[] = {
    {"NeverSaved", false, nullptr, "This slot is empty: no campaign has been saved in it."},
    {"ListedButFileGone", true, nullptr, "its file QORDATA4.QOR is missing or damaged"},
    {"UnlistedButFileDamaged", false, "garbage\r\n", "its file QORDATA4.QOR is missing or damaged"},
    {"ListedAndFileDamaged", true, "garbage\r\n", "its file QORDATA4.QOR is missing or damaged"},
};

class LoadMessage : public ::testing::TestWithParam<LoadMessageCase> {};

TEST_P(LoadMessage, SaysWhetherTheSlotIsEmptyOrItsFileDamagedAndStaysOpen)
{
    const LoadMessageCase& c = GetParam();
    Fixture f;
    const QString folder = f.S.T.Tools.ProgramFolder();
    // The index is written to the program folder only for listed cases, and it names a campaign in
    // slot 4 alone.
    if (c.Listed) {
        SavedCampaignIndex index;
        index[4] = {QStringLiteral("Gov. A (D) vs. Gov. B (R)"), QStringLiteral("Week 1 of 4")};
        QFile list(SavedCampaignIndexPath(folder));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(WriteSavedCampaignIndex(index));
    }
    if (c.File) {
        QFile file(SavedCampaignPath(folder, 4));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.File);
    }
    // Selecting slot 4 beforehand makes cmdLoad try that slot.
    f.S.Game.LastLoadedSlot = 4;
    Screen& dialog = f.Active(QStringLiteral("frmLoadCampaign"));
    // Exactly one message is expected, and it offers only Ok.
    f.S.T.Answerer.Expect(MessageAnswer::Ok);
    dialog.findChild<QPushButton*>(QStringLiteral("cmdLoad"))->click();

    ASSERT_EQ(f.S.T.Answerer.Asked.size(), 1U);
    const MessageBoxRequest& told = f.S.T.Answerer.Asked.front();
    EXPECT_TRUE(told.Text.contains(QLatin1String(c.Says))) << told.Text.toStdString();
    EXPECT_EQ(told.Title, QStringLiteral("Load"));
    EXPECT_EQ(told.Buttons, MessageButtons::Ok);
    EXPECT_FALSE(f.S.Game.CampaignLoaded);
    // After the message the dialog is still loaded and no campaign has been loaded.
    EXPECT_TRUE(f.S.Screens().IsLoaded(QStringLiteral("frmLoadCampaign")));
}

INSTANTIATE_TEST_SUITE_P(Slots, LoadMessage, ::testing::ValuesIn(kLoadMessageCases),
                         [](const ::testing::TestParamInfo<LoadMessageCase>& info) { return info.param.Name; });

// ---- The state lists show whole rows ----

class StateList : public ::testing::TestWithParam<const char*> {};

TEST_P(StateList, ShowsOnlyWholeRowsFromTheFirstToTheSelectedLastOne)
{
    Fixture f;
    // West Virginia, near the end of the list, so the list scrolls to it.
    f.S.Game.RepublicanCandidate.SetResidingState(48);
    Screen& window = f.Active(QLatin1String(GetParam()));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lstStates"));
    ASSERT_TRUE(list);
    // The height of the first row is the unit. The viewport must hold a whole number of rows: for
    // example, 16-pixel rows fit a 160-pixel viewport exactly, while a 170-pixel viewport would
    // leave part of a row showing.
    const int row = list->sizeHintForRow(0);
    ASSERT_GT(row, 0);
    EXPECT_EQ(list->viewport()->height() % row, 0) << "viewport " << list->viewport()->height() << ", row " << row;
    // Items 0, 48 (the residing state) and 50 are each scrolled into view in turn. At every
    // position, both the top and the bottom row must be whole.
    for (const int shown : {0, 48, 50}) {
        list->scrollToItem(list->item(shown));
        // The row at the viewport's top-left pixel must start at 0, and the row at its last pixel
        // line must end exactly at height − 1.
        const QRect first = list->visualItemRect(list->itemAt(0, 0));
        EXPECT_EQ(first.top(), 0) << "the top row is whole";
        const QRect last = list->visualItemRect(list->itemAt(0, list->viewport()->height() - 1));
        EXPECT_EQ(last.bottom(), list->viewport()->height() - 1) << "the bottom row is whole";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, StateList, ::testing::Values("frmTravel", "frmResearch"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return info.param; });

} // namespace
