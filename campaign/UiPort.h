#pragma once

// What the rules need of the screens. The screen layer implements it; tests
// and the headless soak use a fake that answers and closes at once. Showing a
// modal screen through the port returns after the screen has closed and after
// the campaign screen's activation has run.
class UiPort {
public:
    virtual ~UiPort() = default;

    // Empties the seven day lines of the campaign screen's weekly journal.
    virtual void ClearWeeklyJournal() = 0;
};

// A port for runs without screens: every request is answered at once.
class NullUiPort : public UiPort {
public:
    void ClearWeeklyJournal() override {}
};
