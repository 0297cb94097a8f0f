#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "TestSupport.h"

// scores.dat bytes written out by hand, so that the tests do not lean on the code they check.
std::string Record(const std::string& ansiName, int32_t score);
std::string Int32(int32_t value);
// Ten "No One" rows with 0, an empty row 10 and the checksum 5110: 130 bytes.
std::string ResetFile();
// The reset file's ten rows and an empty row 10, without the checksum.
std::string ResetRecords();
// What a save writes once "Ann" has entered 100 on the reset table: 127 bytes.
std::string AnnFirstContent();

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);

// Every message the recorder was shown, one a line, a critical one marked so.
std::string Transcript(const MessageRecorder& messages);

// A program folder of its own, with every message box answered and recorded.
struct ScoresFolder {
    TempProgramFolder folder;
    MessageRecorder messages;
    std::string scoresPath() const { return folder.file("scores.dat"); }
    std::string bytes() const { return ReadFile(scoresPath()); }
    void write(const std::string& bytes) const { WriteFile(scoresPath(), bytes); }
};
