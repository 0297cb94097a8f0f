/*
 * Composes each frame in a buffer picture and then copies it to the visible one. A frame takes
 * clearBuffer, a draw for each sprite from back to front, then drawBuffer; before load, these do
 * nothing.
 */
#include "GameScreen.h"

#include "PictureBox.h"
#include "Rounding.h"

void GameScreen::load(PictureBox& front, PictureBox& PicBuffer, const std::string& backImgFile)
{
    frontBox = &front;
    bufferBox = &PicBuffer;
    screenWidth = RoundToInt16(front.ScaleWidth());
    screenHeight = RoundToInt16(front.ScaleHeight());
    background = std::make_unique<MemoryDC>();
    background->load(backImgFile, screenWidth, screenHeight);
}

void GameScreen::draw(const MemoryDC& sprite, const MemoryDC& mask, int16_t x, int16_t y)
{
    if (!bufferBox)
        return;
    // The mask goes first: its black pixels clear a hole that the OR below fills with the sprite's
    // colours.
    BitBlt(bufferBox->hDC(), x, y, mask.Xsize(), mask.Ysize(), mask.HDC(), 0, 0, SRCAND);
    BitBlt(bufferBox->hDC(), x, y, sprite.Xsize(), sprite.Ysize(), sprite.HDC(), 0, 0, SRCPAINT);
}

void GameScreen::drawBuffer()
{
    if (!bufferBox)
        return;
    BitBlt(frontBox->hDC(), 0, 0, screenWidth, screenHeight, bufferBox->hDC(), 0, 0, SRCCOPY);
}

void GameScreen::clearBuffer()
{
    if (!bufferBox)
        return;
    BitBlt(bufferBox->hDC(), 0, 0, screenWidth, screenHeight, background->HDC(), 0, 0, SRCCOPY);
}
