#include "toolkit/Screen.h"

#include "toolkit/ScreenTimer.h"

#include <QCloseEvent>
#include <QPushButton>

namespace {

Qt::WindowFlags FlagsOf(WindowFrame frame)
{
    // Customised, so that no window manager adds the maximise box Qt gives
    // every window by default.
    constexpr Qt::WindowFlags titled = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (frame) {
    case WindowFrame::MainWindow:
        return Qt::Window | titled | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
               Qt::WindowCloseButtonHint;
    case WindowFrame::Dialog:
        return Qt::Dialog | titled | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    case WindowFrame::DialogWithoutBoxes:
        return Qt::Dialog | titled;
    case WindowFrame::Bare:
        return Qt::Dialog | Qt::FramelessWindowHint;
    }
    return Qt::Window;
}

} // namespace

Screen::Screen(Toolkit& tools) : QWidget(nullptr), m_tools(tools)
{
    setWindowFlags(FlagsOf(m_frame));
}

void Screen::SetWindowFrame(WindowFrame frame)
{
    m_frame = frame;
    setWindowFlags(FlagsOf(frame));
}

void Screen::SetKeys(QPushButton* defaultButton, EscapeKey escape)
{
    m_defaultButton = defaultButton;
    m_escape = escape;
    if (defaultButton) {
        // Drawn as the default, as a dialog draws the button Enter presses.
        defaultButton->setDefault(true);
    }
}

void Screen::FocusNoControl()
{
    // Kept while the window is hidden, and given back at each activation as
    // any focus is; Tab still skips the window, which takes no focus itself.
    setFocus(Qt::OtherFocusReason);
}

void Screen::TakeEnterOrEscape(int key)
{
    if (key == Qt::Key_Escape) {
        if (m_escape == EscapeKey::Closes) {
            close();
        }
        return;
    }
    PressForEnter();
}

void Screen::PressForEnter()
{
    // A screen without a default button takes no Enter at all, so a stray
    // Enter never presses a button the player did not mean.
    if (!m_defaultButton) {
        return;
    }
    const auto usable = [](const QPushButton* button) { return button && button->isEnabled() && button->isVisible(); };
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    QPushButton* button = usable(focused) ? focused : m_defaultButton;
    if (usable(button)) {
        button->click();
    }
}

void Screen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A window manager that ignores the missing minimise box could hide a
    // modal screen and leave its owner blocked with nothing to answer: it
    // comes straight back instead.
    if (event->type() == QEvent::WindowStateChange && m_frame != WindowFrame::MainWindow && isModal() &&
        (windowState() & Qt::WindowMinimized)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_unloaded && (windowState() & Qt::WindowMinimized)) {
                    setWindowState(windowState() & ~Qt::WindowMinimized);
                    show();
                    raise();
                    activateWindow();
                }
            },
            Qt::QueuedConnection);
    }
}

void Screen::Refresh()
{
    repaint();
}

void Screen::SetHourglass(bool on)
{
    if (on) {
        setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
    }
}

bool Screen::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint) {
        QueuePaintStep();
    }
    return handled;
}

void Screen::QueuePaintStep()
{
    if (m_paintStepQueued) {
        return;
    }
    m_paintStepQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_paintStepQueued = false;
            if (!m_unloaded) {
                Form_Paint();
            }
        },
        Qt::QueuedConnection);
}

void Screen::closeEvent(QCloseEvent* event)
{
    // A close asked for from inside the steps below is decided by the one
    // already running.
    if (m_closing || m_unloaded) {
        event->ignore();
        return;
    }
    m_closing = true;
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (!cancel) {
        Form_Unload(cancel);
    }
    m_closing = false;
    if (cancel) {
        event->ignore();
        return;
    }
    // Ticks must not reach a screen that is gone, even before it is deleted.
    for (ScreenTimer* timer : findChildren<ScreenTimer*>()) {
        timer->stop();
    }
    m_unloaded = true;
    event->accept();
    emit Unloaded();
}
