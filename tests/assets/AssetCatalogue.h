#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

// Every file the generator must write, with what it must be.
struct ExpectedFile {
    QString path;       // relative to the output folder
    int width, height;
    QByteArray format;  // as QImageReader names it; "wav" for sounds
    int bitsPerPixel;   // for BMPs; 0 where it does not apply
};

std::vector<ExpectedFile> ExpectedFiles();
std::vector<QString> SpriteStems(); // "YorbL1", ... "explosion5", "title"
QString BuildPath(const QString& relative);
QByteArray ReadAll(const QString& path);
