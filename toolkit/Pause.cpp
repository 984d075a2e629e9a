#include "toolkit/Pause.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

// Installed on the application for the length of a pause. A nested event loop
// alone (ExcludeUserInputEvents) would only hold the input back and deliver it
// after the pause; the game drops it.
class InputDiscarder final : public QObject {
public:
    InputDiscarder() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputDiscarder() override { QCoreApplication::instance()->removeEventFilter(this); }
    InputDiscarder(const InputDiscarder&) = delete;
    InputDiscarder& operator=(const InputDiscarder&) = delete;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            return true;
        case QEvent::Close:
            // Qt cannot tell a close box from close() in code (both arrive as
            // the same spontaneous event), so both are refused rather than a
            // close being half-handled in the middle of a pause.
            event->ignore();
            return true;
        default:
            return false;
        }
    }
};

} // namespace

SteadyPauseClock::SteadyPauseClock()
{
    m_elapsed.start();
}

qint64 SteadyPauseClock::ElapsedMs()
{
    return m_elapsed.elapsed();
}

void SteadyPauseClock::Wait(qint64 milliseconds)
{
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(static_cast<int>(std::min<qint64>(milliseconds, std::numeric_limits<int>::max())));
    loop.exec();
}

void Pauser::Pause(int milliseconds)
{
    InputDiscarder discarder;
    ++m_depth;
    const qint64 start = m_clock.ElapsedMs();
    for (qint64 left = milliseconds; left > 0; left = milliseconds - (m_clock.ElapsedMs() - start)) {
        m_clock.Wait(left);
    }
    // Input already queued when the time is up is dropped as well.
    QCoreApplication::processEvents();
    --m_depth;
}
