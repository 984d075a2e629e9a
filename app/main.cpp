#include "app/AllScreens.h"
#include "app/GameProgram.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpGameApplication();
    GameProgram program(QCoreApplication::applicationDirPath());
    ShowFirstScreen(program.Tools());
    return QApplication::exec();
}
