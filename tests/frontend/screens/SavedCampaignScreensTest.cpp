/*
 * Drives the campaign's Game Options menu and the save and load dialogs it opens, over a campaign
 * running on the campaign screen. It checks the game through GameSnapshot and the program folder
 * through FilesIn, before and after. A test starts a campaign with StartCampaign, moves it on with
 * PlaySomeDays and may write a slot with SaveDirectly. It then queues with Steps.When what to do
 * on each modal screen as it comes up, and with S.T.Answerer.Expect the answers to its message
 * boxes, before clicking Game Options. Besides plain saves and loads, the tests cover the slot
 * each dialog opens on, the replace and load-over questions, another copy writing meanwhile,
 * damaged or unwritable files, Cancel and the close box, and Quit.
 */
#include "campaign/CampaignConstants.h"
#include "campaign/screens/frmCampaign.h"
#include "frontend/modSavedCampaign.h"
#include "frontend/screens/frmGameOptions.h"
#include "frontend/screens/frmLoadCampaign.h"
#include "frontend/screens/frmQORTitle.h"
#include "frontend/screens/frmSaveCampaign.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/FolderLockHolder.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/TestGame.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <unistd.h>

namespace {

// Compared whole, so any change of wording fails every test that asks.
const QString ReplaceQuestion = QStringLiteral("Replace previously saved campaign?");
const QString LoadOverQuestion = QStringLiteral("Load over the Campaign that is taking place?");

// Everything a save keeps and a load restores, with what the load sets
// besides, as the game holds it.
struct GameSnapshot {
    SavedCampaign Saved;
    QString LastDayAction;
    std::uint8_t LastLoadedSlot;
    bool CampaignLoaded;
    bool QuitRequested;
    const clsCandidate* CurrentCandidate;

    // Compares every member. CurrentCandidate is compared by address, so it must point at the same
    // candidate object, not one that merely looks alike.
    bool operator==(const GameSnapshot&) const = default;
};

// Every file of a folder with its bytes.
QMap<QString, QByteArray> FilesIn(const QString& folder)
{
    // Directories are left out. QMap keeps names sorted, so keys() comes in a fixed order that a
    // test can compare with a list.
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        files[name] = ReadAll(QDir(folder).filePath(name));
    return files;
}

// The campaign dialogs over a running campaign on the real campaign screen.
// The screen port does nothing, so the campaign screen rolls no events of its
// own; a load's first paint runs the turn driver with the seeded source.
class SavedCampaignScreens : public ::testing::Test {
protected:
    // A fixed seed, so a load's first paint runs the turn driver the same way on every run.
    SavedCampaignScreens() : S(20261213u) {}

    ScreenRegistry& Screens() { return S.Screens(); }
    GameState& Game() { return S.Game; }
    QString ProgramFolder() const { return S.T.Folder.path(); }
    frmCampaign& Campaign() { return Screens().Load<frmCampaign>(); }

    // START CAMPAIGN as the set-up screen makes it, with these candidates.
    void StartCampaign(const QString& democrat, const QString& republican, int weeks)
    {
        Game().DemocraticCandidate.InitializeCandidateValues(democrat, QStringLiteral("Gov."), 8, 2, 5, 3, 6, 10, 450,
                                                             0, 0, 0, 0, 4'000'000, 4, 0, 0, 0);
        Game().RepublicanCandidate.InitializeCandidateValues(republican, QStringLiteral("Sen."), 1, 2, 7, 9, 0, 20, 300,
                                                             0, 0, 0, 0, 3'500'000, 43, 0, 0, 0);
        // The total weeks go in before InitializeCampaignClock. With 9 weeks, a fresh save's row
        // reads "Week 1 of 9".
        Game().Clock.SetTotalWeeks(static_cast<std::uint8_t>(weeks));
        InitializeCampaignClock(Game());
        Game().States.InitializeStateInformation();
        Campaign().ClearWeeklyJournal();
        Screens().Show<frmCampaign>();
        Settle();
        // Set last, once the screen has settled.
        Game().CurrentCandidate = &Game().RepublicanCandidate;
    }

    // Moves the campaign on without the rules: a few states won and visited,
    // some days of the Democrat's week written into the journal.
    void PlaySomeDays(int week, int day)
    {
        // Every fifth state from 0 is changed: odd ones go Democratic and even ones Republican,
        // with i % 7 Democratic and i % 3 Republican campaigns. State 5 becomes Democratic, with 5
        // and 2.
        for (int i = 0; i < StateCount; i += 5) {
            Game().States.SetStateCurrentlySupporting(i, i % 2 ? PartyDemocratic : PartyRepublican);
            Game().States.SetDemocraticCampaignsInState(i, static_cast<std::int16_t>(i % 7));
            Game().States.SetRepublicanCampaignsInState(i, static_cast<std::int16_t>(i % 3));
        }
        Game().Clock.SetWeekNumber(static_cast<std::uint8_t>(week));
        Game().Clock.SetCandidateTurn(0);
        Game().Clock.SetDayOfWeek(static_cast<std::uint8_t>(day));
        // The Democrat's turn, candidate turn 0, which is what a save made now records as
        // CurrentCandidate.
        Game().CurrentCandidate = &Game().DemocraticCandidate;
        const QString texts[] = {DayActionTexts::Speech,    DayActionTexts::Travel, DayActionTexts::Rest,
                                 DayActionTexts::FundRaise, DayActionTexts::Debate, DayActionTexts::PublicService};
        // Fills the journal labels of the days before day, in the order of texts, and the last one
        // also stays as the clock's last day action. PlaySomeDays(3, 5) writes Speech, Travel,
        // Rest and FundRaise into labels 0 to 3, leaving FundRaise as the last action. Labels past
        // day - 2 keep what an earlier call wrote.
        for (int d = 0; d + 1 < day && d < 7; ++d) {
            Game().Clock.SetLastDayAction(texts[d % 6]);
            Campaign().lblDayOfWeekAction[d]->setText(Game().Clock.GetLastDayAction());
        }
    }

    WeeklyJournal Journal()
    {
        // The journal as the campaign screen shows it, one label per day.
        WeeklyJournal journal;
        for (int d = 0; d < JournalDays; ++d)
            journal[static_cast<std::size_t>(d)] = Campaign().lblDayOfWeekAction[d]->text();
        return journal;
    }

    GameSnapshot Snapshot()
    {
        // What a save made now would hold, plus the fields a load sets outside the saved campaign.
        return {CaptureSavedCampaign(Game(), Journal()),
                Game().Clock.GetLastDayAction(),
                Game().LastLoadedSlot,
                Game().CampaignLoaded,
                Game().QuitRequested,
                Game().CurrentCandidate};
    }

    // Saves the running campaign into slot without the dialog.
    void SaveDirectly(std::uint8_t slot)
    {
        // The index is read first and handed to SaveCampaign, with what LookAtSavedSlot finds in
        // the slot. Tests that need another slot remembered set LastSavedSlot again after calling
        // this.
        SavedCampaignIndex index = ReadSavedCampaignIndex(ProgramFolder());
        ASSERT_TRUE(
            SaveCampaign(ProgramFolder(), Game(), Journal(), slot, LookAtSavedSlot(ProgramFolder(), slot), index));
    }

    // Clicks the campaign screen's Game Options, which returns once the
    // options menu and whatever it opened have closed.
    void OpenGameOptions()
    {
        // Asserted enabled first, since a click on a disabled button does nothing and the queued
        // steps would be left waiting.
        ASSERT_TRUE(Campaign().cmdGameOptions->isEnabled());
        QTest::mouseClick(Campaign().cmdGameOptions, Qt::LeftButton);
        Settle();
        EXPECT_TRUE(Steps.Done()) << "steps left undone";
    }

    static void Click(QWidget& screen, const char* button)
    {
        // Finds the push button by object name; a missing one fails the test and names the button.
        auto* control = screen.findChild<QPushButton*>(QLatin1String(button));
        ASSERT_TRUE(control) << button;
        QTest::mouseClick(control, Qt::LeftButton);
    }
    static void Select(QWidget& screen, int slot)
    {
        // The screen must be a save or load dialog, both of which are SavedCampaignSlots, and the
        // click must leave that row's option checked.
        auto& dialog = static_cast<SavedCampaignSlots&>(screen);
        QTest::mouseClick(dialog.optSelection[slot], Qt::LeftButton);
        ASSERT_TRUE(dialog.optSelection[slot]->isChecked());
    }

    GameOnScreens<SeededRandomSource> S;
    ModalSteps Steps;
    // Declared after S, so S exists when the spy is made; it counts AllScreensClosed from the
    // start of each test.
    QSignalSpy Ended{&S.T.Tools.Screens(), &ScreenRegistry::AllScreensClosed};
};

// ---- Opening on the right slot, in the dialog's colours ----

struct OpeningCase {
    const char* Name;
    bool Save;
    // Set on the game before the dialog is shown.
    std::uint8_t LastSavedSlot;
    std::uint8_t LastLoadedSlot;
    // The row expected checked and drawn white.
    int Selected;
};

// Gives gtest the case's name in failure output instead of its bytes.
void PrintTo(const OpeningCase& c, std::ostream* os)
{
    *os << c.Name;
}

class DialogOpening : public SavedCampaignScreens, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(DialogOpening, SelectsTheLastSlotInWhiteAndTheOtherRowsInTheDialogsColour)
{
    const OpeningCase& c = GetParam();
    StartCampaign(QStringLiteral("Jones"), QStringLiteral("Smith"), 9);
    // Only slot 4 holds a save, so one row is filled beside nine empty ones.
    SaveDirectly(4);
    Game().LastSavedSlot = c.LastSavedSlot;
    Game().LastLoadedSlot = c.LastLoadedSlot;
    // Set so the end of the test can see which dialog clears it.
    Game().CampaignLoaded = true;

    // The save dialog selects the LastSavedSlot row and the load dialog the LastLoadedSlot row, as
    // the cases' Selected values show: 7 for the first case and 2 for the second.
    SavedCampaignSlots& dialog = c.Save ? static_cast<SavedCampaignSlots&>(Screens().Load<frmSaveCampaign>())
                                        : Screens().Load<frmLoadCampaign>();
    dialog.show();

    EXPECT_EQ(dialog.windowTitle(), c.Save ? QStringLiteral("Save Campaign") : QStringLiteral("Load Campaign"));
    const QColor background = c.Save ? QColor(0, 0, 128) : QColor(64, 0, 0);
    const QColor row = c.Save ? QColor(128, 128, 255) : QColor(192, 0, 0);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), background);
    EXPECT_EQ(dialog.lblCampaignTitle->text(), QStringLiteral("Campaign"));
    EXPECT_EQ(dialog.lblDurationTitle->text(), QStringLiteral("Duration"));
    EXPECT_EQ(dialog.lblCampaignTitle->palette().color(QPalette::WindowText), QColor(255, 255, 192));
    EXPECT_EQ(dialog.lblDurationTitle->palette().color(QPalette::WindowText), QColor(255, 255, 192));
    for (int i = 0; i < SlotCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dialog.optSelection[i]->isChecked(), i == c.Selected);
        const QColor expected = i == c.Selected ? QColor(255, 255, 255) : row;
        EXPECT_EQ(dialog.lblCampaign[i]->palette().color(QPalette::WindowText), expected);
        EXPECT_EQ(dialog.lblDuration[i]->palette().color(QPalette::WindowText), expected);
        EXPECT_EQ(dialog.lblCampaign[i]->text(),
                  i == 4 ? QStringLiteral("Gov. Jones (D) vs. Sen. Smith (R)") : QString());
        EXPECT_EQ(dialog.lblDuration[i]->text(), i == 4 ? QStringLiteral("Week 1 of 9") : QString());
    }
    EXPECT_EQ(Game().CampaignLoaded, c.Save) << "only the load dialog clears it as it opens";

    // Choosing another row moves the white with it.
    Select(dialog, 9);
    EXPECT_EQ(dialog.lblCampaign[9]->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // The old row going back to the row colour is only checked when it is not row 9 itself.
    if (c.Selected != 9) {
        EXPECT_EQ(dialog.lblCampaign[c.Selected]->palette().color(QPalette::WindowText), row);
    }
    dialog.close();
}

INSTANTIATE_TEST_SUITE_P(BothDialogs, DialogOpening,
                         ::testing::Values(OpeningCase{"SaveOnTheSlotLastSavedInto", true, 7, 2, 7},
                                           OpeningCase{"LoadOnTheSlotLastLoadedFrom", false, 7, 2, 2},
                                           OpeningCase{"SaveAfterANewCampaign", true, 0, 0, 0},
                                           OpeningCase{"LoadAfterANewCampaign", false, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SavedCampaignScreens, ANewCampaignOpensBothDialogsOnSlotZero)
{
    // Set before StartCampaign, after which both dialogs open on slot 0 whatever the game
    // remembered.
    Game().LastSavedSlot = 6;
    Game().LastLoadedSlot = 8;
    StartCampaign(QStringLiteral("Jones"), QStringLiteral("Smith"), 9);
    EXPECT_TRUE(Screens().Load<frmSaveCampaign>().optSelection[0]->isChecked());
    EXPECT_TRUE(Screens().Load<frmLoadCampaign>().optSelection[0]->isChecked());
}

// ---- The save ----

TEST_F(SavedCampaignScreens, SavingIntoAnEmptySlotAsksNothingAndWritesTheFileAndTheList)
{
    StartCampaign(QStringLiteral("Jones"), QStringLiteral("Smith"), 18);
    // Week 3, so the list's row reads "Week 3 of 18".
    PlaySomeDays(3, 4);
    const GameSnapshot before = Snapshot();
    Steps.When("frmGameOptions", [](QWidget& w) { Click(w, "cmdSaveCampaign"); });
    Steps.When("frmSaveCampaign", [](QWidget& w) {
        Select(w, 9);
        Click(w, "cmdSave");
    });

    OpenGameOptions();

    EXPECT_TRUE(S.T.Answerer.Asked.empty());
    EXPECT_FALSE(Screens().IsLoaded<frmSaveCampaign>());
    EXPECT_FALSE(Screens().IsLoaded<frmGameOptions>());
    EXPECT_TRUE(Campaign().isVisible()) << "the campaign goes on";
    EXPECT_EQ(Game().LastSavedSlot, 9);
    const auto saved = ReadSavedCampaign(ProgramFolder(), 9);
    ASSERT_TRUE(saved.has_value());
    // The file holds the campaign as it was before the save, except that its own LastSavedSlot is
    // now 9.
    SavedCampaign expected = before.Saved;
    expected.LastSavedSlot = 9;
    EXPECT_EQ(*saved, expected);
    const SavedCampaignIndex index = ReadSavedCampaignIndex(ProgramFolder());
    EXPECT_EQ(index[9],
              (SlotCaptions{QStringLiteral("Gov. Jones (D) vs. Sen. Smith (R)"), QStringLiteral("Week 3 of 18")}));
    // Only the slot file and the list are in the folder: the save leaves nothing else behind.
    EXPECT_EQ(FilesIn(ProgramFolder()).keys(), (QStringList{"QORDATA9.QOR", "STORECAMP.QOR"}));
}

TEST_F(SavedCampaignScreens, ReplacingAUsedSlotAsksAndNoWritesNothing)
{
    StartCampaign(QStringLiteral("Jones"), QStringLiteral("Smith"), 18);
    SaveDirectly(2);
    // Slot 2 is in use, and LastSavedSlot 5 keeps the dialog off it, so Select has to move to it.
    Game().LastSavedSlot = 5;
    PlaySomeDays(2, 3);
    const auto files = FilesIn(ProgramFolder());
    const GameSnapshot before = Snapshot();

    // No first, then Yes, on the same slot. The steps are queued again each round, and Asked is
    // cleared so each round counts one question.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        SCOPED_TRACE(answer == MessageAnswer::Yes ? "Yes" : "No");
        Steps.When("frmGameOptions", [](QWidget& w) { Click(w, "cmdSaveCampaign"); });
        Steps.When("frmSaveCampaign", [](QWidget& w) {
            Select(w, 2);
            Click(w, "cmdSave");
        });
        S.T.Answerer.Expect(answer);
        OpenGameOptions();
        EXPECT_FALSE(Screens().IsLoaded<frmSaveCampaign>()) << "either answer closes the dialog";
        ASSERT_EQ(S.T.Answerer.Asked.size(), 1U);
        const MessageBoxRequest& asked = S.T.Answerer.Asked.back();
        EXPECT_EQ(asked.Text, ReplaceQuestion);
        EXPECT_EQ(asked.Title, QStringLiteral("Save"));
        EXPECT_EQ(asked.Buttons, MessageButtons::YesNo);
        EXPECT_EQ(asked.Preselected, MessageAnswer::Yes);
        S.T.Answerer.Asked.clear();
        if (answer == MessageAnswer::No) {
            // No: not a byte and not a game field changes.
            EXPECT_EQ(FilesIn(ProgramFolder()), files);
            EXPECT_EQ(Snapshot(), before);
        } else {
            // Yes: the slot now holds week 2, where PlaySomeDays left the campaign.
            EXPECT_EQ(ReadSavedCampaign(ProgramFolder(), 2)->WeekNumber, 2);
            EXPECT_EQ(ReadSavedCampaignIndex(ProgramFolder())[2].DurationCaption, QStringLiteral("Week 2 of 18"));
            EXPECT_EQ(Game().LastSavedSlot, 2);
        }
    }
}

// Another copy of the game saves into the slot while the Replace question is
// up: the save the player agreed to would replace a campaign he was never
// asked about, so the row shows that campaign and the question comes again.
// No keeps the other copy's save; Yes replaces it.
TEST_F(SavedCampaignScreens, ASlotAnotherCopySavesIntoMeanwhileIsAskedAboutAgain)
{
    StartCampaign(QStringLiteral("Jones"), QStringLiteral("Smith"), 18);
    PlaySomeDays(2, 3);
    for (const MessageAnswer again : {MessageAnswer::No, MessageAnswer::Yes}) {
        SCOPED_TRACE(again == MessageAnswer::Yes ? "Yes" : "No");
        // Each round starts over: slot 2 holds this campaign, and LastSavedSlot is 5 again, set
        // both before and after SaveDirectly.
        Game().LastSavedSlot = 5;
        SaveDirectly(2);
        Game().LastSavedSlot = 5;
        const GameSnapshot before = Snapshot();
        TestGame other;
        other.Game.DemocraticCandidate.InitializeCandidateValues(QStringLiteral("Other"), QStringLiteral("Gov."), 8, 2,
                                                                 5, 3, 6, 10, 450, 0, 0, 0, 0, 4'000'000, 4, 0, 0, 0);
        other.Game.RepublicanCandidate.InitializeCandidateValues(QStringLiteral("Copy"), QStringLiteral("Sen."), 1, 2,
                                                                 7, 9, 0, 20, 300, 0, 0, 0, 0, 3'500'000, 43, 0, 0, 0);
        other.Game.Clock.SetTotalWeeks(36);
        InitializeCampaignClock(other.Game);
        other.Game.Clock.SetWeekNumber(30);
        other.Game.States.InitializeStateInformation();
        // The row the other copy's save makes, with its candidates and week 30 of 36.
        const SlotCaptions othersRow{CampaignCaption(other.Game.DemocraticCandidate, other.Game.RepublicanCandidate),
                                     DurationCaption(30, 36)};
        QString rowAtSecondQuestion;
        Steps.When("frmGameOptions", [](QWidget& w) { Click(w, "cmdSaveCampaign"); });
        Steps.When("frmSaveCampaign", [](QWidget& w) {
            Select(w, 2);
            Click(w, "cmdSave");
        });
        // Runs as the first question is asked. The other copy saves into slot 2 with its own empty
        // index, so the Yes given then meets a slot that changed under it.
        S.T.Answerer.Expect(MessageAnswer::Yes, [&] {
            SavedCampaignIndex index;
            EXPECT_TRUE(SaveCampaign(ProgramFolder(), other.Game, {}, 2, LookAtSavedSlot(ProgramFolder(), 2), index));
        });
        // Runs as the second question is asked and records what row 2 shows at that moment.
        S.T.Answerer.Expect(again,
                            [&] { rowAtSecondQuestion = Screens().Load<frmSaveCampaign>().lblCampaign[2]->text(); });
        OpenGameOptions();

        ASSERT_EQ(S.T.Answerer.Asked.size(), 2U);
        for (const MessageBoxRequest& asked : S.T.Answerer.Asked)
            EXPECT_EQ(asked.Text, ReplaceQuestion);
        S.T.Answerer.Asked.clear();
        EXPECT_EQ(rowAtSecondQuestion, othersRow.CampaignCaption) << "the campaign the question is about";
        EXPECT_FALSE(Screens().IsLoaded<frmSaveCampaign>());
        const auto saved = ReadSavedCampaign(ProgramFolder(), 2);
        ASSERT_TRUE(saved.has_value());
        // No keeps the other copy's campaign in slot 2 and leaves the game untouched; Yes puts
        // this campaign in, with its LastSavedSlot 2.
        if (again == MessageAnswer::No) {
            EXPECT_EQ(CaptionsOfSavedCampaign(*saved), othersRow) << "the other copy's save stays";
            EXPECT_EQ(Snapshot(), before);
        } else {
            SavedCampaign expected = before.Saved;
            expected.LastSavedSlot = 2;
            EXPECT_EQ(*saved, expected);
            EXPECT_EQ(Game().LastSavedSlot, 2);
        }
        // Either way, the list's row matches the file now in the slot.
        EXPECT_EQ(ReadSavedCampaignIndex(ProgramFolder())[2], CaptionsOfSavedCampaign(*saved));
    }
}

// A slot whose file is there is asked about whatever its row shows: a
// damaged list must not let a save write over a campaign unasked.
TEST_F(SavedCampaignScreens, SavingOverASlotFileAsksEvenWhenItsRowIsDamagedOrEmpty)
{
    StartCampaign(QStringLiteral("Jones"), QStringLiteral("Smith"), 18);
    SaveDirectly(2);
    const QByteArray saved = ReadAll(SavedCampaignPath(ProgramFolder(), 2));
    PlaySomeDays(2, 3);
    Game().LastSavedSlot = 5;
    SavedCampaignIndex absurd;
    // Row 2 gets a campaign caption of 10,000 characters.
    absurd[2] = {QString(10'000, QLatin1Char('W')), QStringLiteral("Week 1 of 18")};
    const struct {
        const char* what;
        QByteArray list;
        QByteArray file;
    } rows[] = {
        {"an empty row over a sound file", WriteSavedCampaignIndex({}), saved},
        {"an absurd row over a damaged file", WriteSavedCampaignIndex(absurd), saved.left(saved.size() / 2)},
        {"an empty row over a damaged file", WriteSavedCampaignIndex({}), "damaged\r\n"},
    };
    // Each case writes both the list and slot 2's file and then answers No; the folder must end as
    // it began.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        WriteAll(SavedCampaignIndexPath(ProgramFolder()), row.list);
        WriteAll(SavedCampaignPath(ProgramFolder(), 2), row.file);
        const auto files = FilesIn(ProgramFolder());
        Steps.When("frmGameOptions", [](QWidget& w) { Click(w, "cmdSaveCampaign"); });
        Steps.When("frmSaveCampaign", [](QWidget& w) {
            Select(w, 2);
            Click(w, "cmdSave");
        });
        S.T.Answerer.Expect(MessageAnswer::No);
        OpenGameOptions();
        ASSERT_EQ(S.T.Answerer.Asked.size(), 1U);
        EXPECT_EQ(S.T.Answerer.Asked.back().Text, ReplaceQuestion);
        S.T.Answerer.Asked.clear();
        EXPECT_EQ(FilesIn(ProgramFolder()), files) << "No writes nothing";
    }
}

// However long a caption the list holds, the load dialog fits the display
// with its buttons inside it: the longest caption the game writes is shown,
// a longer one is damage.
TEST_F(SavedCampaignScreens, TheLoadDialogFitsTheDisplayWhateverTheListHolds)
{
    const QString longestName(clsCandidate::MaximumNameLength, QLatin1Char('W'));
    // The longest name the game allows, on both sides, in the caption form the game writes.
    const QString longest = QStringLiteral("Gov. %1 (D) vs. Sen. %1 (R)").arg(longestName);
    const struct {
        const char* what;
        SlotCaptions captions;
        bool shown;
    } rows[] = {
        {"the longest caption the game writes", {longest, QStringLiteral("Week 250 of 250")}, true},
        {"a caption of 10,000 characters", {QString(10'000, QLatin1Char('W')), QStringLiteral("Week 1 of 4")}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SavedCampaignIndex index;
        // Every slot gets the same captions, so all ten rows are as long as the case.
        for (SlotCaptions& slot : index)
            slot = row.captions;
        WriteAll(SavedCampaignIndexPath(ProgramFolder()), WriteSavedCampaignIndex(index));
        frmLoadCampaign& dialog = Screens().Load<frmLoadCampaign>();
        dialog.show();
        Settle();
        // The 10,000-character caption is refused as damage and shows empty.
        EXPECT_EQ(dialog.lblCampaign[0]->text(), row.shown ? row.captions.CampaignCaption : QString());
        // The frame is at most 1366 pixels wide, and each button's rectangle, mapped into dialog
        // coordinates, must lie inside the dialog.
        EXPECT_LE(dialog.frameGeometry().width(), 1366);
        for (QPushButton* button : {dialog.cmdLoad, dialog.cmdCancel}) {
            const QRect inside = QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size());
            EXPECT_TRUE(dialog.rect().contains(inside)) << button->objectName().toStdString();
        }
        dialog.close();
        Settle();
    }
}

// ---- The load ----

TEST_F(SavedCampaignScreens, ALoadFromTheOptionsMenuAsksFirstAndNoReadsNothing)
{
    StartCampaign(QStringLiteral("Jones"), QStringLiteral("Smith"), 18);
    PlaySomeDays(3, 5);
    // Slot 1 holds week 3, day 5; the campaign then moves to week 4, day 2 and is snapshotted
    // there.
    SaveDirectly(1);
    PlaySomeDays(4, 2);
    const GameSnapshot before = Snapshot();
    Steps.When("frmGameOptions", [](QWidget& w) { Click(w, "cmdLoadCampaign"); });
    Steps.When("frmLoadCampaign", [](QWidget& w) {
        Select(w, 1);
        Click(w, "cmdLoad");
    });
    S.T.Answerer.Expect(MessageAnswer::No);

    OpenGameOptions();

    ASSERT_EQ(S.T.Answerer.Asked.size(), 1U);
    EXPECT_EQ(S.T.Answerer.Asked[0].Text, LoadOverQuestion);
    EXPECT_EQ(S.T.Answerer.Asked[0].Title, QStringLiteral("Load"));
    EXPECT_EQ(S.T.Answerer.Asked[0].Preselected, MessageAnswer::Yes);
    EXPECT_FALSE(Screens().IsLoaded<frmLoadCampaign>());
    // The load dialog clears CampaignLoaded as it opens, and No does not set it again.
    EXPECT_FALSE(Game().CampaignLoaded);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(SavedCampaignScreens, ALoadFromTheOptionsMenuRestoresTheSavedCampaign)
{
    StartCampaign(QStringLiteral("Jones"), QStringLiteral("Smith"), 18);
    PlaySomeDays(3, 5);
    // Saved at week 3, day 5, with the Democrat to play. Afterwards the campaign moves on, the
    // Democrat is renamed and LastSavedSlot is set to 0, so each of these must come back from the
    // file.
    SaveDirectly(6);
    const GameSnapshot saved = Snapshot();
    PlaySomeDays(5, 2);
    Game().DemocraticCandidate.SetName(QStringLiteral("Other"));
    Game().LastSavedSlot = 0;

    GameSnapshot loaded{};
    Steps.When("frmGameOptions", [](QWidget& w) { Click(w, "cmdLoadCampaign"); });
    Steps.When("frmLoadCampaign", [this, &loaded](QWidget& w) {
        // The game as the load leaves it, before the campaign screen redraws.
        QObject::connect(&static_cast<Screen&>(w), &Screen::Unloaded, [this, &loaded] { loaded = Snapshot(); });
        Select(w, 6);
        Click(w, "cmdLoad");
    });
    S.T.Answerer.Expect(MessageAnswer::Yes);
    OpenGameOptions();

    EXPECT_EQ(loaded.Saved, saved.Saved);
    EXPECT_EQ(loaded.LastDayAction, Campaign().lblDayOfWeekAction[3]->text()) << "the day before the saved one";
    EXPECT_EQ(loaded.LastLoadedSlot, 6);
    EXPECT_TRUE(loaded.CampaignLoaded);
    // CurrentCandidate points back at the game's own Democrat, whose turn it was when the campaign
    // was saved.
    EXPECT_EQ(loaded.CurrentCandidate, &Game().DemocraticCandidate);
    EXPECT_FALSE(Screens().IsLoaded<frmGameOptions>());
    EXPECT_TRUE(Campaign().isVisible());
    // The save dialog now offers the slot the loaded campaign was saved into.
    EXPECT_TRUE(Screens().Load<frmSaveCampaign>().optSelection[6]->isChecked());
}

TEST_F(SavedCampaignScreens, ALoadFromTheTitleAsksNothingAndOpensTheCampaignScreen)
{
    const QString golden = QStringLiteral(QOR_TEST_DATA_DIR "/saved-campaign/week-three-wednesday");
    // Test data files, not written by this run's save, copied into the program folder; no campaign
    // is started before the title loads one.
    for (const char* file : {"QORDATA3.QOR", "STORECAMP.QOR"})
        WriteAll(QDir(ProgramFolder()).filePath(QLatin1String(file)),
                 ReadAll(QDir(golden).filePath(QLatin1String(file))));
    const auto saved = ReadSavedCampaign(ProgramFolder(), 3);
    ASSERT_TRUE(saved.has_value());
    ShowTitleScreen(S.T.Tools);
    Settle();
    frmQORTitle& title = Screens().Load<frmQORTitle>();
    ASSERT_TRUE(title.cmdLoadCampaign->isEnabled());

    SavedCampaign loaded;
    Steps.When("frmLoadCampaign", [this, &loaded](QWidget& w) {
        QObject::connect(&static_cast<Screen&>(w), &Screen::Unloaded,
                         [this, &loaded] { loaded = CaptureSavedCampaign(Game(), Journal()); });
        // The list row shows the copied file's duration before any load.
        EXPECT_EQ(static_cast<frmLoadCampaign&>(w).lblDuration[3]->text(), QStringLiteral("Week 3 of 18"));
        Select(w, 3);
        Click(w, "cmdLoad");
    });
    QTest::mouseClick(title.cmdLoadCampaign, Qt::LeftButton);
    Settle();

    EXPECT_TRUE(Steps.Done());
    EXPECT_TRUE(S.T.Answerer.Asked.empty()) << "no load-over question from the title";
    EXPECT_EQ(loaded, *saved);
    EXPECT_EQ(Game().LastLoadedSlot, 3);
    EXPECT_FALSE(Screens().IsLoaded<frmQORTitle>());
    ASSERT_TRUE(Screens().IsLoaded<frmCampaign>());
    EXPECT_TRUE(Campaign().isVisible());
    // No campaign was set up by the test, so the total weeks and the window title come from the
    // loaded file.
    EXPECT_EQ(Campaign().lblTotalWeeks->text(), QStringLiteral("18"));
    EXPECT_EQ(Campaign().windowTitle(), QStringLiteral("QOR: Sen. Your Name Here, Republican"));
    // Going from the title to the campaign never closes every screen at once.
    EXPECT_EQ(Ended.count(), 0);
}

// ---- Cancel, the close box and Quit ----

struct CancelCase {
    const char* Name;
    // The screen that Cancel or the close box is used on: the options menu or one of the dialogs
    // it opens.
    const char* Screen;
    bool CloseBox;
};

void PrintTo(const CancelCase& c, std::ostream* os)
{
    *os << c.Name;
}

class CancelChangesNothing : public SavedCampaignScreens, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelChangesNothing, LeavesTheGameAndTheFilesAsTheyWere)
{
    const CancelCase& c = GetParam();
    StartCampaign(QStringLiteral("Jones"), QStringLiteral("Smith"), 18);
    PlaySomeDays(3, 4);
    SaveDirectly(5);
    Game().QuitRequested = true; // left over: the options menu clears it as it opens
    const auto files = FilesIn(ProgramFolder());
    GameSnapshot before = Snapshot();
    // Expected false because the options menu clears the flag as it opens.
    before.QuitRequested = false;

    // Captures the case by value, so the queued steps still hold it after this scope.
    const auto leave = [c](QWidget& w) {
        if (c.CloseBox)
            w.close();
        else
            Click(w, "cmdCancel");
    };
    if (QLatin1String(c.Screen) == QLatin1String("frmGameOptions")) {
        Steps.When("frmGameOptions", leave);
    } else {
        Steps.When("frmGameOptions", [c](QWidget& w) {
            Click(w,
                  QLatin1String(c.Screen) == QLatin1String("frmSaveCampaign") ? "cmdSaveCampaign" : "cmdLoadCampaign");
        });
        // A row is selected first, so leaving after a selection must still change nothing.
        Steps.When(c.Screen, [leave](QWidget& w) {
            Select(w, 5);
            leave(w);
        });
    }
    OpenGameOptions();

    EXPECT_TRUE(S.T.Answerer.Asked.empty());
    EXPECT_FALSE(Screens().IsLoaded(QLatin1String(c.Screen)));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(FilesIn(ProgramFolder()), files);
    EXPECT_TRUE(Campaign().isVisible());
}

INSTANTIATE_TEST_SUITE_P(EachDialog, CancelChangesNothing,
                         ::testing::Values(CancelCase{"OptionsCancel", "frmGameOptions", false},
                                           CancelCase{"OptionsCloseBox", "frmGameOptions", true},
                                           CancelCase{"SaveCancel", "frmSaveCampaign", false},
                                           CancelCase{"SaveCloseBox", "frmSaveCampaign", true},
                                           CancelCase{"LoadCancel", "frmLoadCampaign", false},
                                           CancelCase{"LoadCloseBox", "frmLoadCampaign", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SavedCampaignScreens, QuitInTheOptionsMenuEndsTheCampaignWithOneQuestion)
{
    StartCampaign(QStringLiteral("Jones"), QStringLiteral("Smith"), 9);
    frmGameOptions* menu = nullptr;
    // The menu's steps are queued twice, one for each Quit click, and the answers go No, then Yes.
    Steps.When("frmGameOptions", [&menu](QWidget& w) {
        menu = static_cast<frmGameOptions*>(&w);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Game Options"));
        Click(w, "cmdQuit");
    });
    Steps.When("frmGameOptions", [](QWidget& w) { Click(w, "cmdQuit"); });
    S.T.Answerer.Expect(MessageAnswer::No);
    S.T.Answerer.Expect(MessageAnswer::Yes);

    // Clicked directly and waited on for up to 5000 ms until every screen has closed, since the
    // quit leaves no campaign screen to come back to.
    QTest::mouseClick(Campaign().cmdGameOptions, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Ended.count() > 0; }, 5000));
    Settle();

    ASSERT_EQ(S.T.Answerer.Asked.size(), 2U) << "No keeps the menu open; Yes asks nothing more";
    for (const MessageBoxRequest& asked : S.T.Answerer.Asked) {
        EXPECT_EQ(asked.Text, QStringLiteral("Are you sure you want to quit QOR?"));
        EXPECT_EQ(asked.Preselected, MessageAnswer::No);
    }
    EXPECT_TRUE(Game().QuitRequested);
    EXPECT_FALSE(Screens().IsLoaded<frmCampaign>());
    EXPECT_EQ(Ended.count(), 1);
}

// ---- Files that cannot be read or written ----

// The folder refuses every new file: read-only, and for root, who writes
// regardless, immutable while the guard lives.
class UnwritableFolder {
public:
    // Takes the write bits away from everyone. As root, chattr +i is also run, and m_immutable
    // records whether it succeeded, so only then is it undone.
    explicit UnwritableFolder(const QString& folder) : m_folder(folder)
    {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        if (geteuid() == 0)
            m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0;
    }
    ~UnwritableFolder()
    {
        // Undoes chattr only if it took, then gives the owner read, write and search back.
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_folder});
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool Holds() const
    {
        // Tries to create a file and returns true when that is refused. A file that does get made
        // is removed, so the folder's contents stay as the test saw them.
        QFile probe(QDir(m_folder).filePath(QStringLiteral("probe")));
        const bool written = probe.open(QIODevice::WriteOnly);
        if (written)
            probe.remove();
        return !written;
    }

private:
    QString m_folder;
    bool m_immutable = false;
};

TEST_F(SavedCampaignScreens, ASaveIntoAReadOnlyFolderSaysSoAndChangesNothing)
{
    StartCampaign(QStringLiteral("Jones"), QStringLiteral("Smith"), 18);
    SaveDirectly(2);
    PlaySomeDays(3, 4);
    const auto files = FilesIn(ProgramFolder());
    const GameSnapshot before = Snapshot();
    UnwritableFolder readOnly(ProgramFolder());
    // Where the guard does not hold, the test is skipped rather than run against a writable
    // folder.
    if (!readOnly.Holds())
        GTEST_SKIP() << "this machine lets the test write into a read-only folder";

    // Slot 2 already holds a save, so the replace question comes first; slot 3 is empty and goes
    // straight to the error.
    for (const int slot : {2, 3}) {
        SCOPED_TRACE(slot);
        Steps.When("frmGameOptions", [](QWidget& w) { Click(w, "cmdSaveCampaign"); });
        Steps.When("frmSaveCampaign", [slot](QWidget& w) {
            Select(w, slot);
            Click(w, "cmdSave");
        });
        if (slot == 2)
            S.T.Answerer.Expect(MessageAnswer::Yes); // replace
        S.T.Answerer.Expect(MessageAnswer::Ok);
        OpenGameOptions();

        ASSERT_FALSE(S.T.Answerer.Asked.empty());
        const MessageBoxRequest& told = S.T.Answerer.Asked.back();
        EXPECT_EQ(told.Buttons, MessageButtons::Ok);
        EXPECT_EQ(told.Title, QStringLiteral("Save"));
        // The message names the folder with native separators.
        EXPECT_TRUE(told.Text.contains(QDir::toNativeSeparators(ProgramFolder()))) << told.Text.toStdString();
        S.T.Answerer.Asked.clear();
        EXPECT_EQ(FilesIn(ProgramFolder()), files);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_TRUE(Campaign().isVisible()) << "the game goes on";
    }
}

// Another copy of the game writes into the folder for longer than a save
// waits: the save says so plainly, as no fault of the folder, and writes
// nothing; once the other copy is done, the same save goes in.
TEST_F(SavedCampaignScreens, ASaveWhileAnotherCopyWritesSaysSoAndWritesNothing)
{
    StartCampaign(QStringLiteral("Jones"), QStringLiteral("Smith"), 18);
    PlaySomeDays(3, 4);
    const GameSnapshot before = Snapshot();
    const auto saveIntoSlot4 = [this] {
        Steps.When("frmGameOptions", [](QWidget& w) { Click(w, "cmdSaveCampaign"); });
        Steps.When("frmSaveCampaign", [](QWidget& w) {
            Select(w, 4);
            Click(w, "cmdSave");
        });
        OpenGameOptions();
    };
    {
        // Holds the folder's lock for 30 seconds and releases it at the end of this block, before
        // the second save.
        FolderLockHolder other(ProgramFolder(), std::chrono::seconds(30));
        ASSERT_TRUE(other.Holds());
        S.T.Answerer.Expect(MessageAnswer::Ok);
        saveIntoSlot4();
    }
    ASSERT_EQ(S.T.Answerer.Asked.size(), 1U);
    const MessageBoxRequest& told = S.T.Answerer.Asked.back();
    EXPECT_EQ(told.Title, QStringLiteral("Save"));
    EXPECT_TRUE(told.Text.contains(QStringLiteral("another copy of QOR was writing"))) << told.Text.toStdString();
    EXPECT_TRUE(told.Text.contains(QStringLiteral("Nothing was written"))) << told.Text.toStdString();
    EXPECT_FALSE(told.Text.contains(QStringLiteral("cannot write"))) << "not a fault of the folder";
    S.T.Answerer.Asked.clear();
    // No save had been made yet, so the folder stays empty.
    EXPECT_TRUE(FilesIn(ProgramFolder()).isEmpty());
    EXPECT_EQ(Snapshot(), before);

    // The same save again, now with nothing holding the folder: no message, and slot 4 is written.
    saveIntoSlot4();
    EXPECT_TRUE(S.T.Answerer.Asked.empty());
    EXPECT_TRUE(ReadSavedCampaign(ProgramFolder(), 4).has_value());
}

// A slot file damaged or missing: the load says so and leaves the game, its
// journal and the files as they were; the dialog stays open for another try.
struct DamagedLoadCase {
    std::string Name;
    QByteArray SlotFile; // empty: no file
    QByteArray SlotList; // empty: the list the saves wrote
};

void PrintTo(const DamagedLoadCase& c, std::ostream* os)
{
    *os << c.Name;
}

QByteArray GoodSlotFile()
{
    // The same test data slot file that the title load copies.
    return ReadAll(QStringLiteral(QOR_TEST_DATA_DIR "/saved-campaign/week-three-wednesday/QORDATA3.QOR"));
}

std::vector<DamagedLoadCase> DamagedLoadCases()
{
    const QByteArray good = GoodSlotFile();
    // Each hand-made case damages the good file. Truncated keeps half of it,
    // TextWhereNumbersBelong puts a word where a pair of numbers stood, and OneLineTooMany adds a
    // line. OverLongSlotList cuts the file and writes a list of 11 KiB of quote characters ahead
    // of the good bytes.
    std::vector<DamagedLoadCase> cases{
        {"Missing", {}, {}},
        {"Truncated", good.left(good.size() / 2), {}},
        {"TextWhereNumbersBelong", QByteArray(good).replace("5000000,4700000", "lots,4700000"), {}},
        {"OneLineTooMany", good + "0\r\n", {}},
        {"OverLongSlotList", good.left(good.size() - 10), QByteArray(11 * 1024, '"') + "\r\n" + good},
    };
    // Every refusal of a value no campaign holds, one seed each.
    QDirIterator seeds(QStringLiteral(QOR_FUZZ_CORPUS_DIR "/load"), {QStringLiteral("refused-*")}, QDir::Files);
    while (seeds.hasNext()) {
        const QString seed = seeds.next();
        // Base names lose their dashes, since gtest test names take only letters, digits and
        // underscores: "refused-a-b" becomes "refusedab".
        cases.push_back({QFileInfo(seed).baseName().remove(QLatin1Char('-')).toStdString(), ReadAll(seed), {}});
    }
    return cases;
}

class DamagedLoad : public SavedCampaignScreens, public ::testing::WithParamInterface<DamagedLoadCase> {};

TEST_P(DamagedLoad, SaysSoAndLeavesTheCampaignItsJournalAndTheFilesAsTheyWere)
{
    const DamagedLoadCase& c = GetParam();
    StartCampaign(QStringLiteral("Jones"), QStringLiteral("Smith"), 18);
    PlaySomeDays(2, 5);
    // Slot 3 holds week 2, day 5. The campaign then moves to week 4, day 3, and LastLoadedSlot 7
    // shows whether a failed load sets it.
    SaveDirectly(3);
    PlaySomeDays(4, 3);
    Game().LastLoadedSlot = 7;
    // An empty SlotFile removes the slot's file, and an empty SlotList keeps the list SaveDirectly
    // wrote.
    if (!c.SlotFile.isEmpty())
        WriteAll(SavedCampaignPath(ProgramFolder(), 3), c.SlotFile);
    else
        QFile::remove(SavedCampaignPath(ProgramFolder(), 3));
    if (!c.SlotList.isEmpty())
        WriteAll(SavedCampaignIndexPath(ProgramFolder()), c.SlotList);
    const auto files = FilesIn(ProgramFolder());
    const GameSnapshot before = Snapshot();

    Steps.When("frmGameOptions", [](QWidget& w) { Click(w, "cmdLoadCampaign"); });
    Steps.When("frmLoadCampaign", [](QWidget& w) {
        Select(w, 3);
        Click(w, "cmdLoad");
        // The failure leaves the dialog up; Cancel then closes it.
        EXPECT_TRUE(w.isVisible()) << "the dialog stays for another slot or Cancel";
        Click(w, "cmdCancel");
    });
    // Yes to the load-over question, then Ok to the failure message, which is the second one
    // asked.
    S.T.Answerer.Expect(MessageAnswer::Yes);
    S.T.Answerer.Expect(MessageAnswer::Ok);
    OpenGameOptions();

    ASSERT_EQ(S.T.Answerer.Asked.size(), 2U);
    const MessageBoxRequest& told = S.T.Answerer.Asked[1];
    EXPECT_EQ(told.Buttons, MessageButtons::Ok);
    EXPECT_EQ(told.Title, QStringLiteral("Load"));
    EXPECT_TRUE(told.Text.contains(QStringLiteral("QORDATA3.QOR"))) << told.Text.toStdString();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(FilesIn(ProgramFolder()), files);
    EXPECT_TRUE(Campaign().isVisible()) << "the game goes on";
    PlaySomeDays(4, 4);
}

// The case list, fuzz seeds included, is built when the suite registers, and each test is named
// after its case.
INSTANTIATE_TEST_SUITE_P(Files, DamagedLoad, ::testing::ValuesIn(DamagedLoadCases()),
                         [](const auto& info) { return info.param.Name; });

} // namespace
