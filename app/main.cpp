#include "frontend/toolkit/MessageBoxes.h"
#include "frontend/toolkit/Pause.h"
#include "frontend/toolkit/Toolkit.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QOR"));

    SteadyPauseClock clock;
    QtMessageBoxAnswerer answerer;
    Toolkit tools(answerer, clock, QCoreApplication::applicationDirPath());
    QObject::connect(&tools.Screens(), &ScreenRegistry::AllScreensClosed, &app, &QCoreApplication::quit);

    // No screen is registered yet, so there is nothing to show.
    return 0;
}
