#pragma once
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

// One sprite of a frame: which picture, and where its top left corner goes.
struct Placement {
    int picture;
    int16_t x, y;
};

// The game's generated pictures, read once: the files for our own drawing and,
// for the others, each sprite made premultiplied from its picture and mask.
class FramePictures {
public:
    struct Sprite {
        std::string file;
        std::string maskFile;
        QImage premultiplied;
    };

    // Sprite names are the files' base names, as "YorbL1" for YorbL1.bmp and YorbL1mask.bmp.
    FramePictures(const QString& graphicsFolder, const QStringList& spriteNames);

    std::string backgroundFile;
    QImage background;
    std::vector<Sprite> sprites;
};

// Answers an empty string when the two agree in every colour, or where they first differ.
std::string FirstDifference(const QImage& a, const QImage& b);
