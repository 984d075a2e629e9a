#pragma once

#include "toolkit/Screen.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Pauser;

// Every screen of the game, addressed by its class name. At most one window
// per screen is loaded at a time.
//
//   Screens().Register<frmCampaign>([&] { return new frmCampaign(tools, game); });
//   Screens().Load<frmCampaign>().lblDayOfWeekAction[0]->setText(QString());
//   Screens().Show<frmCampaign>();        // modeless: returns at once
//   Screens().ShowModal<frmTravel>();     // returns after it has closed
//
// Loading: the factory builds the screen with its design-time contents, then
// its Form_Load runs. Load() ("touching" a control) loads without showing;
// Show() and ShowModal() load first when needed. A close that goes through
// unloads the screen: the next Load or Show builds a fresh one.
//
// Activation (Screen::Form_Activate) is run by the registry itself at a
// screen's first show and when a modal screen returns to its owner, so it is
// the same under the offscreen platform, under Xvfb and on a desktop. Only the
// player's switch to a window beside the active one comes from Qt (its
// WindowActivate): activations that a window manager reports late for our own
// shows and modal returns are recognised and ignored.
//
// Placing: a screen's first show puts it centred over its owner, the screen
// that was active when it was shown (or, with none active, the one active
// last; when that one has closed, the window it had opened over), kept within
// that display's free area; with no owner open, centred on the primary
// display. A window manager never gets to put it in a corner. A dialog is
// also kept above its owner (transient for it), so it cannot fall behind.
//
// The program ends when no screen is loaded any more: once the code that
// closed the last one has returned to the event loop, AllScreensClosed() is
// emitted (main() connects it to QCoreApplication::quit()). A loaded screen
// keeps the program running even while hidden. Qt's own "quit on last window
// closed" counts only visible windows, so the Toolkit switches it off.
class ScreenRegistry : public QObject {
    Q_OBJECT

public:
    using Factory = std::function<Screen*()>;

    explicit ScreenRegistry(const Pauser& pauser);
    // Deletes the screens still loaded, without their close steps.
    ~ScreenRegistry() override;

    // Makes a screen known under its class name. `make` returns a new T.
    template <class T, class Make> void Register(Make make)
    {
        Register(NameOf<T>(), [make]() -> Screen* { return make(); });
    }
    void Register(const QString& name, Factory make);

    // The loaded screen, loading it (without showing it) when needed.
    template <class T> T& Load()
    {
        auto* screen = qobject_cast<T*>(&Load(NameOf<T>()));
        Q_ASSERT(screen);
        return *screen;
    }
    Screen& Load(const QString& name);

    // Whether a dialog shown modeless stays above the window it opened over,
    // as the game's dialogs do, or stands alone beside every window.
    enum class Standing { AboveOwner, Alone };

    // Modeless: loads when needed and shows the window; an open window is only
    // brought forward, restored if it was minimised. Returns at once; the
    // activation follows from the event loop.
    template <class T> void Show() { Show(NameOf<T>()); }
    void Show(const QString& name, Standing standing = Standing::AboveOwner);

    // Modal: loads when needed and shows the window over every other one, then
    // returns once it has closed; timers and painting go on meanwhile. Before it
    // returns, the screen that was active when it was called (the owner) gets
    // its Form_Activate, if it is still open and visible. A screen already open
    // modeless is turned modal and waited for in the same way.
    template <class T> void ShowModal() { ShowModal(NameOf<T>()); }
    void ShowModal(const QString& name);

    template <class T> bool IsLoaded() const { return IsLoaded(NameOf<T>()); }
    bool IsLoaded(const QString& name) const;

    // The names of all registered screens, sorted.
    QStringList Names() const;

    // The screen whose activation ran last, while it stays open; else null.
    Screen* ActiveScreen() const { return m_active; }

    template <class T> static QString NameOf() { return QString::fromLatin1(T::staticMetaObject.className()); }

signals:
    void AllScreensClosed();

protected:
    // Watches the whole application for WindowActivate on screens and for the
    // player's first press after a show.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlayerActivated(Screen& screen);

    void Activate(Screen& screen);
    // The owner a screen shown now is placed over: the active screen, else the
    // one active last, while open and visible; else null.
    Screen* OwnerFor(const Screen& screen) const;
    static void PlaceOnFirstShow(Screen& screen, const Screen* owner);
    // Makes the window manager keep `screen` above `owner`, when there is one.
    static void KeepAbove(Screen& screen, const Screen* owner);
    enum class Cause { Shown, Player };
    void QueueActivation(Screen& screen, Cause cause);
    void Forget(Screen& screen);
    void EndWhenNothingLoaded();

    const Pauser& m_pauser;
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<Screen>> m_loaded;
    // Closed screens waiting for their deferred delete; deleted with the
    // registry if the event loop never got to them.
    std::vector<QPointer<Screen>> m_closed;
    QPointer<Screen> m_active;
    QPointer<Screen> m_lastActive;
    // The screen shown modeless last, until the window system reports it
    // active or the player presses a key or button: activations reported for
    // other screens meanwhile are left over from before that show.
    QPointer<Screen> m_awaitedShow;
    bool m_endCheckQueued = false;
    // Modeless shows so far: a modal screen that opened one on its way out
    // leaves the activation with it.
    int m_modelessShows = 0;
};
