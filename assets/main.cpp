#include <QGuiApplication>
#include <cstdio>

#include "AssetWriter.h"
#include "GameGraphics.h"
#include "GameSounds.h"
#include "Lettering.h"
#include "WindowPictures.h"

// Usage: yorbs_assetgen FOLDER; writes FOLDER/Graphics, FOLDER/Sounds and FOLDER/resources.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // Drawing needs no screen, so the build runs anywhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Lettering::loadFace();

    AssetWriter writer(QString::fromLocal8Bit(argv[1]));
    GameGraphics::write(writer);
    GameSounds::write(writer);
    WindowPictures::write(writer);
    for (const QString& failed : writer.failures())
        std::fprintf(stderr, "yorbs_assetgen: could not write %s\n", qPrintable(failed));
    return writer.failures().isEmpty() ? 0 : 1;
}
