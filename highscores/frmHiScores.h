#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Form.h"
#include "ScoreEntry.h"

class frmHiScoresWindow;

// The high-score table and its procedures. The table lives as long as this
// object; the window that shows it is built at first use and built anew after
// a title-bar close destroyed it.
class frmHiScores {
public:
    frmHiScores();
    ~frmHiScores();
    frmHiScores(const frmHiScores&) = delete;
    frmHiScores& operator=(const frmHiScores&) = delete;

    ScoreTable Scores;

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

    // scores.dat in the program's folder, named as the platform's file access takes it.
    static std::string ScoresPath();

    // Runs after every save, whether it reached the disk or not; tests watch the file through it.
    std::function<void()> AfterSave;

private:
    std::optional<int32_t> ScoresChecksum() const;
    void resetInMemory();

    FormRef<frmHiScoresWindow> window_;
};
