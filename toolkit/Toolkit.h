#pragma once

#include "toolkit/Pause.h"
#include "toolkit/ScreenRegistry.h"

#include <QString>

class MessageBoxAnswerer;

// The services every screen is given (Screen::Tools()): the registry of
// screens, the answerer of message boxes, pauses and the program's folder.
// One per run, made by main(); tests make their own with a scripted answerer,
// an instant clock and a temporary folder.
class Toolkit {
public:
    // Also switches off Qt's quit-on-last-window: the registry decides when
    // the program ends (see ScreenRegistry).
    Toolkit(MessageBoxAnswerer& answerer, PauseClock& clock, QString programFolder);
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;

    ScreenRegistry& Screens() { return m_screens; }
    MessageBoxAnswerer& Answerer() const { return m_answerer; }

    // See Pauser::Pause.
    void Pause(int milliseconds) { m_pauser.Pause(milliseconds); }

    // Where the program keeps every file it reads and writes: in play the
    // player's data folder or the one chosen at start (app/ProgramFolder.h).
    const QString& ProgramFolder() const { return m_programFolder; }

private:
    MessageBoxAnswerer& m_answerer;
    Pauser m_pauser;
    QString m_programFolder;
    // Last, so the screens go before the services they use.
    ScreenRegistry m_screens;
};
