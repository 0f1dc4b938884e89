// Build step: draws the pictures that the first window shows at its usual
// size (the window icon, the flags at 100 % on a screen of ratio 1) from their
// vector files, with the same code the program uses, and writes the pixels as
// they lie in memory, so start-up copies them instead of drawing them.
// Usage, in the folder of the resources:
//   velora_prerender OUT_DIR SVG_FILE:WIDTHxHEIGHT[,WIDTHxHEIGHT...]...
#include "controls/picture.h"
#include "output/outputmodule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    velora::setSvgDrawer(
        [](const QString& file, QSize device) { return velora::outputModule().drawSvg(file, device); });
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: velora_prerender OUT_DIR SVG_FILE:WxH[,WxH...]...\n");
        return 2;
    }
    const QDir out(args[1]);
    for (qsizetype a = 2; a < args.size(); ++a) {
        const qsizetype colon = args[a].lastIndexOf(QLatin1Char(':'));
        const QString svg = args[a].left(colon);
        for (const QString& size : args[a].mid(colon + 1).split(QLatin1Char(','))) {
            const QStringList wh = size.split(QLatin1Char('x'));
            const QSize logical(wh.value(0).toInt(), wh.value(1).toInt());
            const QImage image = velora::svgPicture(svg, logical, 1.0).toImage();
            if (image.isNull() || image.format() != velora::PrerenderedFormat) {
                std::fprintf(stderr, "velora_prerender: cannot draw %s at %s\n", qPrintable(svg), qPrintable(size));
                return 1;
            }
            const QString path = out.filePath(velora::prerenderedName(svg, logical));
            QDir().mkpath(QFileInfo(path).path());
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) ||
                f.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) != image.sizeInBytes()) {
                std::fprintf(stderr, "velora_prerender: cannot write %s\n", qPrintable(f.fileName()));
                return 1;
            }
        }
    }
    return 0;
}
