#pragma once

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// Answers the event screens that ask the players something, as they would:
// the secret offer by Yes or No, the offer of a national debate by Proceed
// with the answers as the test leaves them. Notices with an OK button are
// NoticeCloser's.
class EventAnswerer {
public:
    // Decides the offer's answer (true: Yes) and may set the debate's answers
    // before Proceed; by default every offer is accepted and every debate.
    explicit EventAnswerer(std::function<bool(QWidget& screen)> accept = {}) : Accept(std::move(accept))
    {
        m_poll.setInterval(1);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] { Answer(); });
        m_poll.start();
    }

    // The captions of the screens answered, in order.
    QStringList Seen;
    std::function<bool(QWidget& screen)> Accept;

private:
    void Answer()
    {
        QWidget* screen = QApplication::activeModalWidget();
        if (!screen)
            return;
        auto* yes = screen->findChild<QPushButton*>(QStringLiteral("cmdYes"));
        auto* no = screen->findChild<QPushButton*>(QStringLiteral("cmdNo"));
        auto* proceed = screen->findChild<QPushButton*>(QStringLiteral("cmdProceed"));
        if (!(yes && no && yes->isVisible()) && !(proceed && proceed->isVisible()))
            return;
        Seen << screen->windowTitle();
        const bool accept = !Accept || Accept(*screen);
        QTest::mouseClick(proceed ? proceed : accept ? yes : no, Qt::LeftButton);
    }

    QTimer m_poll;
};
