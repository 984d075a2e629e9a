#include "app/AllScreens.h"
#include "app/GameProgram.h"
#include "app/ProgramFolder.h"
#include "tools/measure/StartupProbe.h"

#include <QApplication>

// The game's main() with the start-up probe: the same steps up to the splash.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpGameApplication();
    GameProgram program(ProgramFolderOfCommandLine(QCoreApplication::arguments()));
    ShowFirstScreen(program.Tools());
    StartupProbe probe("game");
    return QApplication::exec();
}
