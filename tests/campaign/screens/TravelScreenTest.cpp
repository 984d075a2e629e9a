/*
 * Drives the travel screen from a started campaign. Some tests load frmTravel directly through the
 * screen registry. Others click the campaign screen's travel button and drive the modal window
 * through ModalSteps, which acts when the window titled "Travel" appears. Each test picks rows in
 * lstStates and presses OK, Cancel or the close box. It then checks the fare label, the OK button,
 * the map pixels, the state panel and the candidates' game state. The expected random draws are
 * queued on Rnd before the button is clicked. Loops that run a case twice close the campaign
 * screen between rounds, answering Yes to its question.
 */
#include "campaign/CampaignConstants.h"
#include "campaign/Travel.h"
#include "campaign/screens/StateInformationPanel.h"
#include "model/NumberFormats.h"
#include "tests/campaign/screens/TravelScreensFixture.h"

#include <QListWidget>

namespace {

// Row numbers in lstStates, used also as state numbers for the fill seeds and the state setters
// below.
constexpr int Alabama = 0, Alaska = 1, Georgia = 9, Maine = 18, Virginia = 45, Wyoming = 50;

using TravelScreen = TravelScreensFixture;

TEST_F(TravelScreen, LoadsOnTheResidingStateWithNothingToPayYet)
{
    StartCampaign();
    // Set before the load, so the treasury label is filled from it, with thousands separators.
    Game.RepublicanCandidate.SetTreasury(1'234'567);
    frmTravel& t = Screens().Load<frmTravel>();

    EXPECT_EQ(t.windowTitle(), "Travel");
    ASSERT_EQ(t.lstStates->count(), StateCount);
    EXPECT_EQ(t.lstStates->item(0)->text(), "Alabama");
    EXPECT_EQ(t.lstStates->item(WashingtonDC)->text(), "Washington D.C.");
    EXPECT_EQ(t.lstStates->item(Wyoming)->text(), "Wyoming");
    // The list opens on the candidate's residing state, which StartCampaign leaves at Washington
    // D.C.
    EXPECT_EQ(t.lstStates->currentRow(), WashingtonDC);
    EXPECT_EQ(t.lblCostToTravel->text(), "Current State");
    EXPECT_FALSE(t.cmdOk->isEnabled());
    EXPECT_EQ(t.lblYourTreasury->text(), "$1,234,567");
    EXPECT_EQ((QStringList{t.lblUnemployment->text(), t.lblTaxes->text(), t.lblNationalDebt->text(),
                           t.lblDrugWar->text(), t.lblEducation->text()}),
              (QStringList{"3", "9", "4", "5", "6"}));
    EXPECT_EQ(TextColor(*t.lblStateYoureIn), ResidingStateFillColor);
    EXPECT_EQ(TextColor(*t.lblStateToTravelTo), DestinationStateFillColor);

    // Only the residing state on the map, in green, at twice the picture.
    EXPECT_EQ(SeedPixel(*t.picTravelMap, WashingtonDC), ResidingStateFillColor & RGB_MASK);
    // No row has been chosen as a destination yet, so no pixel carries the destination colour.
    EXPECT_EQ(PixelsOf(*t.picTravelMap, DestinationStateFillColor), 0);
    EXPECT_EQ(t.picTravelMap->Scale(), 2);
    // picEmptyStateMap stays hidden and unpainted; tests compare against it to see a state return
    // to its plain colour.
    EXPECT_FALSE(t.picEmptyStateMap->isVisible());
    EXPECT_EQ(PixelsOf(*t.picEmptyStateMap, ResidingStateFillColor), 0);

    // The panel of Washington D.C.
    const StateInformationPanel& p = *t.StateInformation;
    EXPECT_EQ(p.lblStateName->text(), "Washington D.C.");
    // Trimmed, so any padding the panel puts in an empty field does not matter.
    EXPECT_EQ(p.lblStateNickname->text().trimmed(), "");
    EXPECT_EQ(p.lblStateFlower->text().trimmed(), "");
    EXPECT_EQ(p.lblElectoralValue->text(), "3");
    EXPECT_EQ(p.lblCurrentlySupporting->text(), "Undecided");
    EXPECT_EQ(p.lblPoliticalTendency->text(), "Either Party");
    EXPECT_EQ(p.lblDemocraticCampaignsInState->text(), "0");
    EXPECT_EQ(p.lblRepublicanCampaignsInState->text(), "0");

    // Closed here so the next test finds no travel screen loaded.
    t.close();
}

TEST_F(TravelScreen, ASelectionShowsItsFareItsStateAndWhetherItCanBePaid)
{
    StartCampaign();
    // Gives Alabama a value that only its own panel shows, checked when that row is chosen.
    Game.States.SetRepublicanCampaignsInState(Alabama, 4);
    frmTravel& t = Screens().Load<frmTravel>();

    t.lstStates->setCurrentRow(Virginia);
    EXPECT_EQ(t.lblCostToTravel->text(), "$202,750");
    // CostToTravel holds the same fare as the label, as a number: 202,750 shows as "$202,750".
    EXPECT_EQ(t.CostToTravel(), 202'750);
    EXPECT_TRUE(t.cmdOk->isEnabled());
    EXPECT_EQ(SeedPixel(*t.picTravelMap, WashingtonDC), ResidingStateFillColor & RGB_MASK);
    EXPECT_EQ(SeedPixel(*t.picTravelMap, Virginia), DestinationStateFillColor & RGB_MASK);
    EXPECT_EQ(t.StateInformation->lblStateName->text().trimmed(), "Virginia");

    t.lstStates->setCurrentRow(Alabama);
    // Choosing Alabama returns Virginia to the empty map's colour, so at most one destination is
    // painted at a time.
    EXPECT_EQ(SeedPixel(*t.picTravelMap, Virginia), SeedPixel(*t.picEmptyStateMap, Virginia)) << "one destination";
    EXPECT_EQ(SeedPixel(*t.picTravelMap, Alabama), DestinationStateFillColor & RGB_MASK);
    const StateInformationPanel& p = *t.StateInformation;
    EXPECT_EQ(p.lblRepublicanCampaignsInState->text(), "4");
    // The concern labels list Alabama's issues in the panel's order, not the order of the issue
    // labels above.
    EXPECT_EQ((QStringList{p.lblConcern[0]->text(), p.lblConcern[1]->text(), p.lblConcern[2]->text(),
                           p.lblConcern[3]->text(), p.lblConcern[4]->text()}),
              (QStringList{"Taxes", "Unemployment", "National Debt", "Education", "Drug War"}));

    // Back on the residing state: no fare to pay, the last one kept.
    t.lstStates->setCurrentRow(WashingtonDC);
    EXPECT_EQ(t.lblCostToTravel->text(), "Current State");
    EXPECT_FALSE(t.cmdOk->isEnabled());
    // Selecting the residing state changes only the label and the button; CostToTravel keeps the
    // Washington D.C. to Alabama fare from the previous pick.
    EXPECT_EQ(t.CostToTravel(), TravelFare(WashingtonDC, Alabama));
    EXPECT_EQ(PixelsOf(*t.picTravelMap, DestinationStateFillColor), 0);

    t.close();
}

TEST_F(TravelScreen, OkNeedsATreasuryOfAtLeastTheFare)
{
    // Two treasuries on either side of the Virginia fare: exactly 202,750 can pay, 202,749 cannot.
    for (const std::int32_t treasury : {202'750, 202'749}) {
        SCOPED_TRACE(treasury);
        StartCampaign();
        Game.RepublicanCandidate.SetTreasury(treasury);
        frmTravel& t = Screens().Load<frmTravel>();

        t.lstStates->setCurrentRow(Virginia);

        EXPECT_EQ(t.lblCostToTravel->text(), "$202,750");
        EXPECT_EQ(t.cmdOk->isEnabled(), treasury == 202'750);
        if (t.cmdOk->isEnabled()) {
            QTest::mouseClick(t.cmdOk, Qt::LeftButton);
            EXPECT_FALSE(Screens().IsLoaded<frmTravel>());
            // Paying the whole fare of 202,750 from 202,750 leaves exactly 0.
            EXPECT_EQ(Game.RepublicanCandidate.Treasury(), 0);
            EXPECT_EQ(Game.RepublicanCandidate.ResidingState(), Virginia);
        } else {
            QTest::mouseClick(t.cmdOk, Qt::LeftButton);
            // A click on a disabled button delivers nothing, so the screen stays open and must be
            // closed by hand.
            EXPECT_TRUE(Screens().IsLoaded<frmTravel>()) << "a disabled OK does nothing";
            t.close();
            EXPECT_EQ(Game.RepublicanCandidate.Treasury(), 202'749);
        }
        // Ends the round: pending events run, the campaign screen's close question is answered
        // Yes, then the closing is settled before the next StartCampaign.
        Settle();
        T.Answerer.Expect(MessageAnswer::Yes);
        Campaign().close();
        Settle();
    }
}

TEST_F(TravelScreen, ActivationRepaintsTheResidingStateAloneAndKeepsTheRest)
{
    StartCampaign();
    frmTravel& t = Screens().Load<frmTravel>();
    t.lstStates->setCurrentRow(Maine);
    // Makes sure the selection painted something, so the zero after activation shows a repaint
    // rather than an empty map.
    ASSERT_GT(PixelsOf(*t.picTravelMap, DestinationStateFillColor), 0);

    // Activation redraws the map with only the residing state. The list row, fare label and panel
    // stay on Maine.
    t.Form_Activate();

    EXPECT_EQ(PixelsOf(*t.picTravelMap, DestinationStateFillColor), 0);
    EXPECT_EQ(SeedPixel(*t.picTravelMap, WashingtonDC), ResidingStateFillColor & RGB_MASK);
    EXPECT_EQ(t.lstStates->currentRow(), Maine);
    EXPECT_EQ(t.lblCostToTravel->text(), FormatFare(TravelFare(WashingtonDC, Maine)));
    EXPECT_EQ(t.StateInformation->lblStateName->text().trimmed(), "Maine");
    t.close();
}

TEST_F(TravelScreen, TheTravelButtonMakesASundayTripThenRedraws)
{
    StartCampaign();
    frmCampaign& f = Campaign();
    ASSERT_TRUE(f.cmdTravel->isEnabled());
    // Georgia leans Republican: the trip's draw, won, then the campaign
    // screen's activation and the button's own redraw, each with its roll.
    Rnd.ExpectReseed().ExpectOneTo(TravelTendencyDraw, TravelTendencyWin);
    ExpectEmptyRoll();
    ExpectEmptyRoll();
    // Read inside the step, while the travel window is open; the step only runs while that window
    // is shown.
    bool modal = false;
    ModalSteps steps;
    steps.On("Travel", [&](QWidget& window) {
        frmTravel& t = As<frmTravel>(window);
        modal = t.windowModality() == Qt::ApplicationModal;
        t.lstStates->setCurrentRow(Georgia);
        QTest::mouseClick(t.cmdOk, Qt::LeftButton);
    });

    QTest::mouseClick(f.cmdTravel, Qt::LeftButton);

    // Zero remaining means the Travel step ran.
    EXPECT_EQ(steps.Remaining(), 0);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(Screens().IsLoaded<frmTravel>());
    const clsCandidate& r = Game.RepublicanCandidate;
    const std::int32_t fare = TravelFare(WashingtonDC, Georgia);
    EXPECT_EQ(r.ResidingState(), Georgia);
    // The fare comes out of the 5,000,000 that every candidate starts with.
    EXPECT_EQ(r.Treasury(), 5'000'000 - fare);
    EXPECT_EQ(r.Health(), 470);
    EXPECT_EQ(r.Unpopularity(), 12 + SundayUnpopularityPenalty - UnpopularityStep);
    // The trip uses up days, so the clock moves on from the day it started on.
    EXPECT_EQ(Game.Clock.GetDayOfWeek(), 2);
    // The campaign screen shows the trip.
    EXPECT_EQ(f.lblDayOfWeekAction[0]->text(), QStringLiteral("» » » » »").leftJustified(LastDayActionWidth));
    // The ">" marker moves from the old residing state to the new one.
    EXPECT_EQ(f.lblCandidatesLocation[Georgia]->text(), ">");
    EXPECT_EQ(f.lblCandidatesLocation[WashingtonDC]->text(), "");
    EXPECT_EQ(f.lblTreasury->text(), QLatin1Char('$') + FormatTreasury(5'000'000 - fare));
    EXPECT_EQ(f.lblHealthValue->text(), "470");
}

TEST_F(TravelScreen, CancelAndTheCloseBoxChangeNothingAndStillRedraw)
{
    const struct {
        const char* name;
        // How the travel window is left in each round, with the name SCOPED_TRACE reports.
        std::function<void(frmTravel&)> leave;
    } ways[] = {
        {"Cancel", [](frmTravel& t) { QTest::mouseClick(t.cmdCancel, Qt::LeftButton); }},
        {"close box", [](frmTravel& t) { t.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        StartCampaign();
        // Taken before the button is pressed, so equality afterwards covers money, health,
        // unpopularity, residence, clock and every state's support.
        const Snapshot before = Take();
        // No trip, so no tendency draw into Republican Alaska: only the
        // activation's roll and the button's own.
        ExpectEmptyRoll();
        ExpectEmptyRoll();
        ModalSteps steps;
        steps.On("Travel", [&](QWidget& window) {
            frmTravel& t = As<frmTravel>(window);
            t.lstStates->setCurrentRow(Alaska);
            way.leave(t);
        });

        QTest::mouseClick(Campaign().cmdTravel, Qt::LeftButton);

        EXPECT_EQ(steps.Remaining(), 0);
        EXPECT_FALSE(Screens().IsLoaded<frmTravel>());
        EXPECT_TRUE(Take() == before);
        EXPECT_EQ(Campaign().lblDayOfWeekAction[0]->text(), "");
        // Both queued rolls were used, and no tendency draw was requested.
        EXPECT_EQ(Rnd.Remaining(), 0);
        T.Answerer.Expect(MessageAnswer::Yes);
        Campaign().close();
        Settle();
    }
}

TEST_F(TravelScreen, ATripOnTheCampaignsLastDayEndsItWithoutRedrawingTheClosedScreen)
{
    StartCampaign();
    // A clock on the campaign's last day.
    SetClock(4, 0, 7);
    // The activation as the travel screen closes begins election night (no
    // election screens here) and closes the campaign screen; the button's
    // own redraw then finds it gone and rolls nothing.
    ModalSteps steps;
    steps.On("Travel", [&](QWidget& window) {
        frmTravel& t = As<frmTravel>(window);
        t.lstStates->setCurrentRow(Virginia);
        QTest::mouseClick(t.cmdOk, Qt::LeftButton);
    });

    QTest::mouseClick(Campaign().cmdTravel, Qt::LeftButton);
    // Lets the closing of the campaign screen, started during the modal step, finish.
    Settle();

    EXPECT_TRUE(Game.ElectionUnderway);
    EXPECT_FALSE(Screens().IsLoaded<frmCampaign>());
    EXPECT_EQ(Game.Clock.GetDayOfWeek(), WeekUsedUp);
    // On this clock the Democratic candidate is the one who travels.
    EXPECT_EQ(Game.DemocraticCandidate.ResidingState(), Virginia);
    // No question was asked, so none had to be answered for the campaign screen to close.
    EXPECT_TRUE(T.Answerer.Asked.empty());
}

} // namespace
