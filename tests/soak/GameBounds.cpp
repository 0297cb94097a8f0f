/*
 * Checks a running game's state against fixed limits and gathers every breach into one text, so a
 * single call can report several at once. It only reads the game, and an empty result means that
 * all checks held.
 */
#include "GameBounds.h"

#include <algorithm>
#include <sstream>

#include "Timer.h"
#include "modGame.h"

std::string BrokenBounds(const modGame& g)
{
    std::ostringstream out;
    if (g.Bullets < 0 || g.Bullets > 10)
        out << "Bullets is " << g.Bullets << "; ";
    if (g.YorbCount < 0 || g.YorbCount > 10)
        out << "YorbCount is " << g.YorbCount << "; ";
    // State 1 means flying; the count is taken afresh from the yorbs themselves, so a counter that
    // drifted while still within 0 to 10 is caught.
    const auto flying = std::count_if(g.Yorbs.begin(), g.Yorbs.end(), [](const auto& y) { return y->State() == 1; });
    if (flying != g.YorbCount)
        out << "YorbCount is " << g.YorbCount << " but " << flying << " yorbs fly; ";
    for (size_t n = 0; n < g.Yorbs.size(); ++n) {
        const clsYorb& yorb = *g.Yorbs[n];
        const int16_t frame = yorb.Frame();
        // A flying yorb flaps through frames 0 to 4, an exploding one burns through 5 to 9.
        const bool inRange = yorb.State() == 1 ? frame >= 0 && frame <= 4 : frame >= 5 && frame <= 9;
        // A bad state is reported instead of the frame, whose range depends on the state.
        if (yorb.State() < 0 || yorb.State() > 2)
            out << "yorb " << n << " is in state " << yorb.State() << "; ";
        else if (yorb.exist() == vbTrue && !inRange)
            out << "yorb " << n << " in state " << yorb.State() << " shows frame " << frame << "; ";
    }
    if (g.GameState < 0 || g.GameState > 2)
        out << "GameState is " << g.GameState << "; ";
    if (g.TimerInterval < 20 || g.TimerInterval > 70 || g.GameTimer->Interval() != g.TimerInterval)
        out << "the interval is " << g.TimerInterval << " and the timer's " << g.GameTimer->Interval() << "; ";
    return out.str();
}
