// Writes real scores files, valid and damaged, as the fuzzer's starting corpus.
#include <climits>
#include <cstdio>
#include <fstream>
#include <string>

#include "ScoresFile.h"

namespace {
void put(const std::string& folder, const char* name, const std::string& bytes)
{
    std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

// Fills rows 0 to 9 only; row 10 keeps what ScoreTable's own constructor gives it.
ScoreTable ResetTable()
{
    ScoreTable t;
    for (int i = 0; i < 10; ++i)
        t[i] = {"No One", 0};
    return t;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: scores_seeds <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    // Each "No One" row takes 12 bytes here: 2 of length, 6 of name, 4 of score. The empty row 10
    // takes 6, so the checksum starts at 10 * 12 + 6 = 126.
    const std::string reset = *ScoresFile::Encode(ResetTable());

    ScoreTable played = ResetTable();
    played[0] = {"Zoë €uro ™", 4250};
    played[1] = {"  spaced  ", 900};
    played[2] = {"", -12};
    played[10] = {"row ten", 3};
    const std::string valid = *ScoresFile::Encode(played);

    ScoreTable firstSave;
    firstSave[0] = {"No One", 0};

    ScoreTable nearTop = ResetTable();
    nearTop[0].Score = INT_MAX - 5200;

    // The length bytes 00 80, low byte first, say 32768, one more than a signed 16-bit length can
    // hold.
    std::string longName(2 + 32768, 'n');
    longName[0] = '\x00';
    longName[1] = '\x80';

    put(folder, "reset.dat", reset);
    put(folder, "played.dat", valid);
    put(folder, "played-with-tail.dat", valid + "old tail bytes");
    put(folder, "first-save.dat", *ScoresFile::Encode(firstSave));
    put(folder, "near-overflow.dat", *ScoresFile::Encode(nearTop));
    put(folder, "checksum-zero.dat", reset.substr(0, 126) + std::string(4, '\0'));
    put(folder, "cut-in-checksum.dat", valid.substr(0, valid.size() - 2));
    // Seven bytes hold the first length and only five bytes of the name.
    put(folder, "cut-in-name.dat", valid.substr(0, 7));
    // Dropping 12 bytes removes the first row, which the long name and its missing score replace.
    put(folder, "name-too-long.dat", longName + reset.substr(12));
    put(folder, "empty.dat", "");
    return 0;
}
