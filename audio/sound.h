#pragma once
#include <string>
#include <vector>

// One wave file held whole in memory and played from there.
class sound {
public:
    void load(const std::string& fileName);
    void play() const;
    const std::vector<char>& data() const { return waveData; }

private:
    std::vector<char> readFile(const std::string& path);

    std::vector<char> waveData;
};
