#include "toolkit/ScreenKeys.h"

#include "toolkit/Screen.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

bool IsEnterOrEscape(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Escape;
}

} // namespace

ScreenKeys::ScreenKeys(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool ScreenKeys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return RouteEnterOrEscape(watched, *static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
        const auto* release = static_cast<QKeyEvent*>(event);
        if (IsEnterOrEscape(*release)) {
            m_lastRelease = {release->key(), release->timestamp()};
        }
        break;
    }
    default:
        break;
    }
    return false;
}

bool ScreenKeys::RouteEnterOrEscape(QObject* receiver, const QKeyEvent& event) const
{
    if (!receiver->isWidgetType() || !IsEnterOrEscape(event)) {
        return false;
    }
    const bool firstPlainPress = !IsRepeat(event) && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    QWidget* window = static_cast<QWidget*>(receiver)->window();
    if (auto* screen = qobject_cast<Screen*>(window)) {
        if (firstPlainPress) {
            screen->TakeEnterOrEscape(event.key());
        }
        return true;
    }
    if (qobject_cast<QMessageBox*>(window)) {
        return !firstPlainPress;
    }
    return false;
}

bool ScreenKeys::IsRepeat(const QKeyEvent& press) const
{
    // A held key sends release and press again and again, each pair at one
    // moment; X does not always let Qt see the press as a repeat, so a press
    // at the very moment of the same key's last release is one too.
    return press.isAutoRepeat() ||
           (press.timestamp() != 0 && press.key() == m_lastRelease.Key && press.timestamp() == m_lastRelease.At);
}
