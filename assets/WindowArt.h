#pragma once
#include <QImage>

// The pictures of the game's small windows, all on a transparent ground.
class WindowArt {
public:
    static QImage gameOver(); // 90 by 94: a yorb and FIN
    static QImage exit();     // 126 by 78: a yorb and QUIT
    static QImage logo();     // 280 by 143, grey: the title and a yorb
    static QImage hiScores(); // 242 by 100: a standing yorb and HIGH SCORES
};
