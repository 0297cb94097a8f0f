#pragma once
#include <cstdint>

class GameScreen;
class modYorbs;

// One flying creature: launched beside the picture, roaming over it until shot, then exploding.
class clsYorb {
public:
    explicit clsYorb(const modYorbs& tables);

    void init(GameScreen& Gscreen);
    void appear();
    void draw();
    void move();
    int16_t hit(const int16_t& x, const int16_t& y);
    void Zero();
    int16_t exist() const;

    int16_t PosX() const { return posX; }
    int16_t PosY() const { return posY; }
    double SpeedX() const { return speedX; }
    double SpeedY() const { return speedY; }
    int32_t State() const { return state; }
    int16_t Frame() const { return frame; }
    double FrameClock() const { return frameClock; }
    int32_t Facing() const { return facing; }

    // Tests put a launched yorb where a case needs it; nothing else changes.
    void placeForTesting(int16_t x, int16_t y, double velocityX, double velocityY);

private:
    int16_t posX = 0;
    int16_t posY = 0;
    double speedX = 0;
    double speedY = 0;
    int32_t state = 0;
    int16_t frame = 0;
    double frameClock = 0;
    int32_t facing = 0;
    GameScreen* screen = nullptr;
    const modYorbs& tables;
};
