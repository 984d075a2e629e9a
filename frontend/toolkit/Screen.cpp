#include "frontend/toolkit/Screen.h"

#include "frontend/toolkit/ScreenTimer.h"

#include <QCloseEvent>

Screen::Screen(Toolkit& tools) : QWidget(nullptr), m_tools(tools) {}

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
