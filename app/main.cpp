/*
 * Starts the game: the Qt application and its setup, then the program on its chosen data folder,
 * the splash, and the event loop.
 */
#include "app/AllScreens.h"
#include "app/GameProgram.h"
#include "app/ProgramFolder.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpGameApplication();
    GameProgram program(ProgramFolderOfCommandLine(QCoreApplication::arguments()));
    ShowFirstScreen(program.Tools());
    return QApplication::exec();
}
