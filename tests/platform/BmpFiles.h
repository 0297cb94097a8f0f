#pragma once
#include <QByteArray>
#include <QImage>
#include <string>
#include <vector>

// Bitmap files written byte by byte, for the variants and the damage that
// saving a QImage cannot give. Colours should have components of 0 or 255
// so that every depth holds them exactly.
QByteArray Bmp24(const QImage& image, bool topDown);
QByteArray BmpCore24(const QImage& image);
QByteArray Bmp16(const QImage& image);
QByteArray BmpRle8(const QImage& image);
// An 8-bit run-length file of the given runs and escapes, as they are, over the palette.
QByteArray BmpRle8Runs(int width, int height, const std::vector<QRgb>& palette, const QByteArray& runs);
// A header declaring width by height at 1 bit a pixel, with the rows it declares.
QByteArray BmpMonoOfSize(int width, int height);

// Eight colours on a 5 by 3 picture: an odd width, so rows carry padding.
QImage SmallColourPicture();

void WriteBytes(const std::string& path, const QByteArray& bytes);
