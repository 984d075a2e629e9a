#pragma once

#include "campaign/UiPort.h"

class Toolkit;
class frmCampaign;

// The rules' requests carried out on the real screens, through the registry.
// A modal screen shown here returns after it has closed and after the
// campaign screen's activation has run (the registry sees to that).
class ScreenUiPort final : public UiPort {
public:
    explicit ScreenUiPort(Toolkit& tools) : m_tools(tools) {}

    void ClearWeeklyJournal() override;
    void UpdateCampaignScreen() override;
    void RedrawCampaignScreen() override;
    void ShowDebateWinner(const QString& Party) override;
    void ShowMessage(const QString& text, const QString& title) override;
    void ShowHospitalStay() override;
    void ShowMustFundRaise() override;
    void ShowNationalDebateOpportunity() override;
    void ShowSlanderArticle() override;
    void ShowDiscreteOpportunity() override;
    void ShowCandidateAlternation() override;
    void ShowWeekEnd() override;
    void WeekEndDelay() override;
    void RestoreCampaignScreenPointer() override;
    void RepaintCampaignScreen() override;
    void ShowElectionNight() override;
    void CloseCampaignScreen() override;
    void ShowElection() override;

private:
    // The campaign screen when it is loaded; null once it has closed, so a
    // request that comes after election night does not bring it back.
    frmCampaign* LoadedCampaignScreen() const;
    // Screens of the election are made known by their own part of the game;
    // until then their requests are passed over.
    bool IsRegistered(const QString& name) const;

    Toolkit& m_tools;
};
