#pragma once

#include "campaign/UiPort.h"

#include <QStringList>
#include <functional>

// Answers every request at once and records what was asked, in order. A test
// may set OnCall to look at the game at the moment of a call, as a screen
// would see it.
class FakeUiPort : public UiPort {
public:
    void ClearWeeklyJournal() override { Record(QStringLiteral("ClearWeeklyJournal")); }
    void UpdateCampaignScreen() override { Record(QStringLiteral("UpdateCampaignScreen")); }
    void ShowDebateWinner(const QString& Party) override { Record(QStringLiteral("ShowDebateWinner ") + Party); }
    void ShowMessage(const QString& text, const QString& title) override
    {
        Record(QStringLiteral("ShowMessage ") + title + QStringLiteral(": ") + text);
    }

    QStringList Calls;
    std::function<void(const QString& call)> OnCall;

private:
    void Record(const QString& call)
    {
        Calls << call;
        if (OnCall)
            OnCall(call);
    }
};
