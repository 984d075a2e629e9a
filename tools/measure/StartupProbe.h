#pragma once

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <ctime>

// What the start-up measure reads of a program: the time from its launch to
// the first turn of its event loop, and its memory once its first window has
// been painted. The launcher passes its CLOCK_MONOTONIC time in
// QOR_PROBE_LAUNCHED_NS; the program prints one line and quits.
class StartupProbe : public QObject {
public:
    explicit StartupProbe(const char* name) : m_name(name)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { m_firstTurnMs = SinceLaunchMs(); });
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // Read once the paint and its flush are done.
            QTimer::singleShot(0, this, [this] { Report(); });
        }
        return false;
    }

private:
    static double SinceLaunchMs()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const double launched = qEnvironmentVariable("QOR_PROBE_LAUNCHED_NS").toDouble();
        return (now.tv_sec * 1e9 + now.tv_nsec - launched) / 1e6;
    }

    static long StatusKb(const char* field)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray key = QByteArray(field) + ':';
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(key))
                return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
        return -1;
    }

    void Report()
    {
        std::printf("%s first_turn_ms=%.2f rss_kb=%ld hwm_kb=%ld\n", m_name, m_firstTurnMs, StatusKb("VmRSS"),
                    StatusKb("VmHWM"));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    const char* m_name;
    double m_firstTurnMs = -1;
    bool m_painted = false;
};
