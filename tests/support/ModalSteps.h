#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

// Plays the player's part on modal screens, which the code that opens them
// waits for: each step runs once the screen of its class is the modal window
// on top, in the order given. A step runs from the event loop, outside the
// poll, so it may open a further modal screen of its own.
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

    void When(const char* screen, std::function<void(QWidget&)> step)
    {
        m_steps.push_back({QString::fromLatin1(screen), std::move(step)});
    }

    bool Done() const { return m_steps.empty(); }

private:
    struct Step {
        QString Screen;
        std::function<void(QWidget&)> Run;
    };

    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (m_steps.empty() || !modal || !modal->isVisible() ||
            QLatin1String(modal->metaObject()->className()) != m_steps.front().Screen)
            return;
        const QPointer<QWidget> screen = modal;
        auto run = std::move(m_steps.front().Run);
        m_steps.pop_front();
        QTimer::singleShot(0, modal, [screen, run] {
            if (screen)
                run(*screen);
        });
    }

    std::deque<Step> m_steps;
    QTimer m_poll;
};
