#pragma once
// Wave images made in the test, a chosen SDL driver, and the disk driver's output read back.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "WinMM.h"

struct WaveFormat {
    uint16_t formatTag; // 1 PCM, 3 IEEE float
    uint16_t channels;
    uint32_t rate;
    uint16_t bits;
};
// The device's own format: such a clip reaches the output sample for sample.
inline constexpr WaveFormat DeviceFormat{1, 2, 44100, 16};

inline void AppendLE(std::vector<char>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A complete wave file image: RIFF header, "fmt " chunk and a "data" chunk of the given bytes.
inline std::vector<char> WaveImage(const WaveFormat& f, const std::vector<char>& samples)
{
    std::vector<char> out;
    out.reserve(44 + samples.size());
    const auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(t[i]);
    };
    tag("RIFF");
    AppendLE(out, static_cast<uint32_t>(4 + 8 + 16 + 8 + samples.size()), 4);
    tag("WAVE");
    tag("fmt ");
    AppendLE(out, 16, 4);
    AppendLE(out, f.formatTag, 2);
    AppendLE(out, f.channels, 2);
    AppendLE(out, f.rate, 4);
    AppendLE(out, f.rate * f.channels * f.bits / 8, 4);
    AppendLE(out, f.channels * f.bits / 8, 2);
    AppendLE(out, f.bits, 2);
    tag("data");
    AppendLE(out, static_cast<uint32_t>(samples.size()), 4);
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

// 16-bit frames of the device's format whose two channels both hold the value.
inline std::vector<char> StereoFrames(const std::vector<int16_t>& values)
{
    std::vector<char> out;
    for (int16_t v : values) {
        AppendLE(out, static_cast<uint16_t>(v), 2);
        AppendLE(out, static_cast<uint16_t>(v), 2);
    }
    return out;
}

// first, first, ... changing by step every `hold` frames: never 0, so never silence.
inline std::vector<int16_t> Ramp(int frames, int first, int step, int hold = 1)
{
    std::vector<int16_t> values;
    for (int i = 0; i < frames; ++i)
        values.push_back(static_cast<int16_t>(first + step * (i / hold)));
    return values;
}

inline std::vector<char> DeviceClip(const std::vector<int16_t>& values) { return WaveImage(DeviceFormat, StereoFrames(values)); }

inline void WriteBytes(const std::string& path, const std::vector<char>& bytes)
{
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Plays through the chosen SDL driver while it lives; with "disk" the output goes to a
// file of its own, so tests in parallel processes never share one.
class AudioDriver {
public:
    explicit AudioDriver(const char* driver) : previous_(qgetenv("SDL_AUDIODRIVER"))
    {
        CloseAudio();
        qputenv("SDL_AUDIODRIVER", driver);
        qputenv("SDL_DISKAUDIOFILE", outputPath().toLocal8Bit());
    }
    ~AudioDriver()
    {
        CloseAudio();
        qputenv("SDL_AUDIODRIVER", previous_);
        qunsetenv("SDL_DISKAUDIOFILE");
    }
    QString outputPath() const { return folder_.filePath("output.raw"); }
    std::string folder() const { return folder_.path().toStdString(); }

    // The left channel of what reached the disk so far (all of it once the device is closed).
    std::vector<int16_t> output() const
    {
        QFile file(outputPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray raw = file.readAll();
        std::vector<int16_t> left;
        for (qsizetype i = 0; i + 4 <= raw.size(); i += 4) {
            int16_t v;
            std::memcpy(&v, raw.constData() + i, 2);
            left.push_back(v);
        }
        return left;
    }

private:
    QByteArray previous_;
    QTemporaryDir folder_;
};

// A stretch of output: silence ('0'), one clip's samples in order from its start, or anything else ('?').
struct Stretch {
    char clip;
    size_t frames;
    bool operator==(const Stretch&) const = default;
};
inline void PrintTo(const Stretch& s, std::ostream* os) { *os << s.clip << ':' << s.frames; }

// Cuts the output into stretches; a clip's run goes on while each sample is the clip's next one,
// so a clip started again, or another clip, begins a new run. Silence at either end is dropped.
inline std::vector<Stretch> Stretches(const std::vector<int16_t>& output, const std::map<char, std::vector<int16_t>>& clips)
{
    const auto startedBy = [&](int16_t v) {
        if (v == 0)
            return '0';
        for (const auto& [name, values] : clips)
            if (values.front() == v)
                return name;
        return '?';
    };
    const auto continues = [&](const Stretch& last, int16_t v) {
        if (last.clip == '0' || last.clip == '?')
            return startedBy(v) == last.clip;
        const auto& values = clips.at(last.clip);
        return last.frames < values.size() && values[last.frames] == v;
    };
    std::vector<Stretch> stretches;
    for (int16_t v : output) {
        if (!stretches.empty() && continues(stretches.back(), v))
            ++stretches.back().frames;
        else
            stretches.push_back({startedBy(v), 1});
    }
    while (!stretches.empty() && stretches.back().clip == '0')
        stretches.pop_back();
    if (!stretches.empty() && stretches.front().clip == '0')
        stretches.erase(stretches.begin());
    return stretches;
}
