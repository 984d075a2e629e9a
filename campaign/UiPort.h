#pragma once

#include <QString>

// What the rules need of the screens. The screen layer implements it; tests
// and the headless soak use a fake that answers and closes at once. Showing a
// modal screen through the port returns after the screen has closed and after
// the campaign screen's activation has run.
class UiPort {
public:
    virtual ~UiPort() = default;

    // Empties the seven day lines of the campaign screen's weekly journal.
    virtual void ClearWeeklyJournal() = 0;

    // Redraws the campaign screen from the model and then runs the turn
    // driver (event roll, hand-over, election night).
    virtual void UpdateCampaignScreen() = 0;

    // Shows the debate winner's notice modally: frmDemocratWinsDebate for "D",
    // frmRepublicanWinsDebate for "R".
    virtual void ShowDebateWinner(const QString& Party) = 0;

    // A message box with an OK button only and no icon.
    virtual void ShowMessage(const QString& text, const QString& title) = 0;
};

// A port for runs without screens: every request is answered at once.
class NullUiPort : public UiPort {
public:
    void ClearWeeklyJournal() override {}
    void UpdateCampaignScreen() override {}
    void ShowDebateWinner(const QString&) override {}
    void ShowMessage(const QString&, const QString&) override {}
};
