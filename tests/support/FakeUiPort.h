#pragma once

#include "campaign/UiPort.h"

#include <QStringList>

// Answers every request at once and records what was asked, in order.
class FakeUiPort : public UiPort {
public:
    void ClearWeeklyJournal() override { Calls << QStringLiteral("ClearWeeklyJournal"); }

    QStringList Calls;
};
