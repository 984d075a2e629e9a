#include "tools/measure/StartupProbe.h"

#include <QApplication>
#include <QWidget>

// The yardstick: a Qt program that shows one empty window.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    StartupProbe probe("bare");
    return QApplication::exec();
}
