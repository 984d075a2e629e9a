/*
 * Exercises the candidate-status set-up screen: defaults on load, the 32-point cap on the five
 * issue bars, unpopularity after each move, profession presets, what the name boxes accept, the
 * focus order, and starting or quitting. The fixture registers the real screen plus a
 * CampaignStandIn under the name "frmCampaign". When the set-up screen shows it, its load copies
 * the game's clock, names and UI calls into Started. Side gathers one party's controls and
 * candidate, so most checks run unchanged for both parties. Tests call ShowScreen first so the
 * window is active, send QTest mouse and key events, and call Settle before reading results.
 */
#include "campaign/screens/frmCandidateStatus.h"

#include "app/AllScreens.h"
#include "campaign/GameState.h"
#include "model/StateInformation.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestToolkit.h"
#include "toolkit/StretchedPicture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

// What the campaign screen saw of the game when it loaded.
struct CampaignStart {
    // Copied from G.Ui.Calls, so it lists only the UI calls the game made before the campaign
    // screen loaded.
    QStringList UiCalls;
    std::uint8_t Day = 0;
    std::uint8_t Week = 0;
    std::uint8_t Turn = 0;
    QString DemocratName;
    QString RepublicanName;
    // True when the set-up screen was still loaded at that moment.
    bool SetUpScreenLoaded = false;
};

// Stands in for the campaign screen, which the set-up screen only shows.
class CampaignStandIn : public Screen {
public:
    CampaignStandIn(Toolkit& tools, std::function<void()> onLoad) : Screen(tools), m_onLoad(std::move(onLoad)) {}

protected:
    // Runs the fixture's capture when the registry loads this screen.
    void Form_Load() override { m_onLoad(); }

private:
    std::function<void()> m_onLoad;
};

enum class Party { Democratic, Republican };

// The controls and the candidate of one side, read off the screen.
struct Side {
    QComboBox* Profession;
    QLineEdit* Name;
    // Bars and Values hold Unemployment, Taxes, National Debt, Drug War and Education in that
    // order, the order ExpectPositions reads the candidate's getters in.
    std::array<QScrollBar*, 5> Bars;
    std::array<QLabel*, 5> Values;
    QLabel* Total;
    QLabel* Unpopularity;
    clsCandidate* Candidate;
};

class CandidateStatusScreen : public ::testing::Test {
protected:
    CandidateStatusScreen()
    {
        Screens().Register<frmCandidateStatus>([this] { return new frmCandidateStatus(T.Tools, G.Game); });
        Screens().Register(QStringLiteral("frmCampaign"), [this]() -> Screen* {
            return new CampaignStandIn(T.Tools, [this] {
                // Built at load time, so Started records the game as the campaign screen first saw
                // it.
                Started = CampaignStart{G.Ui.Calls,
                                        G.Game.Clock.GetDayOfWeek(),
                                        G.Game.Clock.GetWeekNumber(),
                                        G.Game.Clock.GetCandidateTurn(),
                                        G.Game.DemocraticCandidate.Name(),
                                        G.Game.RepublicanCandidate.Name(),
                                        Screens().IsLoaded<frmCandidateStatus>()};
            });
        });
    }

    ScreenRegistry& Screens() { return T.Tools.Screens(); }

    // Shown and active, so the focus moves as the player moves it.
    frmCandidateStatus& ShowScreen()
    {
        // Show, then Settle, so the window exists on screen; Load returns that same loaded
        // instance.
        Screens().Show<frmCandidateStatus>();
        Settle();
        frmCandidateStatus& screen = Screens().Load<frmCandidateStatus>();
        // Making the window active lets setFocus and key clicks move the focus as a player's input
        // would.
        QApplication::setActiveWindow(&screen);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
        return screen;
    }

    Side SideOf(Party party)
    {
        // Fetched anew on each call, so a Side always points at the loaded screen's controls.
        frmCandidateStatus& s = Screens().Load<frmCandidateStatus>();
        if (party == Party::Democratic) {
            return {s.cboDemocraticCandidateProfession,
                    s.txtDemocraticCandidateName,
                    {s.hsbDemocraticUnemployment, s.hsbDemocraticTaxes, s.hsbDemocraticNationalDebt,
                     s.hsbDemocraticDrugWar, s.hsbDemocraticEducation},
                    {s.lblDemocraticUnemployment, s.lblDemocraticTaxes, s.lblDemocraticNationalDebt,
                     s.lblDemocraticDrugWar, s.lblDemocraticEducation},
                    s.lblDemocraticTotalIssuePoints,
                    s.lblDemocraticUnpopularity,
                    &G.Game.DemocraticCandidate};
        }
        return {s.cboRepublicanCandidateProfession,
                s.txtRepublicanCandidateName,
                {s.hsbRepublicanUnemployment, s.hsbRepublicanTaxes, s.hsbRepublicanNationalDebt, s.hsbRepublicanDrugWar,
                 s.hsbRepublicanEducation},
                {s.lblRepublicanUnemployment, s.lblRepublicanTaxes, s.lblRepublicanNationalDebt, s.lblRepublicanDrugWar,
                 s.lblRepublicanEducation},
                s.lblRepublicanTotalIssuePoints,
                s.lblRepublicanUnpopularity,
                &G.Game.RepublicanCandidate};
    }

    static void Settle()
    {
        // Three rounds, since handlers run in one round may post events for the next.
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        }
        // Deletes screens queued for deletion now, so IsLoaded and the checks see them gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A click on one of a bar's two arrows, as the player makes it.
    static void ClickLeftArrow(QScrollBar* bar)
    {
        // Two pixels in from the left edge at mid-height lands on the bar's left arrow.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(2, bar->height() / 2));
    }
    static void ClickRightArrow(QScrollBar* bar)
    {
        // Three pixels in from the right edge lands on the right arrow.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 3, bar->height() / 2));
    }

    // The five positions as the bars, the labels and the candidate hold them.
    static void ExpectPositions(const Side& side, std::array<int, 5> positions, int total, const char* unpopularity)
    {
        const clsCandidate& c = *side.Candidate;
        const std::array<int, 5> stored = {c.Unemployment(), c.Taxes(), c.NationalDebt(), c.DrugWar(), c.Education()};
        // The candidate's stored values must match too, not just what the screen shows.
        EXPECT_EQ(stored, positions);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(side.Bars[i]->value(), positions[i]) << "bar " << i;
            EXPECT_EQ(side.Values[i]->text(), QString::number(positions[i])) << "label " << i;
        }
        EXPECT_EQ(side.Total->text(), QString::number(total));
        EXPECT_EQ(side.Unpopularity->text(), QString::fromLatin1(unpopularity));
        // The label shows the candidate's stored unpopularity followed by a percent sign, for
        // example 12 shows as "12%".
        EXPECT_EQ(QString::number(c.Unpopularity()) + '%', QString::fromLatin1(unpopularity));
    }

    // Moves the positions from the opening 8, 0, 0, 3, 0 to 10, 10, 10, 2, 0
    // in an order that keeps every step within 32.
    static void SetFullPositions(const Side& side)
    {
        // From 11 points: Drug War 3 to 2 makes 10, then Unemployment to 10 makes 12, Taxes to 10
        // makes 22, and National Debt to 10 makes 32.
        side.Bars[3]->setValue(2);
        side.Bars[0]->setValue(10);
        side.Bars[1]->setValue(10);
        side.Bars[2]->setValue(10);
    }

    // The profession box's choice made with the arrow keys, item by item.
    static void ChooseProfessionByKeys(const Side& side, const QString& title)
    {
        // findText gives -1 for a title not in the list, which the assertion stops at.
        const int target = side.Profession->findText(title);
        ASSERT_GE(target, 0) << title.toStdString();
        side.Profession->setFocus();
        while (side.Profession->currentIndex() != target) {
            // One key per item, so each item passed on the way is chosen in turn, as when a player
            // scrolls.
            QTest::keyClick(side.Profession, side.Profession->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        }
    }

    // Replaces the box's text by typing, as the player does.
    static void TypeName(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        // Select all and Backspace empty the box by keys, so the screen sees the clearing as well
        // as the typing.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    TestToolkit T;
    TestGame G;
    std::optional<CampaignStart> Started;
};

// Each side right after the load: "Gov.", the default name, the positions
// 8, 0, 0, 3, 0 with their total of 11 filled through the nested bar events,
// and a candidate holding exactly the defaults.
TEST_F(CandidateStatusScreen, BothFramesOpenOnTheGovernorDefaults)
{
    // Left over from an earlier campaign: the load overwrites it all.
    for (clsCandidate* c : {&G.Game.DemocraticCandidate, &G.Game.RepublicanCandidate}) {
        // Arbitrary values on every field, so each default checked below must have been written by
        // the load.
        c->InitializeCandidateValues("Old", "Rev.", 1, 2, 3, 4, 5, 60, 70, 5, 2, 9, 4, 800, 12, 300, 9000, 30);
    }
    ShowScreen();

    for (Party party : {Party::Democratic, Party::Republican}) {
        SCOPED_TRACE(party == Party::Democratic ? "Democratic" : "Republican");
        const Side side = SideOf(party);
        // Index 3 is "Gov." in the profession list's own order.
        EXPECT_EQ(side.Profession->currentIndex(), 3);
        EXPECT_EQ(side.Profession->currentText(), QStringLiteral("Gov."));
        EXPECT_EQ(side.Name->text(), QStringLiteral("Your Name Here"));
        ExpectPositions(side, {8, 0, 0, 3, 0}, 11, "0%");
        const clsCandidate& c = *side.Candidate;
        EXPECT_EQ(c.Name(), QStringLiteral("Your Name Here"));
        EXPECT_EQ(c.Profession(), QStringLiteral("Gov."));
        EXPECT_EQ(c.Health(), 500);
        EXPECT_EQ(c.Treasury(), 5'000'000);
        EXPECT_EQ(c.ResidingState(), WashingtonDC);
        EXPECT_EQ(c.ElectoralVotes(), 0);
        EXPECT_EQ(c.PopularVotes(), 0);
        EXPECT_EQ(c.StatesCarriedInElection(), 0);
    }
    // The governor's expectations came with the defaults: short of 8 on
    // Unemployment costs 6 points a step.
    clsCandidate probe = G.Game.RepublicanCandidate;
    probe.SetUnemployment(7);
    EXPECT_EQ(probe.CalculateUnpopularityFromCandidateStatus(), 6);

    // The first control in the tab order has the focus on load.
    EXPECT_EQ(QApplication::focusWidget(), Screens().Load<frmCandidateStatus>().cboDemocraticCandidateProfession);
}

TEST_F(CandidateStatusScreen, AtThirtyTwoPointsARaiseIsTakenBackAndLoweringStillWorks)
{
    ShowScreen();
    for (Party party : {Party::Democratic, Party::Republican}) {
        SCOPED_TRACE(party == Party::Democratic ? "Democratic" : "Republican");
        const Side side = SideOf(party);
        SetFullPositions(side);
        ExpectPositions(side, {10, 10, 10, 2, 0}, 32, "0%");

        // At 32 points, raising Education from 0 or Drug War from 2 would pass 32, so the bar goes
        // back.
        ClickRightArrow(side.Bars[4]);
        ExpectPositions(side, {10, 10, 10, 2, 0}, 32, "0%");
        ClickRightArrow(side.Bars[3]);
        ExpectPositions(side, {10, 10, 10, 2, 0}, 32, "0%");
        side.Bars[3]->setFocus();
        // Key moves obey the same cap as arrow clicks.
        QTest::keyClick(side.Bars[3], Qt::Key_Right);
        ExpectPositions(side, {10, 10, 10, 2, 0}, 32, "0%");

        // A jump past 32 ends at the highest value that keeps 32.
        ClickLeftArrow(side.Bars[2]);
        ClickLeftArrow(side.Bars[2]);
        ClickLeftArrow(side.Bars[2]);
        // Three steps lower National Debt from 10 to 7, leaving 29.
        ExpectPositions(side, {10, 10, 7, 2, 0}, 29, "0%");
        side.Bars[4]->setFocus();
        // End asks for 10 on Education, but 29 + 10 is 39, so the bar stops at 3, giving 32.
        QTest::keyClick(side.Bars[4], Qt::Key_End);
        ExpectPositions(side, {10, 10, 7, 2, 3}, 32, "0%");
    }
    // Each side counts its own points.
    EXPECT_EQ(G.Game.DemocraticCandidate.Education(), 3);
}

TEST_F(CandidateStatusScreen, TheUnpopularityFollowsEveryArrowClick)
{
    ShowScreen();
    const Side side = SideOf(Party::Democratic);
    const char* const lowering[] = {"6%", "12%", "18%"};
    for (const char* shown : lowering) {
        // Each step below 8 on Unemployment adds 6: 7, 6 and 5 give 6%, 12% and 18%.
        ClickLeftArrow(side.Bars[0]);
        EXPECT_EQ(side.Unpopularity->text(), QString::fromLatin1(shown));
    }
    ExpectPositions(side, {5, 0, 0, 3, 0}, 8, "18%");

    ClickRightArrow(side.Bars[3]);
    ClickRightArrow(side.Bars[3]);
    // Drug War 3 to 5 adds 12 to the 18, giving 30%.
    ExpectPositions(side, {5, 0, 0, 5, 0}, 10, "30%");

    for (int click = 0; click < 3; ++click) {
        ClickRightArrow(side.Bars[0]);
    }
    // Back at 8, Unemployment costs nothing, leaving the 12 from Drug War at 5.
    ExpectPositions(side, {8, 0, 0, 5, 0}, 13, "12%");
    EXPECT_EQ(side.Candidate->Unpopularity(), 12);

    // The keys move a focused bar the same way: left, up and Page Up lower it.
    side.Bars[3]->setFocus();
    // The page step is 1, so Page Up and Page Down move the bar one step like the arrows. Drug War
    // runs 5, 4, 3, 4, 5, 4, 5.
    const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_Left, "6%"},   {Qt::Key_Up, "0%"},
                                                    {Qt::Key_Right, "6%"},  {Qt::Key_Down, "12%"},
                                                    {Qt::Key_PageUp, "6%"}, {Qt::Key_PageDown, "12%"}};
    for (const auto& [key, shown] : keys) {
        QTest::keyClick(side.Bars[3], key);
        EXPECT_EQ(side.Unpopularity->text(), QString::fromLatin1(shown)) << "key " << static_cast<int>(key);
    }
    // The other side is untouched.
    ExpectPositions(SideOf(Party::Republican), {8, 0, 0, 3, 0}, 11, "0%");
}

TEST_F(CandidateStatusScreen, AGovernorAgainstAllHisExpectationsCostsNinetyPercent)
{
    ShowScreen();
    const Side side = SideOf(Party::Republican);
    side.Bars[0]->setFocus();
    QTest::keyClick(side.Bars[0], Qt::Key_Home);
    side.Bars[3]->setFocus();
    QTest::keyClick(side.Bars[3], Qt::Key_End);

    // Unemployment at 0 costs 8 × 6 = 48, and Drug War at 10 costs 7 × 6 = 42: 90% in all.
    ExpectPositions(side, {0, 0, 0, 10, 0}, 10, "90%");
}

// Choosing a profession throws the positions away for its preset, and the
// unpopularity goes to 0 even when no bar had to move.
struct ProfessionCase {
    const char* Name;
    std::array<int, 5> Before;
    const char* Profession;
    std::array<int, 5> After;
    int Total;
};

class ChoosingAProfession : public CandidateStatusScreen, public ::testing::WithParamInterface<ProfessionCase> {};

TEST_P(ChoosingAProfession, ShowsThePresetAndNoUnpopularity)
{
    ShowScreen();
    const ProfessionCase& row = GetParam();
    const Side side = SideOf(Party::Democratic);
    // Lowered first, raised after, so no step passes 32.
    for (int i = 0; i < 5; ++i) {
        // Lowering pass: each bar moves only down here, so the total never rises above its start.
        side.Bars[i]->setValue(std::min(side.Bars[i]->value(), row.Before[i]));
    }
    for (int i = 0; i < 5; ++i) {
        // Raising pass: with every bar at or below its target, each rise keeps the total at or
        // under the target total.
        side.Bars[i]->setValue(row.Before[i]);
    }

    // The profession is chosen by keys, as a player would choose it.
    ChooseProfessionByKeys(side, QString::fromLatin1(row.Profession));

    EXPECT_EQ(side.Candidate->Profession(), QString::fromLatin1(row.Profession));
    // The preset's five values replace the bars, and the unpopularity shows 0%.
    ExpectPositions(side, row.After, row.Total, "0%");
}

const ProfessionCase kProfessionCases[] = {
    {"GeneralAfterFullPositions", {10, 10, 10, 2, 0}, "Gen.", {0, 9, 4, 0, 0}, 13},
    // 48% before; the preset moves no bar, so no bar's event clears it.
    {"GeneralWhoseBarsAlreadyStandAtHisPreset", {0, 9, 4, 0, 0}, "Gen.", {0, 9, 4, 0, 0}, 13},
    // Passes "Lwr." and "Rev." on the way down the unsorted list.
    {"SenatorAfterACostlyGovernor", {0, 0, 0, 10, 0}, "Sen.", {0, 2, 7, 0, 0}, 9},
    {"Doctor", {8, 0, 0, 3, 0}, "Dr.", {0, 3, 0, 0, 8}, 11},
};

// The row's Name becomes the test's name in the output.
INSTANTIATE_TEST_SUITE_P(Rows, ChoosingAProfession, ::testing::ValuesIn(kProfessionCases),
                         [](const ::testing::TestParamInfo<ProfessionCase>& info) { return info.param.Name; });

struct TypedNameCase {
    const char* Name;
    const char* Typed;
    const char* BoxShows;
    const char* CandidateGets;
};

// The box is limited to 20 characters; the candidate gets the box text with leading and trailing
// blanks removed. "Abraham Lincoln Washington" is cut after the 20th character, the "h" of "Wash".
// "   Abraham Lincoln      " keeps 3 blanks, 15 letters and spaces, and 2 blanks.
const TypedNameCase kTypedNames[] = {
    {"BlanksAroundAreKeptInTheBoxOnly", "  Jane Doe  ", "  Jane Doe  ", "Jane Doe"},
    {"BlanksInsideStay", "Jane  Doe", "Jane  Doe", "Jane  Doe"},
    {"TheBoxTakesTwentyCharacters", "Abraham Lincoln Washington", "Abraham Lincoln Wash", "Abraham Lincoln Wash"},
    {"BlanksTrimmedAfterTheCut", "   Abraham Lincoln      ", "   Abraham Lincoln  ", "Abraham Lincoln"},
};

class TypingAName : public CandidateStatusScreen, public ::testing::WithParamInterface<TypedNameCase> {};

TEST_P(TypingAName, TheCandidateFollowsTheBoxWithoutItsOuterBlanks)
{
    ShowScreen();
    const Side side = SideOf(Party::Republican);
    TypeName(side.Name, QString::fromLatin1(GetParam().Typed));

    EXPECT_EQ(side.Name->text(), QString::fromLatin1(GetParam().BoxShows));
    EXPECT_EQ(side.Candidate->Name(), QString::fromLatin1(GetParam().CandidateGets));
    // Leaving the box with a name in it changes nothing.
    QTest::keyClick(side.Name, Qt::Key_Tab);
    EXPECT_EQ(side.Name->text(), QString::fromLatin1(GetParam().BoxShows));
    // Typing in one box never touches the other party's candidate.
    EXPECT_EQ(G.Game.DemocraticCandidate.Name(), QStringLiteral("Your Name Here"));
}

INSTANTIATE_TEST_SUITE_P(Rows, TypingAName, ::testing::ValuesIn(kTypedNames),
                         [](const ::testing::TestParamInfo<TypedNameCase>& info) { return info.param.Name; });

// The name boxes take only what the saved campaigns and the charts keep:
// Windows-1252 without the double quote and the line breaks. A character
// they cannot keep is refused where the player sees it, never changed later
// in a file.
enum class Entry { Typed, Pasted, Inserted };

struct NameEntryCase {
    const char* Name;
    Entry How;
    const char16_t* Entered; // UTF-16, so that any character can be entered
    const char16_t* BoxShows;
};

// Typed text is judged one character at a time, so only the characters the box refuses drop out. A
// paste holding any refused character is refused whole. Every way in is cut at 20 characters:
// "Élisabeth Öhlenschläger" keeps "Élisabeth Öhlenschlä".
const NameEntryCase kNameEntries[] = {
    {"LatinAccentsTyped", Entry::Typed, u"Renée Dupré-Müller", u"Renée Dupré-Müller"},
    {"CodePageLettersTyped", Entry::Typed, u"Œuvre Šimon €1", u"Œuvre Šimon €1"},
    {"CurlyApostropheAndCommaTyped", Entry::Typed, u"O\u2019Brien, Jr.", u"O\u2019Brien, Jr."},
    {"LettersOutsideTheCodePageTypedAreRefused", Entry::Typed, u"Łukasz Wałęsa", u"ukasz Wasa"},
    {"ChineseTypedIsRefused", Entry::Typed, u"李", u""},
    {"DoubleQuotesTypedAreRefused", Entry::Typed, u"Jim \"Ace\" Lee", u"Jim Ace Lee"},
    {"TwentyAccentedLettersTyped", Entry::Typed, u"Élisabeth Öhlenschläger", u"Élisabeth Öhlenschlä"},
    {"LatinAccentsPasted", Entry::Pasted, u"Zoë Saldaña", u"Zoë Saldaña"},
    {"APasteOutsideTheCodePageIsRefusedWhole", Entry::Pasted, u"Łukasz Wałęsa", u""},
    {"APasteWithALineBreakIsRefused", Entry::Pasted, u"Anne\nMarie", u""},
    {"APasteWithADoubleQuoteIsRefused", Entry::Pasted, u"\"Ace\"", u""},
    {"AnEmojiPastedIsRefused", Entry::Pasted, u"Bob \U0001F600", u""},
    {"TwentyAccentedLettersPasted", Entry::Pasted, u"Élisabeth Öhlenschläger", u"Élisabeth Öhlenschlä"},
    {"CodePageLettersInserted", Entry::Inserted, u"Ævar Þórsson", u"Ævar Þórsson"},
    {"ACarriageReturnInsertedIsRefused", Entry::Inserted, u"Ann\rLee", u""},
    {"TwentyAccentedLettersInserted", Entry::Inserted, u"Élisabeth Öhlenschläger", u"Élisabeth Öhlenschlä"},
};

// gtest prints the failing case by its name instead of the struct's raw bytes.
void PrintTo(const NameEntryCase& c, std::ostream* os)
{
    *os << c.Name;
}

class EnteringAName : public CandidateStatusScreen, public ::testing::WithParamInterface<NameEntryCase> {};

TEST_P(EnteringAName, TheBoxTakesOnlyWhatTheFilesKeep)
{
    const NameEntryCase& row = GetParam();
    ShowScreen();
    const Side side = SideOf(Party::Democratic);
    // An empty text clears the box, so only the entered characters remain.
    TypeName(side.Name, QString());
    const QString entered = QString::fromUtf16(row.Entered);
    switch (row.How) {
    case Entry::Typed:
        // One key a character, each with its text, as a keyboard layout
        // sends it (QTest::keyClicks reaches only Latin-1).
        for (qsizetype i = 0; i < entered.size(); ++i) {
            // A character outside the basic plane is two UTF-16 units and goes out as one key with
            // both units.
            const qsizetype length = entered.at(i).isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, side.Name, Qt::Key_unknown, entered.mid(i, length), Qt::NoModifier);
            i += length - 1;
        }
        break;
    case Entry::Pasted:
        QGuiApplication::clipboard()->setText(entered);
        // The paste arrives through the clipboard and the standard Paste keys, as the player would
        // paste.
        QTest::keySequence(side.Name, QKeySequence::Paste);
        break;
    case Entry::Inserted:
        // insert() enters the text with no key events at all.
        side.Name->insert(entered);
        break;
    }

    const QString shows = QString::fromUtf16(row.BoxShows);
    EXPECT_EQ(side.Name->text(), shows);
    // The candidate holds the box's text with its outer blanks trimmed.
    EXPECT_EQ(side.Candidate->Name(), shows.trimmed());
}

INSTANTIATE_TEST_SUITE_P(Rows, EnteringAName, ::testing::ValuesIn(kNameEntries),
                         [](const ::testing::TestParamInfo<NameEntryCase>& info) { return info.param.Name; });

TEST_F(CandidateStatusScreen, TheNameFollowsTheBoxKeystrokeByKeystroke)
{
    ShowScreen();
    const Side side = SideOf(Party::Democratic);
    side.Name->setFocus();
    QTest::keyClick(side.Name, Qt::Key_End);
    // Backspace at the end drops the last letter, and the candidate follows straight away.
    QTest::keyClick(side.Name, Qt::Key_Backspace);
    EXPECT_EQ(side.Candidate->Name(), QStringLiteral("Your Name Her"));
    QTest::keyClicks(side.Name, QStringLiteral("o "));
    // Typing "o " adds a trailing blank, which the trim removes from the candidate's name.
    EXPECT_EQ(side.Candidate->Name(), QStringLiteral("Your Name Hero"));
}

// Leaving a box that is empty or holds only blanks gives the party's name.
enum class LeaveBy { Tab, ClickOnTheOtherBox };

struct EmptyNameCase {
    const char* Name;
    Party Which;
    const char* Left;
    LeaveBy How;
    const char* Expected;
};

const EmptyNameCase kEmptyNames[] = {
    {"DemocraticEmptyByTab", Party::Democratic, "", LeaveBy::Tab, "Democratic Candidate"},
    {"DemocraticBlanksByClick", Party::Democratic, "   ", LeaveBy::ClickOnTheOtherBox, "Democratic Candidate"},
    {"RepublicanEmptyByClick", Party::Republican, "", LeaveBy::ClickOnTheOtherBox, "Republican Candidate"},
    {"RepublicanBlanksByTab", Party::Republican, "  ", LeaveBy::Tab, "Republican Candidate"},
};

class LeavingAnEmptyName : public CandidateStatusScreen, public ::testing::WithParamInterface<EmptyNameCase> {};

TEST_P(LeavingAnEmptyName, PutsThePartysNameIntoTheBoxAndTheCandidate)
{
    ShowScreen();
    const EmptyNameCase& row = GetParam();
    const Side side = SideOf(row.Which);
    const Side other = SideOf(row.Which == Party::Democratic ? Party::Republican : Party::Democratic);
    TypeName(side.Name, QString::fromLatin1(row.Left));
    // While the box holds only blanks, the trimmed name is empty; the default name comes only on
    // leaving.
    EXPECT_EQ(side.Candidate->Name(), QString());

    if (row.How == LeaveBy::Tab) {
        QTest::keyClick(side.Name, Qt::Key_Tab);
    } else {
        QTest::mouseClick(other.Name, Qt::LeftButton);
    }

    // The focus must really leave the box for the default-name rule to run.
    EXPECT_NE(QApplication::focusWidget(), side.Name);
    EXPECT_EQ(side.Name->text(), QString::fromLatin1(row.Expected));
    EXPECT_EQ(side.Candidate->Name(), QString::fromLatin1(row.Expected));
    // Only the box that was left gets a default; the other candidate keeps its name.
    EXPECT_EQ(other.Candidate->Name(), QStringLiteral("Your Name Here"));
}

INSTANTIATE_TEST_SUITE_P(Rows, LeavingAnEmptyName, ::testing::ValuesIn(kEmptyNames),
                         [](const ::testing::TestParamInfo<EmptyNameCase>& info) { return info.param.Name; });

TEST_F(CandidateStatusScreen, TheFocusMovesThroughBothFramesThenToStartCampaign)
{
    frmCandidateStatus& s = ShowScreen();
    const std::vector<QWidget*> expected = {s.cboDemocraticCandidateProfession,
                                            s.txtDemocraticCandidateName,
                                            s.hsbDemocraticUnemployment,
                                            s.hsbDemocraticTaxes,
                                            s.hsbDemocraticNationalDebt,
                                            s.hsbDemocraticDrugWar,
                                            s.hsbDemocraticEducation,
                                            s.cboRepublicanCandidateProfession,
                                            s.txtRepublicanCandidateName,
                                            s.hsbRepublicanUnemployment,
                                            s.hsbRepublicanTaxes,
                                            s.hsbRepublicanNationalDebt,
                                            s.hsbRepublicanDrugWar,
                                            s.hsbRepublicanEducation,
                                            s.cmdStartCampaign,
                                            s.cboDemocraticCandidateProfession};
    // Starts from the focus the load sets, and tabs once per remaining entry. The last entry shows
    // the order wrapping back to the first control.
    std::vector<QWidget*> visited = {QApplication::focusWidget()};
    for (std::size_t step = 1; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(CandidateStatusScreen, StartCampaignOnTheUntouchedScreenStartsTwoGovernors)
{
    // Values other than the ones a start writes, so each reset below shows in the checks. The
    // total of 18 weeks is meant to survive the start.
    G.Game.Clock.SetTotalWeeks(18);
    G.Game.Clock.SetDayOfWeek(5);
    G.Game.Clock.SetWeekNumber(9);
    G.Game.Clock.SetCandidateTurn(0);
    // Campaign counts left from before, which the start clears to 0.
    G.Game.States.SetDemocraticCampaignsInState(10, 4);
    // The set-up screen closing while the campaign screen is shown must not count as every screen
    // closing.
    QSignalSpy ended(&Screens(), &ScreenRegistry::AllScreensClosed);
    frmCandidateStatus& s = ShowScreen();

    QTest::mouseClick(s.cmdStartCampaign, Qt::LeftButton);
    Settle();

    EXPECT_TRUE(T.Answerer.Asked.empty()) << "closing on the way to the campaign asks nothing";
    EXPECT_FALSE(Screens().IsLoaded<frmCandidateStatus>());
    ASSERT_TRUE(Started.has_value()) << "the campaign screen was not shown";
    EXPECT_TRUE(Screens().Load(QStringLiteral("frmCampaign")).isVisible());
    EXPECT_EQ(ended.count(), 0);
    // Clock, states and journal were ready before the campaign screen loaded.
    EXPECT_EQ(Started->UiCalls, QStringList{"ClearWeeklyJournal"});
    EXPECT_EQ(Started->Day, 1);
    EXPECT_EQ(Started->Week, 1);
    EXPECT_EQ(Started->Turn, 1) << "the Republican moves first";
    EXPECT_TRUE(Started->SetUpScreenLoaded) << "the campaign screen is shown before the set-up screen closes";
    // The campaigns set to 4 before the start are back to 0.
    EXPECT_EQ(G.Game.States.GetDemocraticCampaignsInState(10), 0);
    // The start also loads the states' data, so the first state has a name.
    EXPECT_FALSE(G.Game.States.GetStateName(0).trimmed().isEmpty());
    EXPECT_EQ(G.Game.Clock.GetTotalWeeks(), 18);
    for (const clsCandidate* c : {&G.Game.DemocraticCandidate, &G.Game.RepublicanCandidate}) {
        EXPECT_EQ(c->Name(), QStringLiteral("Your Name Here"));
        EXPECT_EQ(c->Profession(), QStringLiteral("Gov."));
        EXPECT_EQ(c->Unemployment() + c->Taxes() + c->NationalDebt() + c->DrugWar() + c->Education(), 11);
        EXPECT_EQ(c->Unpopularity(), 0);
        EXPECT_EQ(c->Treasury(), 5'000'000);
        EXPECT_EQ(c->Health(), 500);
        EXPECT_EQ(c->ResidingState(), WashingtonDC);
    }
}

// However START CAMPAIGN is pressed, an empty name box has its default name
// before the campaign starts: the access key leaves the focus in the box.
TEST_F(CandidateStatusScreen, StartCampaignRunsTheDefaultNameRuleFirstHoweverItIsPressed)
{
    const struct {
        const char* way;
        void (*press)(frmCandidateStatus&);
    } ways[] = {
        {"access key from the name box",
         [](frmCandidateStatus& s) { QTest::keyClick(s.txtRepublicanCandidateName, Qt::Key_S, Qt::AltModifier); }},
        {"mouse click", [](frmCandidateStatus& s) { QTest::mouseClick(s.cmdStartCampaign, Qt::LeftButton); }},
        {"Space on the focused button",
         [](frmCandidateStatus& s) {
             s.cmdStartCampaign->setFocus();
             QTest::keyClick(s.cmdStartCampaign, Qt::Key_Space);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // Each round checks its own start, so the previous round's capture is cleared.
        Started.reset();
        frmCandidateStatus& s = ShowScreen();
        // A single blank leaves the box needing the default-name rule, and keeps the focus in it.
        TypeName(s.txtRepublicanCandidateName, QStringLiteral(" "));
        ASSERT_EQ(QApplication::focusWidget(), s.txtRepublicanCandidateName);

        way.press(s);
        // An access key clicks once its button has shown itself pressed.
        static_cast<void>(QTest::qWaitFor([this] { return Started.has_value(); }, 1000)); // asserted below
        Settle();

        ASSERT_TRUE(Started.has_value());
        EXPECT_EQ(Started->RepublicanName, QStringLiteral("Republican Candidate"));
        EXPECT_EQ(Started->DemocratName, QStringLiteral("Your Name Here"));
        if (Screens().IsLoaded(QStringLiteral("frmCampaign")))
            Screens().Load(QStringLiteral("frmCampaign")).close();
        Settle();
    }
}

// The player's choice of the profession the box already shows applies its
// preset again, as any choice does.
TEST_F(CandidateStatusScreen, ChoosingTheShownProfessionAgainAppliesItsPreset)
{
    ShowScreen();
    const Side side = SideOf(Party::Democratic);
    ClickLeftArrow(side.Bars[0]);
    ExpectPositions(side, {7, 0, 0, 3, 0}, 10, "6%");

    // The list drops down on the shown item; Enter chooses it.
    side.Profession->showPopup();
    Settle();
    QTest::keyClick(side.Profession->view(), Qt::Key_Return);
    Settle();

    EXPECT_EQ(side.Profession->currentText(), QStringLiteral("Gov."));
    // Choosing it again puts Unemployment back from 7 to 8.
    ExpectPositions(side, {8, 0, 0, 3, 0}, 11, "0%");
}

TEST_F(CandidateStatusScreen, NameBoxesShowTwentyLettersWholeAndEveryControlShowsTheFocus)
{
    frmCandidateStatus& s = ShowScreen();
    for (QLineEdit* box : {s.txtDemocraticCandidateName, s.txtRepublicanCandidateName}) {
        // What the box has room for inside its frame and margins.
        const QStyleOptionFrame option = [box] {
            QStyleOptionFrame o;
            o.initFrom(box);
            o.rect = box->rect();
            o.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, box);
            return o;
        }();
        // The width of the box's text area, from the style's own contents rectangle, less a small
        // margin.
        const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - 4;
        // The longest default name and twenty wide letters must both fit.
        for (const QString& name : {QStringLiteral("Democratic Candidate"), QString(20, QLatin1Char('W'))})
            EXPECT_GE(room, box->fontMetrics().horizontalAdvance(name)) << name.toStdString();
    }

    // Whatever control takes the focus, the control and what is around it
    // look different for it.
    QWidget* controls[] = {s.cboDemocraticCandidateProfession, s.hsbDemocraticUnemployment, s.hsbDemocraticEducation,
                           s.cboRepublicanCandidateProfession, s.hsbRepublicanDrugWar};
    for (QWidget* control : controls) {
        // Moving the focus to the button first makes each control gain the focus afresh before the
        // parent is grabbed.
        s.cmdStartCampaign->setFocus();
        Settle();
        QWidget* around = control->parentWidget();
        const QImage before = around->grab().toImage();
        control->setFocus();
        Settle();
        ASSERT_TRUE(control->hasFocus());
        // The control or its parent must draw differently once it has the focus.
        EXPECT_NE(around->grab().toImage(), before) << control->objectName().toStdString();
    }
}

TEST_F(CandidateStatusScreen, NoToTheQuitQuestionKeepsEverythingAsEntered)
{
    frmCandidateStatus& s = ShowScreen();
    ClickLeftArrow(s.hsbDemocraticUnemployment);
    TypeName(s.txtRepublicanCandidateName, QStringLiteral("Kept"));
    T.Answerer.Expect(MessageAnswer::No);

    // Closing through the window handle, like the title bar's close box, triggers the quit
    // question.
    s.windowHandle()->close();
    Settle();

    ASSERT_EQ(T.Answerer.Asked.size(), 1u);
    EXPECT_EQ(T.Answerer.Asked[0].Text, QStringLiteral("Are you sure you want to quit QOR?"));
    EXPECT_EQ(T.Answerer.Asked[0].Title, QStringLiteral("QUIT QOR"));
    EXPECT_EQ(T.Answerer.Asked[0].Buttons, MessageButtons::YesNo);
    EXPECT_EQ(T.Answerer.Asked[0].Preselected, MessageAnswer::No);
    ASSERT_TRUE(Screens().IsLoaded<frmCandidateStatus>());
    // Answering No keeps the same instance loaded; nothing is rebuilt.
    EXPECT_EQ(&Screens().Load<frmCandidateStatus>(), &s);
    EXPECT_TRUE(s.isVisible());
    // The arrow click and the typed name stay in the screen and in the candidates.
    ExpectPositions(SideOf(Party::Democratic), {7, 0, 0, 3, 0}, 10, "6%");
    EXPECT_EQ(s.txtRepublicanCandidateName->text(), QStringLiteral("Kept"));
    EXPECT_EQ(G.Game.RepublicanCandidate.Name(), QStringLiteral("Kept"));
    EXPECT_FALSE(Started.has_value());
}

TEST_F(CandidateStatusScreen, YesToTheQuitQuestionEndsTheProgram)
{
    QSignalSpy ended(&Screens(), &ScreenRegistry::AllScreensClosed);
    frmCandidateStatus& s = ShowScreen();
    T.Answerer.Expect(MessageAnswer::Yes);

    s.windowHandle()->close();
    Settle();

    EXPECT_EQ(T.Answerer.Asked.size(), 1u);
    EXPECT_FALSE(Screens().IsLoaded<frmCandidateStatus>());
    // Yes closes the last screen, so the registry reports every screen closed exactly once.
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(Started.has_value());
}

TEST_F(CandidateStatusScreen, AnotherLoadShowsTheDefaultsAgain)
{
    frmCandidateStatus& first = ShowScreen();
    ChooseProfessionByKeys(SideOf(Party::Democratic), QStringLiteral("Rev."));
    TypeName(first.txtDemocraticCandidateName, QStringLiteral("Last Time"));
    ClickLeftArrow(first.hsbRepublicanDrugWar);
    QTest::mouseClick(first.cmdStartCampaign, Qt::LeftButton);
    Settle();
    ASSERT_FALSE(Screens().IsLoaded<frmCandidateStatus>());
    // Damage done after the first start, which the next load must put back to 5,000,000 and 500.
    G.Game.DemocraticCandidate.Treasury_Decrease(1'000'000);
    G.Game.RepublicanCandidate.Health_Decrease(200);

    ShowScreen();

    for (Party party : {Party::Democratic, Party::Republican}) {
        const Side side = SideOf(party);
        EXPECT_EQ(side.Profession->currentText(), QStringLiteral("Gov."));
        EXPECT_EQ(side.Name->text(), QStringLiteral("Your Name Here"));
        EXPECT_EQ(side.Candidate->Name(), QStringLiteral("Your Name Here"));
        ExpectPositions(side, {8, 0, 0, 3, 0}, 11, "0%");
        EXPECT_EQ(side.Candidate->Treasury(), 5'000'000);
        EXPECT_EQ(side.Candidate->Health(), 500);
    }
}

// Every label of the screen with its text and colour after the load.
struct LabelRow {
    // A pointer to member, so the table can name controls before a screen exists; each test reads
    // it as s.*Control.
    QLabel* frmCandidateStatus::*Control;
    const char* Text;
    QRgb Color;
};

const LabelRow kLabels[] = {
    {&frmCandidateStatus::lblQ, "Q", qRgb(255, 128, 128)},
    {&frmCandidateStatus::lblO, "O", qRgb(255, 255, 255)},
    {&frmCandidateStatus::lblR, "R", qRgb(128, 128, 255)},
    {&frmCandidateStatus::lblTheTitle, "The", qRgb(255, 255, 192)},
    {&frmCandidateStatus::lblBallotrixTitle, "Ballotrix", qRgb(255, 255, 192)},
    {&frmCandidateStatus::lblGameTitle, "Game", qRgb(255, 255, 192)},
    {&frmCandidateStatus::lblInstructions,
     "Enter the information below for each candidate.  Status amounts may total no more than 32.  When finished, "
     "press START GAME button.",
     qRgb(128, 255, 255)},
    {&frmCandidateStatus::lblDemocraticUnpopularityTitle, "Unpopularity:", qRgb(255, 192, 255)},
    {&frmCandidateStatus::lblDemocraticUnpopularity, "0%", qRgb(224, 224, 224)},
    {&frmCandidateStatus::lblDemocraticUnemployment, "8", qRgb(224, 224, 224)},
    {&frmCandidateStatus::lblDemocraticTaxes, "0", qRgb(224, 224, 224)},
    {&frmCandidateStatus::lblDemocraticNationalDebt, "0", qRgb(224, 224, 224)},
    {&frmCandidateStatus::lblDemocraticDrugWar, "3", qRgb(224, 224, 224)},
    {&frmCandidateStatus::lblDemocraticEducation, "0", qRgb(224, 224, 224)},
    {&frmCandidateStatus::lblDemocraticUnemploymentTitle, "Unemployment", qRgb(128, 255, 255)},
    {&frmCandidateStatus::lblDemocraticTaxesTitle, "Taxes", qRgb(128, 255, 255)},
    {&frmCandidateStatus::lblDemocraticNationalDebtTitle, "National Debt", qRgb(128, 255, 255)},
    {&frmCandidateStatus::lblDemocraticDrugWarTitle, "Drug War", qRgb(128, 255, 255)},
    {&frmCandidateStatus::lblDemocraticEducationTitle, "Education", qRgb(128, 255, 255)},
    {&frmCandidateStatus::lblDemocraticTotalIssuePointsTitle, "Total Issue Points:", qRgb(192, 192, 255)},
    {&frmCandidateStatus::lblDemocraticTotalIssuePoints, "11", qRgb(224, 224, 224)},
    {&frmCandidateStatus::lblDemocraticOf32, "of 32", qRgb(255, 224, 192)},
    {&frmCandidateStatus::lblRepublicanUnpopularityTitle, "Unpopularity:", qRgb(255, 192, 255)},
    {&frmCandidateStatus::lblRepublicanUnpopularity, "0%", qRgb(224, 224, 224)},
    {&frmCandidateStatus::lblRepublicanUnemployment, "8", qRgb(224, 224, 224)},
    {&frmCandidateStatus::lblRepublicanTaxes, "0", qRgb(224, 224, 224)},
    {&frmCandidateStatus::lblRepublicanNationalDebt, "0", qRgb(224, 224, 224)},
    {&frmCandidateStatus::lblRepublicanDrugWar, "3", qRgb(224, 224, 224)},
    {&frmCandidateStatus::lblRepublicanEducation, "0", qRgb(224, 224, 224)},
    {&frmCandidateStatus::lblRepublicanUnemploymentTitle, "Unemployment", qRgb(128, 255, 255)},
    {&frmCandidateStatus::lblRepublicanTaxesTitle, "Taxes", qRgb(128, 255, 255)},
    {&frmCandidateStatus::lblRepublicanNationalDebtTitle, "National Debt", qRgb(128, 255, 255)},
    {&frmCandidateStatus::lblRepublicanDrugWarTitle, "Drug War", qRgb(128, 255, 255)},
    {&frmCandidateStatus::lblRepublicanEducationTitle, "Education", qRgb(128, 255, 255)},
    {&frmCandidateStatus::lblRepublicanTotalIssuePointsTitle, "Total Issue Points:", qRgb(192, 192, 255)},
    {&frmCandidateStatus::lblRepublicanTotalIssuePoints, "11", qRgb(224, 224, 224)},
    {&frmCandidateStatus::lblRepublicanOf32, "of 32", qRgb(255, 224, 192)},
};

// How many pixels of a widget's picture have exactly this colour.
int PixelsOfColor(QWidget* widget, QRgb color)
{
    // Converted to RGB32 so every pixel reads the same way whatever format the grab returned.
    const QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The alpha byte is ignored on both sides.
            count += (picture.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF) ? 1 : 0;
        }
    }
    return count;
}

TEST_F(CandidateStatusScreen, SmokeShowsEveryControlWithItsTextsAndColours)
{
    frmCandidateStatus& s = ShowScreen();

    for (const LabelRow& row : kLabels) {
        // Reads the named label from the loaded screen.
        QLabel* label = s.*row.Control;
        ASSERT_NE(label, nullptr) << row.Text;
        EXPECT_TRUE(label->isVisible()) << row.Text;
        EXPECT_EQ(label->text(), QString::fromUtf8(row.Text));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(row.Color)) << row.Text;
        EXPECT_FALSE(label->autoFillBackground()) << row.Text;
    }
    for (QLabel* letter : {s.lblQ, s.lblO, s.lblR, s.lblTheTitle, s.lblBallotrixTitle, s.lblGameTitle}) {
        EXPECT_EQ(letter->font().family(), QStringLiteral("Times New Roman"));
        EXPECT_TRUE(letter->font().bold());
        // The one-letter labels are 24 point and the title words 12 point.
        EXPECT_EQ(letter->font().pointSize(), letter->text().size() == 1 ? 24 : 12);
    }
    for (QLabel* bold : {s.lblDemocraticUnpopularityTitle, s.lblDemocraticUnpopularity,
                         s.lblRepublicanUnpopularityTitle, s.lblRepublicanUnpopularity}) {
        EXPECT_TRUE(bold->font().bold());
    }

    EXPECT_EQ(s.windowTitle(), QStringLiteral("Candidate Status"));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(s.minimumSize(), s.maximumSize()) << "the window cannot be resized";
    EXPECT_FALSE(s.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_LE(s.width(), 1280);
    EXPECT_LE(s.height(), 760);
    // Over a quarter of the window in the background colour shows the background is painted.
    EXPECT_GT(PixelsOfColor(&s, qRgb(64, 0, 0)), s.width() * s.height() / 4) << "the background";
    EXPECT_GT(PixelsOfColor(s.linTitleStatusBorder, qRgb(255, 192, 192)), 100);

    // The frames' captions, drawn in their own colours.
    const std::tuple<QGroupBox*, const char*, QRgb> frames[] = {
        {s.fraDemocraticCandidate, "Democratic Candidate", qRgb(255, 128, 128)},
        {s.fraRepublicanCandidate, "Republican Candidate", qRgb(255, 255, 255)},
        {s.fraDemocraticIssues, "Issues", qRgb(255, 192, 192)},
        {s.fraRepublicanIssues, "Issues", qRgb(255, 192, 192)},
    };
    for (const auto& [frame, caption, color] : frames) {
        EXPECT_EQ(frame->title(), QString::fromLatin1(caption));
        // A few pixels in the caption's colour show the caption is drawn in it.
        EXPECT_GT(PixelsOfColor(frame, color), 5) << caption;
    }

    // The expected order is the list's own, not an alphabetical one.
    const QStringList professions = {"Dr.", "Jdg.", "Gen.", "Gov.", "Lwr.", "Rev.", "Sen."};
    for (Party party : {Party::Democratic, Party::Republican}) {
        const Side side = SideOf(party);
        QStringList items;
        for (int i = 0; i < side.Profession->count(); ++i) {
            items << side.Profession->itemText(i);
        }
        EXPECT_EQ(items, professions);
        EXPECT_FALSE(side.Profession->isEditable());
        EXPECT_EQ(side.Name->maxLength(), 20);
        for (QScrollBar* bar : side.Bars) {
            EXPECT_EQ(bar->orientation(), Qt::Horizontal);
            EXPECT_EQ(bar->minimum(), 0);
            EXPECT_EQ(bar->maximum(), 10);
            EXPECT_EQ(bar->singleStep(), 1);
            EXPECT_EQ(bar->pageStep(), 1);
        }
    }

    EXPECT_EQ(s.cmdStartCampaign->text(), QStringLiteral("&START CAMPAIGN"));
    // The "&S" in the text gives the button its Alt+S access key.
    EXPECT_EQ(s.cmdStartCampaign->shortcut(), QKeySequence(QStringLiteral("Alt+S")));
    EXPECT_EQ(s.Image1->Picture().size(), QSize(512, 615));
    // Between the frames, with START CAMPAIGN under it.
    EXPECT_GT(s.Image1->x(), s.fraDemocraticCandidate->geometry().right());
    EXPECT_LT(s.Image1->geometry().right(), s.fraRepublicanCandidate->x());
    EXPECT_GT(s.cmdStartCampaign->y(), s.Image1->geometry().bottom());
    for (QLabel* mark : {s.imgTrademarkIndicator1, s.imgTrademarkIndicator2}) {
        EXPECT_EQ(mark->pixmap().size(), QSize(11, 8));
    }
    // START CAMPAIGN answers its access key: Alt+S from anywhere on the screen.
    QTest::keyClick(&s, Qt::Key_S, Qt::AltModifier);
    // A fixed wait lets the access key's delayed click arrive before the check.
    QTest::qWait(200);
    Settle();
    EXPECT_TRUE(Started.has_value());
}

} // namespace
