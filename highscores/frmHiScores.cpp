/*
 * Owns the score table and carries it between the file, the window and the player. Loading decodes
 * the file, compares its checksum with one computed from the decoded rows, and falls back to a
 * reset when they differ. A new score replaces the last shown row, is sorted into place and is
 * saved at once. Errors from the file end in a message box, so play continues with the table in
 * memory.
 */
#include "frmHiScores.h"

#include "AnsiCodePage.h"
#include "Dialogs.h"
#include "FileAccess.h"
#include "FileError.h"
#include "ProgramInfo.h"
#include "ScoresFile.h"
#include "frmHiScoresWindow.h"

#include <cerrno>
#include <utility>

namespace {
const char* const kNoOne = "No One";
}

frmHiScores::frmHiScores() : window_([this] { return new frmHiScoresWindow(*this); }) {}

frmHiScores::~frmHiScores() = default;

std::string frmHiScores::ScoresPath() { return AppPath() + "\\scores.dat"; }

std::optional<int32_t> frmHiScores::ScoresChecksum() const { return ScoresFile::Checksum(Scores); }

void frmHiScores::LoadScores()
{
    std::string bytes;
    try {
        bytes = ReadOrCreate(ScoresPath(), ScoresFile::MaxReadLength);
    } catch (const FileError& error) {
        // Saving could only fail again, ten times over; one message is enough and the game goes on.
        Scores = {};
        resetInMemory();
        MsgBox(ErrorMessageText(error));
        return;
    }
    const ScoresFile::Decoded stored = ScoresFile::Decode(bytes);
    Scores = stored.table;
    // Works on Scores, so the decoded table must already be stored there.
    const std::optional<int32_t> computed = ScoresChecksum();
    if (!computed || *computed != stored.storedChecksum) {
        mnuReset_Click();
        MsgBox("Invalid Scores file! Scores reset.", MsgBoxIcon::Critical);
    }
    // A newly created file is empty and decodes to blank rows with both checksums 0, so it passes
    // the test above and gets its "No One" rows here. A reset table does not come back this way:
    // each "No One" sums to 511, ten of them to 5110.
    if (stored.storedChecksum == 0)
        mnuReset_Click();
}

void frmHiScores::SaveScores()
{
    try {
        const std::optional<std::string> content = ScoresFile::Encode(Scores);
        if (!content)
            throw FileError::fromErrno(EOVERFLOW);
        WriteFromStart(ScoresPath(), *content);
    } catch (const FileError& error) {
        MsgBox(ErrorMessageText(error));
    }
    if (AfterSave)
        AfterSave();
}

void frmHiScores::displayScores() { window_->displayScores(); }

// Puts the highest score first, with row 10 taking part. Scores 5, 9, 7 become 7, 9, 5 and then 9,
// 7, 5 in the first pass.
void frmHiScores::sort()
{
    // An exchange sort, not a stable one: equal scores keep the order this gives them.
    for (int i = 0; i <= 10; ++i)
        for (int j = 10; j >= i; --j)
            if (Scores[j].Score > Scores[i].Score)
                std::swap(Scores[i], Scores[j]);
}

void frmHiScores::NewHighScore(const int32_t& NewScore)
{
    // A score equal to the last shown row does not enter the table.
    if (NewScore <= Scores[9].Score)
        return;
    std::string answer = InputBox("Enter Name:", "New High Score!", ScoresFile::MaxNameLength);
    if (answer.empty())
        answer = "Anonymous";
    // Kept as the file will give it back, so a saved table always passes its checksum.
    std::string ansi = Utf8ToAnsi(answer);
    // Cut in Windows-1252, where a character is one byte, so the cut cannot split one.
    if (ansi.size() > ScoresFile::MaxNameLength)
        ansi.resize(ScoresFile::MaxNameLength);
    Scores[9].Name = AnsiToUtf8(ansi);
    Scores[9].Score = NewScore;
    sort();
    SaveScores();
}

void frmHiScores::mnuReset_Click()
{
    // Saving and redrawing belong to the loop, so one reset writes the file and runs AfterSave ten
    // times.
    for (int row = 0; row < 10; ++row) {
        Scores[row].Name = kNoOne;
        Scores[row].Score = 0;
        SaveScores();
        displayScores();
    }
}

// Leaves row 10 alone, which is why LoadScores clears the whole table before calling it.
void frmHiScores::resetInMemory()
{
    for (int row = 0; row < 10; ++row)
        Scores[row] = {kNoOne, 0};
}

void frmHiScores::ShowModal() { window_->ShowModal(); }

frmHiScoresWindow* frmHiScores::window() const { return window_.existing(); }
