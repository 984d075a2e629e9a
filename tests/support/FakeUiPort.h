#pragma once

#include "campaign/UiPort.h"

#include <QStringList>
#include <array>
#include <functional>

// Answers every request at once and records what was asked, in order. Hooks
// let a test stand in for the screens:
// - OnCall looks at the game at the moment of a call, as a screen would see it;
// - Draw is what RedrawCampaignScreen does on the real screen, Redraw what
//   UpdateCampaignScreen does;
// - WhileShown is what a modal screen does between showing and closing;
// - Activate is the campaign screen's activation when a modal screen closes.
// EmulateCampaignScreen (CampaignScreenEmulation.h) sets the last three as
// the real screens behave.
class FakeUiPort : public UiPort {
public:
    void ClearWeeklyJournal() override
    {
        Record(QStringLiteral("ClearWeeklyJournal"));
        Journal.fill(QString());
    }
    void UpdateCampaignScreen() override
    {
        Record(QStringLiteral("UpdateCampaignScreen"));
        if (Redraw)
            Redraw();
    }
    void RedrawCampaignScreen() override
    {
        Record(QStringLiteral("RedrawCampaignScreen"));
        if (Draw)
            Draw();
    }
    void ShowDebateWinner(const QString& Party) override { Modal(QStringLiteral("ShowDebateWinner ") + Party); }
    // A message box is not a screen of the game: closing it activates nothing.
    void ShowMessage(const QString& text, const QString& title) override
    {
        Record(QStringLiteral("ShowMessage ") + title + QStringLiteral(": ") + text);
    }
    void ShowHospitalStay() override { Modal(QStringLiteral("ShowHospitalStay")); }
    void ShowMustFundRaise() override { Modal(QStringLiteral("ShowMustFundRaise")); }
    void ShowNationalDebateOpportunity() override { Modal(QStringLiteral("ShowNationalDebateOpportunity")); }
    void ShowSlanderArticle() override { Modal(QStringLiteral("ShowSlanderArticle")); }
    void ShowDiscreteOpportunity() override { Modal(QStringLiteral("ShowDiscreteOpportunity")); }
    void ShowCandidateAlternation() override { Modal(QStringLiteral("ShowCandidateAlternation")); }
    void ShowWeekEnd() override { Record(QStringLiteral("ShowWeekEnd")); }
    void WeekEndDelay() override { Record(QStringLiteral("WeekEndDelay")); }
    void RestoreCampaignScreenPointer() override { Record(QStringLiteral("RestoreCampaignScreenPointer")); }
    void RepaintCampaignScreen() override { Record(QStringLiteral("RepaintCampaignScreen")); }
    void ShowElectionNight() override { Modal(QStringLiteral("ShowElectionNight")); }
    void CloseCampaignScreen() override
    {
        Record(QStringLiteral("CloseCampaignScreen"));
        CampaignScreenClosed = true;
    }
    void ShowElection() override { Record(QStringLiteral("ShowElection")); }

    // A modal screen a screen opens after closing itself (the busted screen
    // after the exposed offer): no screen is active under it, so its closing
    // activates nothing.
    void ShowWithoutOwner(const QString& call)
    {
        Record(call);
        if (WhileShown)
            WhileShown(call);
    }

    QStringList Calls;
    std::function<void(const QString& call)> OnCall;
    std::function<void()> Draw;
    std::function<void()> Redraw;
    std::function<void(const QString& call)> WhileShown;
    std::function<void()> Activate;

    // The weekly journal's seven lines, as the campaign screen's labels hold
    // them; an emulated redraw writes them.
    std::array<QString, 7> Journal;
    bool CampaignScreenClosed = false;

private:
    void Record(const QString& call)
    {
        Calls << call;
        if (OnCall)
            OnCall(call);
    }
    void Modal(const QString& call)
    {
        Record(call);
        if (WhileShown)
            WhileShown(call);
        if (Activate)
            Activate();
    }
};
