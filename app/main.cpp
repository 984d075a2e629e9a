#include "app/AllScreens.h"
#include "app/ProgramFolder.h"
#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "campaign/screens/ScreenUiPort.h"
#include "frontend/toolkit/MessageBoxes.h"
#include "frontend/toolkit/Pause.h"
#include "frontend/toolkit/Toolkit.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QOR"));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/pictures/qor_icon_%1.png").arg(size));
    QApplication::setWindowIcon(icon);

    SteadyPauseClock clock;
    QtMessageBoxAnswerer answerer;
    Toolkit tools(answerer, clock, ProgramFolderOfCommandLine(QCoreApplication::arguments()));
    QObject::connect(&tools.Screens(), &ScreenRegistry::AllScreensClosed, &app, &QCoreApplication::quit);

    ClockRandomSource random;
    ScreenUiPort ui(tools);
    GameState game(random, ui);
    RegisterAllScreens(tools, game);
    ShowFirstScreen(tools);
    return QApplication::exec();
}
