#include "app/GameProgram.h"

#include "app/AllScreens.h"
#include "app/ProgramIcon.h"

#include <QApplication>

#include <csignal>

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
    QApplication::setWindowIcon(ProgramIcon());
}
