// Plays the game up to each of its screens and saves a picture of every one.
// Usage: qor_screenshots OUTDIR (run it through take-screenshots.sh, which
// gives it a display and a window manager).

#include "app/GameProgram.h"
#include "tools/screenshots/ScreenshotWalk.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: qor_screenshots OUTDIR\n");
        return 2;
    }
    QDir outDir(arguments[1]);
    if (!outDir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "qor_screenshots: cannot create %s\n", qPrintable(arguments[1]));
        return 2;
    }
    // A fresh program folder: no charts or saved campaigns of an earlier game.
    QTemporaryDir programFolder;
    if (!programFolder.isValid()) {
        std::fprintf(stderr, "qor_screenshots: no temporary folder\n");
        return 2;
    }

    SetUpGameApplication();
    GameProgram program(programFolder.path());
    ScreenshotWalk walk(program, programFolder, outDir);
    QTimer::singleShot(0, [&walk] { walk.Run(); });
    return QApplication::exec();
}
