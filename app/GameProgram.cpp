#include "app/GameProgram.h"

#include "app/AllScreens.h"
#include "app/ProgramIcon.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <csignal>

namespace {

// Gives the application its icon once the first window has been painted: a
// window that exists when the icon comes takes it at once, and the pictures
// are then decoded after the first window is up rather than before it.
class IconAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(ProgramIcon());
                qApp->removeEventFilter(this);
                deleteLater();
            });
        }
        return false;
    }

private:
    bool m_done = false;
};

} // namespace

GameProgram::GameProgram(const QString& programFolder)
    : m_tools(m_answerer, m_clock, programFolder), m_ui(m_tools), m_game(m_random, m_ui)
{
    QObject::connect(&m_tools.Screens(), &ScreenRegistry::AllScreensClosed, QCoreApplication::instance(),
                     &QCoreApplication::quit);
    RegisterAllScreens(m_tools, m_game);
}

void SetUpGameApplication()
{
    // Under a file-size limit a write past it would kill the game with
    // SIGXFSZ, campaign and all; ignored, the write fails with EFBIG and the
    // save or chart entry reports it like any other failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication::setApplicationName(QStringLiteral("QOR"));
    qApp->installEventFilter(new IconAfterFirstPaint);
}
