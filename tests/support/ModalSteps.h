#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

// Plays the player's part on modal windows, which the code that opens them
// waits for: each step runs once the window it names is the modal window on
// top, in the order given. A window is named by its caption (On) or by its
// screen's class (When). A step runs from the event loop, outside the poll, so
// it may open a further modal window of its own.
//
//   ModalSteps steps;
//   steps.When("frmGameOptions", [](QWidget& w) { click cmdSaveCampaign; });
//   steps.When("frmSaveCampaign", [](QWidget& w) { click cmdSave; });
//   click cmdGameOptions;   // returns once both screens have closed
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
        m_steps.push_back({caption, false, std::move(step)});
        return *this;
    }
    ModalSteps& When(const char* screen, std::function<void(QWidget& window)> step)
    {
        m_steps.push_back({QString::fromLatin1(screen), true, std::move(step)});
        return *this;
    }

    // Steps not played yet.
    int Remaining() const { return static_cast<int>(m_steps.size()); }
    bool Done() const { return m_steps.empty(); }
    // The captions of the windows stepped on, in order.
    QStringList Seen;

private:
    struct Step {
        QString Name;
        bool ByClass;
        std::function<void(QWidget&)> Run;
    };

    static bool Matches(const QWidget& window, const Step& step)
    {
        return step.ByClass ? QLatin1String(window.metaObject()->className()) == step.Name
                            : window.windowTitle() == step.Name;
    }

    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (m_running || m_steps.empty() || !modal || !modal->isVisible() || !Matches(*modal, m_steps.front()))
            return;
        const QPointer<QWidget> window = modal;
        auto run = std::move(m_steps.front().Run);
        m_steps.pop_front();
        Seen << modal->windowTitle();
        m_running = true;
        QTimer::singleShot(0, &m_poll, [this, window, run] {
            m_running = false;
            if (window)
                run(*window);
        });
    }

    std::deque<Step> m_steps;
    bool m_running = false;
    QTimer m_poll;
};
