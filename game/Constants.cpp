/*
 * Turns one Rnd() draw into a percentage: 0.5 gives 51.
 */
#include "Constants.h"

#include "Random.h"

double Constants::RandomPercent()
{
    return static_cast<double>(Rnd()) * 100 + 1;
}
