/*
 * Installs itself as an event filter on the widget and counts each paint event it sees, always
 * passing the event on so painting goes ahead.
 */
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};
