#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;
class Toolkit;

// What a screen's window is to the window manager, and the boxes its frame
// has. Every window keeps the size of its contents, so none has a maximise
// box.
enum class WindowFrame {
    // A window of its own: a close box and a minimise box.
    MainWindow,
    // A dialog of the window it opens over: a close box only.
    Dialog,
    // A dialog with a title bar and no box at all: its own buttons end it.
    DialogWithoutBoxes,
    // No title bar: a window that closes by itself, which no window manager
    // can then offer to close, minimise or maximise.
    Bare,
};

// What Escape does on a screen: nothing, or what its Cancel button or close
// box does (close it).
enum class EscapeKey { Ignored, Closes };

// One window of the game. A screen is a parentless top-level QWidget that the
// ScreenRegistry creates, shows and forgets; never create or delete one
// yourself.
//
// How to write one:
// - Give the class Q_OBJECT and the screen's name (frmCampaign); the registry
//   addresses it by that class name.
// - Build every control with its design-time contents in the constructor. The
//   registry builds the screen anew each time it loads it, so a screen shown
//   after a close starts from those contents again.
// - Override the steps below you need. Each runs on the one UI thread.
// - Close it with QWidget::close() from anywhere, its own handlers included:
//   the code after close() runs to its end; the object is deleted later.
class Screen : public QWidget {
    Q_OBJECT

public:
    explicit Screen(Toolkit& tools);

    // The screen became the active window. The registry runs it
    //  - when the screen is first shown (modeless or modal), once the code that
    //    showed it has returned to the event loop;
    //  - when a modal screen opened over it closes, before ShowModal returns to
    //    the code that opened the modal screen;
    //  - when the player switches to it from a window beside it;
    // and never twice in a row for the same screen without another screen
    // becoming active in between. Code may also call it directly, as a plain
    // call; that call is not counted.
    virtual void Form_Activate() {}

    // Repaints the window and every control on it now, before returning.
    void Refresh();

    // The mouse pointer over this window: the hourglass, or the normal pointer.
    void SetHourglass(bool on);

    // True once a close has gone through; the object is then about to be
    // deleted and the registry no longer knows it.
    bool IsUnloaded() const { return m_unloaded; }

signals:
    // The close went through: the steps ran and nobody cancelled.
    void Unloaded();

protected:
    // The screen's frame; a screen that declares none is a main window. Call
    // it in the constructor, before the window is shown.
    void SetWindowFrame(WindowFrame frame);
    WindowFrame WindowFrameKind() const { return m_frame; }

    // What Enter and Escape do anywhere on the screen. With a `defaultButton`
    // Enter presses the focused push button, as on the desktop's dialogs, or
    // with the focus elsewhere `defaultButton` (when enabled and shown);
    // without one Enter presses nothing, whatever has the focus. Escape does
    // what `escape` says. Only a plain key's first press counts: a modifier or
    // an auto-repeat does nothing. No control acts on Enter or Escape itself.
    void SetKeys(QPushButton* defaultButton, EscapeKey escape);

    // The screen has been created with its design-time contents; runs once per
    // load, before the screen is first shown or touched.
    virtual void Form_Load() {}

    // The registry is about to show the screen, modeless or modal, or to bring
    // it forward when it is open already: runs on every such request, from
    // whichever screen made it, before the window is shown.
    virtual void AboutToShow() {}

    // Puts the keyboard focus on the window itself, on none of its controls:
    // a style may draw no focus before the first key, so neither Space nor
    // Enter may press a button the player cannot see is focused, and the first
    // Tab shows where the focus is.
    void FocusNoControl();

    // The window has been painted. It runs right after the paint, from the event
    // loop (not inside the paint), so it may open other screens; several paints
    // in a row give one step. Changing what is shown here repaints and so runs
    // the step again: change it only when something really changed.
    virtual void Form_Paint() {}

    // The two about-to-close steps, run in this order for every way of closing:
    // close() from code, the close box, the window manager, the end of the
    // program. Setting Cancel in either keeps the window open exactly as it was
    // (Form_Unload then does not run after a cancelling Form_QueryUnload).
    // When neither cancels, the screen's timers stop and it is unloaded.
    virtual void Form_QueryUnload(bool& Cancel) { static_cast<void>(Cancel); }
    virtual void Form_Unload(bool& Cancel) { static_cast<void>(Cancel); }

    Toolkit& Tools() const { return m_tools; }

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class ScreenRegistry;
    friend class ScreenKeys;
    void RunLoad() { Form_Load(); }
    void QueuePaintStep();
    // A plain first press of Enter or Escape on this screen or any of its
    // controls; ScreenKeys hands it here before any control sees it.
    void TakeEnterOrEscape(int key);
    // Presses the button Enter stands for, if any.
    void PressForEnter();

    Toolkit& m_tools;
    WindowFrame m_frame = WindowFrame::MainWindow;
    QPushButton* m_defaultButton = nullptr;
    // The window this one opened over, as the registry last showed it.
    QPointer<Screen> m_owner;
    EscapeKey m_escape = EscapeKey::Ignored;
    bool m_closing = false;
    bool m_placed = false;
    bool m_unloaded = false;
    bool m_paintStepQueued = false;
};
