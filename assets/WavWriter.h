#pragma once
#include <QByteArray>
#include <vector>

// A mono 16-bit PCM wave file around samples in -1..1.
class WavWriter {
public:
    static constexpr int SampleRate = 22050;
    static QByteArray encode(const std::vector<float>& samples);
};
