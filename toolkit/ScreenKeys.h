#pragma once

#include <QObject>

class QKeyEvent;

// Enter and Escape for every window of the program: watching the whole
// application, it hands them to the screen they were pressed on before any
// control sees them, so no button clicks itself on Enter (as a focused
// default button would, whatever the modifiers), and the screen hears only a
// plain key's first press. A message box keeps its own keys but only a plain
// key's first press too: a held Enter must not answer the question its first
// press asked. The ScreenRegistry makes one.
class ScreenKeys : public QObject {
    Q_OBJECT

public:
    explicit ScreenKeys(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Hands Enter and Escape to the screen they were pressed on; true when the
    // press goes no further.
    bool RouteEnterOrEscape(QObject* receiver, const QKeyEvent& event) const;
    // Whether a key press is a held key's repeat rather than a press of its own.
    bool IsRepeat(const QKeyEvent& press) const;

    // The last release of Enter or Escape, to tell a held key's repeats.
    struct KeyRelease {
        int Key = 0;
        quint64 At = 0;
    };
    KeyRelease m_lastRelease;
};
