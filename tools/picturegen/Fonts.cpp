/*
 * Registers five font files at fixed system paths with Qt's font database. Emoji builds a face by
 * family name, which only resolves once Load has registered that file.
 */
#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cstdio>

namespace Fonts {

bool Load()
{
    const QStringList files = {
        QStringLiteral("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"),
    };
    bool loaded = true;
    // Every file is tried even after a failure, so one run reports all the missing ones.
    for (const QString& file : files) {
        if (QFontDatabase::addApplicationFont(file) < 0) {
            std::fprintf(stderr, "picturegen: cannot load %s (install fonts-noto-color-emoji and fonts-liberation)\n",
                         qPrintable(file));
            loaded = false;
        }
    }
    return loaded;
}

QFont Emoji(int pixelSize)
{
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace Fonts
