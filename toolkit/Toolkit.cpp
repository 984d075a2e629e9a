/*
 * Builds the services, handing the registry the pauser that is constructed before it, and switches
 * off quit-on-last-window.
 */
#include "toolkit/Toolkit.h"

#include <QGuiApplication>

Toolkit::Toolkit(MessageBoxAnswerer& answerer, PauseClock& clock, QString programFolder)
    : m_answerer(answerer), m_pauser(clock), m_programFolder(std::move(programFolder)), m_screens(m_pauser)
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
}
