#pragma once

#include <QString>

// What the rules need of the screens. The screen layer implements it; tests
// and the headless soak use a fake that answers and closes at once. Showing a
// modal screen through the port returns after the screen has closed and after
// the campaign screen's activation has run (CampaignScreenActivate), exactly
// as on the real screens.
class UiPort {
public:
    virtual ~UiPort() = default;

    // Empties the seven day lines of the campaign screen's weekly journal.
    virtual void ClearWeeklyJournal() = 0;

    // Redraws the campaign screen from the model (ComputeCampaignView) and
    // then runs the turn driver (RunTurnDriver).
    virtual void UpdateCampaignScreen() = 0;
    // The same redraw without the turn driver: shows the model, rolls nothing.
    // The driver uses it after a roll that spent a day, then rolls itself.
    virtual void RedrawCampaignScreen() = 0;

    // Shows the debate winner's notice modally: frmDemocratWinsDebate for "D",
    // frmRepublicanWinsDebate for "R".
    virtual void ShowDebateWinner(const QString& Party) = 0;

    // A message box with an OK button only and no icon.
    virtual void ShowMessage(const QString& text, const QString& title) = 0;

    // The notices of a forced day, shown modally: frmHospitalStay and
    // frmMustFundRaise. Their load and unload run EventScreenLoad and
    // EventScreenUnload.
    virtual void ShowHospitalStay() = 0;
    virtual void ShowMustFundRaise() = 0;

    // The event screens of the roll, shown modally; each plays its event out
    // by itself and follows the RandomEventShowing protocol.
    virtual void ShowNationalDebateOpportunity() = 0;
    virtual void ShowSlanderArticle() = 0;
    virtual void ShowDiscreteOpportunity() = 0;

    // The hand-over screen frmCandidateAlternation, shown modally; it closes
    // itself when its letters have faded.
    virtual void ShowCandidateAlternation() = 0;

    // The campaign screen as a week ends: repainted at once, "<END>" as the
    // day, the hourglass over it and all eight action buttons disabled.
    virtual void ShowWeekEnd() = 0;
    // The WeekEndDelay: a blocking pause of 3 seconds that takes no input.
    virtual void WeekEndDelay() = 0;
    // The campaign screen's normal mouse pointer again after the pause.
    virtual void RestoreCampaignScreenPointer() = 0;
    // Repaints the campaign screen at once.
    virtual void RepaintCampaignScreen() = 0;

    // Election night: frmElectionNight modally, then the campaign screen hidden
    // and closed (ElectionUnderway spares the quit question), then frmElection
    // modeless, which counts the states.
    virtual void ShowElectionNight() = 0;
    virtual void CloseCampaignScreen() = 0;
    virtual void ShowElection() = 0;
};

// A port for runs without screens: every request is answered at once.
class NullUiPort : public UiPort {
public:
    void ClearWeeklyJournal() override {}
    void UpdateCampaignScreen() override {}
    void RedrawCampaignScreen() override {}
    void ShowDebateWinner(const QString&) override {}
    void ShowMessage(const QString&, const QString&) override {}
    void ShowHospitalStay() override {}
    void ShowMustFundRaise() override {}
    void ShowNationalDebateOpportunity() override {}
    void ShowSlanderArticle() override {}
    void ShowDiscreteOpportunity() override {}
    void ShowCandidateAlternation() override {}
    void ShowWeekEnd() override {}
    void WeekEndDelay() override {}
    void RestoreCampaignScreenPointer() override {}
    void RepaintCampaignScreen() override {}
    void ShowElectionNight() override {}
    void CloseCampaignScreen() override {}
    void ShowElection() override {}
};
