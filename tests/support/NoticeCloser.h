#pragma once

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// Closes every notice that comes up modally by clicking its OK button, as
// the player would, after letting the test look at the game while it is up.
class NoticeCloser {
public:
    explicit NoticeCloser(std::function<void(QWidget& notice)> whileShown = {}) : m_whileShown(std::move(whileShown))
    {
        m_poll.setInterval(1);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] { CloseModalNotice(); });
        m_poll.start();
    }

    // The captions of the notices closed, in order.
    QStringList Seen;
    // The classes of the screens with an OK button that are not notices, which
    // the test plays itself (the travel and research screens).
    QStringList LeaveAlone;

private:
    void CloseModalNotice()
    {
        QWidget* notice = QApplication::activeModalWidget();
        auto* ok = notice ? notice->findChild<QPushButton*>(QStringLiteral("cmdOk")) : nullptr;
        if (!ok || !ok->isVisible() || LeaveAlone.contains(QLatin1String(notice->metaObject()->className())))
            return;
        Seen << notice->windowTitle();
        if (m_whileShown)
            m_whileShown(*notice);
        QTest::mouseClick(ok, Qt::LeftButton);
    }

    std::function<void(QWidget&)> m_whileShown;
    QTimer m_poll;
};
