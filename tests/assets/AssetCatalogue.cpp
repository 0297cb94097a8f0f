/*
 * Lists the files expected in the build folder, with dimensions, format and bitmap depth, and
 * offers helpers to locate and read them. Files with irregular names or sizes are written out, and
 * numbered series are generated; the sprite entries come from SpriteStems.
 */
#include "AssetCatalogue.h"

#include <QFile>

#include "TestSupport.h"

std::vector<ExpectedFile> ExpectedFiles()
{
    // A 0 stands where the list gives no figure, as for the sounds.
    std::vector<ExpectedFile> files{
        {"Graphics/BackGround.bmp", 600, 400, "bmp", 24},
        {"Graphics/title.bmp", 432, 31, "bmp", 24},
        {"Graphics/titlemask.bmp", 432, 31, "bmp", 24},
        {"Graphics/cursor.ico", 32, 32, "ico", 0},
        {"resources/Landscape.bmp", 600, 400, "bmp", 8},
        {"resources/GameOver.png", 90, 94, "png", 0},
        {"resources/Exit.png", 126, 78, "png", 0},
        {"resources/Logo.png", 280, 143, "png", 0},
        {"resources/Hand.png", 32, 32, "png", 0},
        {"resources/HiScores.png", 242, 100, "png", 0},
        {"resources/Icon16.png", 16, 16, "png", 0},
        {"resources/Icon32.png", 32, 32, "png", 0},
        {"Sounds/GUN_Fire.wav", 0, 0, "wav", 0},
        {"Sounds/GUN_Cock.wav", 0, 0, "wav", 0},
        {"Sounds/GUN_Empty.wav", 0, 0, "wav", 0},
    };
    // Each stem gives a picture and its mask: YorbL1.bmp and YorbL1mask.bmp. The title is skipped
    // because its pair is listed above with a size of its own.
    for (const QString& stem : SpriteStems())
        if (stem != "title")
            for (const char* ending : {".bmp", "mask.bmp"})
                files.push_back({"Graphics/" + stem + ending, 140, 148, "bmp", 24});
    // The number is padded to two digits, from Toolbar01.bmp to Toolbar12.bmp.
    for (int n = 1; n <= 12; ++n)
        files.push_back({QStringLiteral("resources/Toolbar%1.bmp").arg(n, 2, 10, QLatin1Char('0')), 16, 16, "bmp", 24});
    for (int n = 1; n <= 7; ++n)
        files.push_back({QStringLiteral("Sounds/Yorb%1.wav").arg(n), 0, 0, "wav", 0});
    for (int n = 1; n <= 4; ++n)
        files.push_back({QStringLiteral("Sounds/Explosion%1.wav").arg(n), 0, 0, "wav", 0});
    return files;
}

std::vector<QString> SpriteStems()
{
    std::vector<QString> stems;
    // Grouped by number: YorbL1, YorbR1, explosion1, then YorbL2 and so on.
    for (int n = 1; n <= 5; ++n)
        stems.insert(stems.end(), {QStringLiteral("YorbL%1").arg(n), QStringLiteral("YorbR%1").arg(n), QStringLiteral("explosion%1").arg(n)});
    stems.push_back("title");
    return stems;
}

QString BuildPath(const QString& relative) { return QString::fromStdString(BuildFolder()) + "/" + relative; }

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
