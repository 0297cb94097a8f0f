/*
 * Keeps a background of its own and borrows two picture boxes, one to compose in and one to show.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "MemoryDC.h"

class PictureBox;

// The game's double-buffered drawing surface.
class GameScreen {
public:
    void load(PictureBox& front, PictureBox& PicBuffer, const std::string& backImgFile);
    void draw(const MemoryDC& sprite, const MemoryDC& mask, int16_t x, int16_t y);
    void drawBuffer();
    void clearBuffer();

private:
    std::unique_ptr<MemoryDC> background;
    int16_t screenWidth = 0;
    int16_t screenHeight = 0;
    // Neither box is owned, so both must outlive the drawing. Null until load.
    PictureBox* bufferBox = nullptr;
    PictureBox* frontBox = nullptr;
};
