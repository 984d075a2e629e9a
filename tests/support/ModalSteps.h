#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

// Plays a player's steps on modal windows as they come up, in order: each
// step waits for the active modal window with its caption and runs on it
// once. A step runs from the event loop rather than inside the poll, so a
// step that opens another modal window leaves the poll running for the next.
class ModalSteps {
public:
    ModalSteps()
    {
        m_poll.setInterval(1);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] { Poll(); });
        m_poll.start();
    }

    ModalSteps& On(const QString& caption, std::function<void(QWidget& window)> step)
    {
        m_steps.push_back({caption, std::move(step)});
        return *this;
    }

    // Steps not played yet.
    int Remaining() const { return static_cast<int>(m_steps.size()); }
    // The captions of the windows stepped on, in order.
    QStringList Seen;

private:
    struct Step {
        QString Caption;
        std::function<void(QWidget&)> Run;
    };

    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (m_running || m_steps.empty() || !modal || !modal->isVisible() ||
            modal->windowTitle() != m_steps.front().Caption)
            return;
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        Seen << step.Caption;
        m_running = true;
        QMetaObject::invokeMethod(
            modal,
            [this, modal, run = std::move(step.Run)] {
                m_running = false;
                run(*modal);
            },
            Qt::QueuedConnection);
    }

    std::deque<Step> m_steps;
    bool m_running = false;
    QTimer m_poll;
};
