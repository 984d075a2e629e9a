/*
 * Checks the research menu and its two windows on the travel-screens fixture. State research marks
 * only the selected state on its map and fills the state panel; activating the window marks the
 * residing state again. The menu's Cancel leaves only the campaign screen loaded. The candidate
 * comparison opens modelessly above the campaign screen, is refilled and brought forward each time
 * it is asked for, and loads afresh once closed. ModalSteps script each modal window by its title,
 * ExpectEmptyRoll readies the roll the campaign screen makes on reactivation, and snapshots
 * compare the game before and after; a parameterised smoke suite covers the four windows' texts
 * and picture sizes.
 */
#include "campaign/screens/StateInformationPanel.h"
#include "tests/campaign/screens/TravelScreensFixture.h"
#include "tests/support/ScreenSmoke.h"

#include <QListWidget>
#include <QPushButton>
#include <QWindow>

namespace {

// Row indices into the states list, the same indices used by lstStates, SeedPixel and the state
// setters.
constexpr int Alabama = 0, Kentucky = 16;

using ResearchScreens = TravelScreensFixture;

// Changing the selection must move the single mark to the new state, and activation must move it
// back to where the candidate resides.
TEST_F(ResearchScreens, StateResearchMarksOneStateOnlyAndActivationMarksTheResidingOne)
{
    StartCampaign();
    frmResearch& r = Screens().Load<frmResearch>();
    // Masked with RGB_MASK so that only the colour bytes take part in the comparison with
    // SeedPixel's results.
    const QRgb mark = ResearchStateFillColor & RGB_MASK;

    EXPECT_EQ(r.windowTitle(), "Research States");
    // At load the list selects the residing state, Washington D.C., which is also the state marked
    // on the map and shown in the panel.
    EXPECT_EQ(r.lstStates->currentRow(), WashingtonDC);
    EXPECT_EQ(SeedPixel(*r.picResearchMap, WashingtonDC), mark);
    EXPECT_EQ(r.StateInformation->lblStateName->text(), "Washington D.C.");
    EXPECT_EQ(r.lblTaxes->text(), "9");

    // Changing the row alone moves the mark. Alabama takes the fill and Washington D.C. goes back
    // to the empty map's pixel, so at most one state is marked.
    r.lstStates->setCurrentRow(Alabama);
    EXPECT_EQ(SeedPixel(*r.picResearchMap, Alabama), mark);
    EXPECT_EQ(SeedPixel(*r.picResearchMap, WashingtonDC), SeedPixel(*r.picEmptyStateMap, WashingtonDC));
    // Trimmed because the panel pads state names; the smoke table expects "Alabama        ".
    EXPECT_EQ(r.StateInformation->lblStateName->text().trimmed(), "Alabama");
    EXPECT_EQ(r.StateInformation->lblStateNickname->text().trimmed(), "Cotton State");

    // Becoming active again: the residing state marked alone, the list and
    // the panel kept.
    r.Form_Activate();
    EXPECT_EQ(SeedPixel(*r.picResearchMap, WashingtonDC), mark);
    EXPECT_EQ(SeedPixel(*r.picResearchMap, Alabama), SeedPixel(*r.picEmptyStateMap, Alabama));
    EXPECT_EQ(r.lstStates->currentRow(), Alabama);
    EXPECT_EQ(r.StateInformation->lblStateName->text().trimmed(), "Alabama");
    r.close();
}

// Choosing Kentucky and pressing OK in state research changes nothing in the game: the final
// snapshot must equal the first.
TEST_F(ResearchScreens, StateResearchFromTheResearchButtonCostsNothing)
{
    StartCampaign();
    // Taken before any click, so everything the menu and the research window do is covered by the
    // comparison.
    const Snapshot before = Take();
    // The research window closes first, then the menu's modal showing
    // returns and the campaign screen's activation makes its one roll.
    ExpectEmptyRoll();
    // Set inside the research window's step and checked only after the click returns, when both
    // modal showings have finished.
    bool menuGone = false, researchModal = false;
    ModalSteps steps;
    // Steps are matched by window title in order: first the menu, which presses its State Research
    // button (named frmStateResearch), then the research window.
    steps
        .On("Select Research Area",
            [](QWidget& menu) { QTest::mouseClick(As<frmSelectResearchArea>(menu).frmStateResearch, Qt::LeftButton); })
        .On("Research States", [&](QWidget& window) {
            frmResearch& r = As<frmResearch>(window);
            // By the time the research window runs, the menu must already be unloaded.
            menuGone = !Screens().IsLoaded<frmSelectResearchArea>();
            researchModal = r.windowModality() == Qt::ApplicationModal;
            r.lstStates->setCurrentRow(Kentucky);
            QTest::mouseClick(r.cmdOk, Qt::LeftButton);
        });

    // Returns only after both modal windows have closed, because each modal showing blocks inside
    // this click.
    QTest::mouseClick(Campaign().cmdResearch, Qt::LeftButton);

    // Remaining() of 0 shows that both scripted windows really appeared.
    EXPECT_EQ(steps.Remaining(), 0);
    EXPECT_TRUE(menuGone);
    EXPECT_TRUE(researchModal);
    EXPECT_FALSE(Screens().IsLoaded<frmResearch>());
    EXPECT_TRUE(Take() == before);
}

// Cancel on the menu must close it and open nothing else, and the campaign screen still makes its
// reactivation roll.
TEST_F(ResearchScreens, TheMenusCancelClosesItAndOpensNothing)
{
    StartCampaign();
    ExpectEmptyRoll();
    ModalSteps steps;
    steps.On("Select Research Area",
             [](QWidget& menu) { QTest::mouseClick(As<frmSelectResearchArea>(menu).cmdCancel, Qt::LeftButton); });

    QTest::mouseClick(Campaign().cmdResearch, Qt::LeftButton);
    Settle();

    EXPECT_EQ(steps.Remaining(), 0);
    // Every registered screen other than frmCampaign must be unloaded.
    for (const QString& name : Screens().Names())
        EXPECT_EQ(Screens().IsLoaded(name), name == "frmCampaign") << name.toStdString();
}

// The comparison shows the fixture's starting game, is reused and refreshed while open, is
// restored from minimised, and is rebuilt after a close.
TEST_F(ResearchScreens, TheComparisonOpensBesideTheCampaignAndIsFilledAgainEachTimeTheMenuAsksForIt)
{
    StartCampaign();
    ExpectEmptyRoll();
    ModalSteps steps;
    steps.On("Select Research Area", [](QWidget& menu) {
        QTest::mouseClick(As<frmSelectResearchArea>(menu).cmdCandidateComparison, Qt::LeftButton);
    });

    QTest::mouseClick(Campaign().cmdResearch, Qt::LeftButton);
    Settle();

    // The later checks need both the menu step and the comparison, so either failing ends the
    // test.
    ASSERT_EQ(steps.Remaining(), 0);
    ASSERT_TRUE(Screens().IsLoaded<frmCandidateComparison>());
    frmCandidateComparison& c = Screens().Load<frmCandidateComparison>();
    EXPECT_TRUE(c.isVisible());
    // NonModal: the click that opened it returned while the window is still up beside the campaign
    // screen.
    EXPECT_EQ(c.windowModality(), Qt::NonModal);
    EXPECT_FALSE(Screens().IsLoaded<frmSelectResearchArea>());

    EXPECT_EQ(c.windowTitle(), "Candidate Comparison");
    // The starting game gives each side 31 electoral votes and 3 supporting states. Popular votes
    // are shown with thousands separators and unpopularity with a percent sign.
    EXPECT_EQ(c.lblDemocraticName->text(), "Sen. Jones");
    EXPECT_EQ(c.lblRepublicanName->text(), "Gen. Smith");
    EXPECT_EQ(c.lblDemocraticPoliticalParty->text(), "Democrat");
    EXPECT_EQ(c.lblRepublicanPoliticalParty->text(), "Republican");
    EXPECT_EQ(c.lblDemocraticLocation->text(), "Washington D.C.");
    EXPECT_EQ(c.lblRepublicanLocation->text(), "Washington D.C.");
    EXPECT_EQ(c.lblDemocraticElectoralVotes->text(), "31");
    EXPECT_EQ(c.lblRepublicanElectoralVotes->text(), "31");
    EXPECT_EQ(c.lblDemocraticPopularVotes->text(), "5,588,380");
    EXPECT_EQ(c.lblRepublicanPopularVotes->text(), "5,415,770");
    EXPECT_EQ(c.lblDemocraticSupportingStates->text(), "3");
    EXPECT_EQ(c.lblRepublicanSupportingStates->text(), "3");
    EXPECT_EQ(c.lblDemocraticUnpopularity->text(), "7%");
    EXPECT_EQ(c.lblRepublicanUnpopularity->text(), "12%");
    EXPECT_EQ(c.lblDemocraticNationalDebt->text(), "7");
    EXPECT_EQ(c.lblRepublicanEducation->text(), "6");
    EXPECT_EQ(c.lblDemocraticTotalCampaigns->text(), "0");
    EXPECT_EQ(c.lblRepublicanTotalCampaigns->text(), "0");
    // Row titles, Democratic values and Republican values each use their own colour constant.
    EXPECT_EQ(TextColor(*c.lblTotalCampaigns), frmCandidateComparison::RowTitleColor);
    EXPECT_EQ(TextColor(*c.lblDemocraticTotalCampaigns), frmCandidateComparison::DemocraticValueColor);
    EXPECT_EQ(TextColor(*c.lblRepublicanName), frmCandidateComparison::RepublicanValueColor);

    // The player goes back to the campaign screen, which redraws with its
    // roll, changes the candidates and asks for it again while it is open:
    // the same window comes forward, showing them as they are now.
    const auto backToCampaign = [this] {
        ExpectEmptyRoll();
        QApplication::setActiveWindow(&Campaign());
        Settle();
        EXPECT_EQ(Rnd.Remaining(), 0);
    };
    backToCampaign();
    // Changed while the comparison is still open. The Democrat moves to Alabama and gets 1'234
    // campaigns there, which must show as "1,234".
    Game.DemocraticCandidate.SetResidingState(Alabama);
    Game.States.SetDemocraticCampaignsInState(Alabama, 1'234);
    // The menu step is added again on each request, because the earlier one has been used up.
    const auto askAgain = [this, &steps] {
        ExpectEmptyRoll();
        steps.On("Select Research Area", [](QWidget& menu) {
            QTest::mouseClick(As<frmSelectResearchArea>(menu).cmdCandidateComparison, Qt::LeftButton);
        });
        QTest::mouseClick(Campaign().cmdResearch, Qt::LeftButton);
        Settle();
        EXPECT_EQ(steps.Remaining(), 0);
    };
    askAgain();

    // The same object comes back: asking again while open never builds a second window.
    EXPECT_EQ(&Screens().Load<frmCandidateComparison>(), &c);
    EXPECT_EQ(c.lblDemocraticLocation->text().trimmed(), "Alabama");
    EXPECT_EQ(c.lblDemocraticTotalCampaigns->text(), "1,234");
    EXPECT_EQ(c.lblRepublicanTotalCampaigns->text(), "0");

    // Minimised by the player, it comes back restored and active when asked
    // for again, still the one window.
    c.showMinimized();
    Settle();
    ASSERT_TRUE(c.isMinimized());
    backToCampaign();
    Game.States.SetRepublicanCampaignsInState(Kentucky, 2);
    askAgain();

    EXPECT_EQ(&Screens().Load<frmCandidateComparison>(), &c);
    EXPECT_TRUE(c.isVisible());
    EXPECT_FALSE(c.isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&c));
    EXPECT_EQ(c.lblRepublicanTotalCampaigns->text(), "2");

    // Closed and opened again, it loads afresh.
    c.close();
    Settle();
    frmCandidateComparison& again = Screens().Load<frmCandidateComparison>();
    EXPECT_EQ(again.lblDemocraticTotalCampaigns->text(), "1,234");
    again.close();
}

// The menu closes before it opens either window, yet each stays above the
// campaign screen it was asked for over, not above nothing.
TEST_F(ResearchScreens, BothWindowsOfTheMenuStayAboveTheCampaignScreen)
{
    // Each row pairs the menu button's object name with the window it opens. The button is found
    // with findChild<QPushButton*> on the menu.
    const struct {
        const char* button;
        const char* screen;
    } rows[] = {{"frmStateResearch", "frmResearch"}, {"cmdCandidateComparison", "frmCandidateComparison"}};
    StartCampaign();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.screen);
        // Records the transient parent of the window's native handle, or null when no handle
        // exists, then closes the window.
        QWindow* above = nullptr;
        const auto look = [&above](QWidget& window) {
            above = window.windowHandle() ? window.windowHandle()->transientParent() : nullptr;
            window.close();
        };
        ExpectEmptyRoll();
        ModalSteps steps;
        steps.On("Select Research Area", [&row](QWidget& menu) {
            QTest::mouseClick(menu.findChild<QPushButton*>(QLatin1String(row.button)), Qt::LeftButton);
        });
        // State research is modal and reaches look through this step. The comparison is modeless,
        // so it is still loaded after the click and look is called on it directly below.
        steps.When(row.screen, look); // a modal one
        QTest::mouseClick(Campaign().cmdResearch, Qt::LeftButton);
        Settle();
        if (Screens().IsLoaded(QLatin1String(row.screen))) // a modeless one
            look(Screens().Load(QLatin1String(row.screen)));
        Settle();
        ASSERT_NE(Campaign().windowHandle(), nullptr);
        // Although the menu was already closed, each window's transient parent must be the
        // campaign screen's handle.
        EXPECT_EQ(above, Campaign().windowHandle());
        EXPECT_FALSE(Screens().IsLoaded(QLatin1String(row.screen)));
        // Each round uses up its one reactivation roll and no more.
        EXPECT_EQ(Rnd.Remaining(), 0);
    }
}

// Called straight through ShowModal, the comparison is application-modal and already filled when
// shown. The Republican total is 1,000 in Alabama plus 234 in Kentucky, giving "1,234".
TEST_F(ResearchScreens, TheComparisonShownModallyIsFilledAndWaitedFor)
{
    StartCampaign();
    Game.States.SetRepublicanCampaignsInState(Alabama, 1'000);
    Game.States.SetRepublicanCampaignsInState(Kentucky, 234);
    const Snapshot before = Take();
    QString campaignsWhileShown;
    bool modal = false;
    ModalSteps steps;
    steps.On("Candidate Comparison", [&](QWidget& window) {
        frmCandidateComparison& c = As<frmCandidateComparison>(window);
        modal = c.windowModality() == Qt::ApplicationModal;
        campaignsWhileShown = c.lblRepublicanTotalCampaigns->text();
        QTest::mouseClick(c.cmdOk, Qt::LeftButton);
    });
    // The campaign screen is active again once it has closed.
    ExpectEmptyRoll();

    // Blocks until the scripted step presses OK, so the checks below run after the window has
    // closed.
    Screens().ShowModal<frmCandidateComparison>();

    EXPECT_EQ(steps.Remaining(), 0);
    EXPECT_TRUE(modal);
    EXPECT_EQ(campaignsWhileShown, "1,234");
    EXPECT_FALSE(Screens().IsLoaded<frmCandidateComparison>());
    EXPECT_TRUE(Take() == before);
}

// Each of the ten issue labels shows its own candidate's position on its own
// issue: ten different positions, so a swapped row or column shows.
TEST_F(ResearchScreens, TheComparisonShowsEachIssueInItsOwnRow)
{
    // Ten distinct issue values make a swapped row or column show up. The Democrat gets 1 to 5 and
    // the Republican 10, 9, 7, 6 and 0, all on different issues.
    StartCampaign();
    clsCandidate& d = Game.DemocraticCandidate;
    clsCandidate& r = Game.RepublicanCandidate;
    // Every issue of both candidates is first zeroed by calling each setter through a pointer to
    // member.
    for (clsCandidate* c : {&d, &r})
        for (auto clear : {&clsCandidate::SetUnemployment, &clsCandidate::SetTaxes, &clsCandidate::SetNationalDebt,
                           &clsCandidate::SetDrugWar, &clsCandidate::SetEducation})
            (c->*clear)(0);
    d.SetUnemployment(1);
    d.SetTaxes(2);
    d.SetNationalDebt(3);
    d.SetDrugWar(4);
    d.SetEducation(5);
    r.SetUnemployment(10);
    r.SetTaxes(9);
    r.SetNationalDebt(7);
    r.SetDrugWar(6);
    r.SetEducation(0);

    frmCandidateComparison& c = Screens().Load<frmCandidateComparison>();
    const struct {
        QLabel* label;
        const char* shown;
    } rows[] = {
        {c.lblDemocraticUnemployment, "1"}, {c.lblRepublicanUnemployment, "10"}, {c.lblDemocraticTaxes, "2"},
        {c.lblRepublicanTaxes, "9"},        {c.lblDemocraticNationalDebt, "3"},  {c.lblRepublicanNationalDebt, "7"},
        {c.lblDemocraticDrugWar, "4"},      {c.lblRepublicanDrugWar, "6"},       {c.lblDemocraticEducation, "5"},
        {c.lblRepublicanEducation, "0"},
    };
    // The label's object name is printed so a mismatch points to its row.
    for (const auto& row : rows)
        EXPECT_EQ(row.label->text(), QString::fromLatin1(row.shown)) << row.label->objectName().toStdString();
    c.close();
}

// The four windows each load and show with their controls.
class TravelScreensSmoke : public ::testing::TestWithParam<ScreenSmokeCase> {};

// Each case lists a screen, its caption, its controls' texts and its pictures' sizes, all checked
// by RunScreenSmoke.
TEST_P(TravelScreensSmoke, LoadsAndShowsWithItsControlsAndTexts)
{
    RunScreenSmoke(GetParam());
}

// The expected pixel sizes of the state maps and the candidate pictures.
const QSize Map(300, 190);
const QSize CandidatePicture(73, 70);

// The panel and the issues, as the travel and research windows both show
// them for a fresh Republican, who stands in the first state of the list:
// its selection, made at load, must still fill them.
std::vector<std::pair<const char*, const char*>> StateWindow(std::vector<std::pair<const char*, const char*>> own)
{
    // The shared entries are appended after the window's own entries. lblStateName is compared
    // with its padding, since the padded text is what the panel shows.
    own.insert(own.end(), {{"lstStates", ""},
                           {"fraYourViewOnTheIssues", "Your View on the Issues"},
                           {"lblUnemploymentTitle", "Unemployment:"},
                           {"lblTaxesTitle", "Taxes:"},
                           {"lblNationalDebtTitle", "National Debt:"},
                           {"lblDrugWarTitle", "Drug War:"},
                           {"lblEducationTitle", "Education:"},
                           {"lblUnemployment", "0"},
                           {"frmCampaignsInState", "Campaigns in State"},
                           {"lblDemocraticCampaignsInStateTitle", "Democratic:"},
                           {"lblRepublicanCampaignsInStateTitle", "Republican:"},
                           {"lblDemocraticCampaignsInState", "0"},
                           {"fraStateInformation", "State Information"},
                           {"lblStateNameTitle", "Name:"},
                           {"lblStateName", "Alabama        "},
                           {"lblStateNicknameTitle", "Nickname:"},
                           {"lblStateFlowerTitle", "Flower:"},
                           {"lblElectoralValueTitle", "Electoral Value:"},
                           {"lblElectoralValue", "9"},
                           {"lblConcern1", "Taxes"},
                           {"lblConcern5", "Drug War"},
                           {"lblCurrentSupportingTitle", "Currently Supporting:"},
                           {"lblCurrentlySupporting", "Undecided"},
                           {"lblConcernedAboutTitle", "Concerned About:"},
                           {"lblRankedFromHighestToLowestTitle", "(Ranked from Highest to Lowest)"},
                           {"lblPoliticalTendencyTitle", "Political Tendency:"},
                           {"lblPoliticalTendency", "Either Party"},
                           {"cmdOk", "&Ok"}});
    return own;
}

// Each run is named after its screen through info.param.Screen.
INSTANTIATE_TEST_SUITE_P(TravelAndResearch, TravelScreensSmoke,
                         ::testing::Values(ScreenSmokeCase{"frmTravel",
                                                           "Travel",
                                                           StateWindow({{"fraTravelMap", "Travel Map"},
                                                                        {"lblStateYoureIn", "* State You're In"},
                                                                        {"lblStateToTravelTo", "* State To Travel To"},
                                                                        {"lblYourTreasuryTitle", "Your Treasury:"},
                                                                        {"lblYourTreasury", "$0"},
                                                                        {"lblCostToTravelTitle", "Cost to Travel:"},
                                                                        {"lblCostToTravel", "Current State"},
                                                                        {"cmdCancel", "&Cancel"}}),
                                                           {{"picTravelMap", Map}, {"picEmptyStateMap", Map}}},
                                           ScreenSmokeCase{"frmResearch",
                                                           "Research States",
                                                           StateWindow({{"fraResearchMap", "Research Map"}}),
                                                           {{"picResearchMap", Map}, {"picEmptyStateMap", Map}}},
                                           ScreenSmokeCase{"frmSelectResearchArea",
                                                           "Select Research Area",
                                                           {{"frmStateResearch", "&State Research"},
                                                            {"cmdCandidateComparison", "Ca&ndidate Comparison"},
                                                            {"cmdCancel", "&Cancel"}},
                                                           {{"picDemocraticCandidate", CandidatePicture},
                                                            {"picRepublicanCandidate", CandidatePicture},
                                                            {"picStateMap", Map}}},
                                           ScreenSmokeCase{"frmCandidateComparison",
                                                           "Candidate Comparison",
                                                           {{"lblAttributes", "Attributes"},
                                                            {"lblCandidates", "Candidates"},
                                                            {"lblName", "Name"},
                                                            {"lblPoliticalParty", "Political Party"},
                                                            {"lblLocation", "Location"},
                                                            {"lblElectoralVotes", "Electoral Votes"},
                                                            {"lblPopularVotes", "Popular Votes"},
                                                            {"lblSupportingStates", "Supporting States"},
                                                            {"lblUnpopularity", "Unpopularity"},
                                                            {"lblUnemployment", "Unemployment"},
                                                            {"lblTaxes", "Taxes"},
                                                            {"lblNationalDebt", "National Debt"},
                                                            {"lblDrugWar", "Drug War"},
                                                            {"lblEducation", "Education"},
                                                            {"lblTotalCampaigns", "Total Campaigns"},
                                                            {"lblDemocraticPoliticalParty", "Democrat"},
                                                            {"lblRepublicanPoliticalParty", "Republican"},
                                                            {"lblDemocraticSupportingStates", "3"},
                                                            {"lblRepublicanTotalCampaigns", "0"},
                                                            {"cmdOk", "&Ok"}},
                                                           {{"picDemocraticCandidate", CandidatePicture},
                                                            {"picRepublicanCandidate", CandidatePicture}}}),
                         [](const auto& info) { return std::string(info.param.Screen); });

} // namespace
