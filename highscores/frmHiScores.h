#pragma once
// Contract sketch: the high-score table and its window. The owner of this
// layer fills in the rest; the public procedures below are what the game calls.
#include <array>
#include <cstdint>
#include <string>

struct ScoreEntry {
    std::string Name; // UTF-8 in memory; Windows-1252 in the file
    int32_t Score = 0;
};

class frmHiScoresWindow; // the window itself, built at first use

class frmHiScores {
public:
    frmHiScores();
    ~frmHiScores();

    std::array<ScoreEntry, 11> Scores;

    void LoadScores();
    void SaveScores();
    void displayScores();
    void sort();
    void NewHighScore(const int32_t& NewScore);
    void mnuReset_Click(); // the reset

    // Shows the window modally (building it first when needed); returns when it is hidden or closed.
    void ShowModal();
    // The window when it is built, else nullptr.
    frmHiScoresWindow* window() const;
};
