// Draws every picture of the game and writes it as PNG under assets/pictures/.
//   qor_picturegen [--out DIR] [--contact-sheet FILE]

#include "ContactSheet.h"
#include "Fonts.h"
#include "PictureCatalog.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool HasSeeThroughPixels(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}

// A picture that nothing shows through is stored without alpha: it decodes in
// half the time and loads straight into the RGB32 that the screens paint,
// with no conversion. The icon and the small marks keep their transparency.
QImage AsStored(const QImage& image)
{
    return HasSeeThroughPixels(image) ? image : image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

int main(int argc, char* argv[])
{
    // Fonts need a GUI application but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the pictures of QOR."));
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Folder for the PNGs."),
                                       QStringLiteral("dir"), QStringLiteral(QOR_PICTURES_DIR));
    const QCommandLineOption sheetOption(QStringLiteral("contact-sheet"),
                                         QStringLiteral("Also write a contact sheet of every picture."),
                                         QStringLiteral("file"));
    parser.addOption(outOption);
    parser.addOption(sheetOption);
    parser.process(app);

    if (!Fonts::Load()) {
        return 1;
    }
    const QDir out(parser.value(outOption));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "picturegen: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    std::vector<NamedPicture> drawn;
    for (const PictureRecipe& recipe : AllPictureRecipes()) {
        const QString name = PictureFileName(recipe.ResourcePath);
        const QImage image = AsStored(recipe.Render());
        const QString path = out.filePath(name);
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "picturegen: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s  %d x %d\n", qPrintable(path), image.width(), image.height());
        drawn.push_back({name, image});
    }

    if (parser.isSet(sheetOption)) {
        const QString sheetPath = parser.value(sheetOption);
        if (!MakeContactSheet(drawn).save(sheetPath, "PNG")) {
            std::fprintf(stderr, "picturegen: cannot write %s\n", qPrintable(sheetPath));
            return 1;
        }
        std::printf("contact sheet: %s\n", qPrintable(sheetPath));
    }
    return 0;
}
