// Writes wave files of every encoding SDL reads, and the game's own sounds, as the fuzzer's starting corpus.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
using Bytes = std::vector<uint8_t>;

// Low byte first: 0x1234 in 2 bytes becomes 34 12. Higher bits are dropped, so a negative number
// cast to uint32_t keeps its two's complement form: -256 becomes 00 FF.
void le(Bytes& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

// Copies exactly four characters without the terminator, so t must have at least four.
void tag(Bytes& out, const char* t) { out.insert(out.end(), t, t + 4); }

// For plain samples blockAlign is the bytes of one sample across all channels, 4 for 16-bit
// stereo; for ADPCM it is the size of a whole compressed block, 256 here.
struct Format {
    uint16_t tag, channels;
    uint32_t rate;
    uint16_t blockAlign, bits;
    Bytes extension; // after the sixteen bytes every format has
};

// No pad byte follows a chunk of odd size, so samples and extension must come in even sizes, as
// they do for each clip in main.
Bytes wave(const Format& f, const Bytes& samples)
{
    Bytes fmt;
    le(fmt, f.tag, 2);
    le(fmt, f.channels, 2);
    le(fmt, f.rate, 4);
    le(fmt, f.rate * f.blockAlign, 4);
    le(fmt, f.blockAlign, 2);
    le(fmt, f.bits, 2);
    // Without an extension even its length field is left out, and the format chunk is the bare 16
    // bytes. IMA's two extra bytes make it 20.
    if (!f.extension.empty()) {
        le(fmt, uint32_t(f.extension.size()), 2);
        fmt.insert(fmt.end(), f.extension.begin(), f.extension.end());
    }
    Bytes out;
    tag(out, "RIFF");
    // The size counts what follows this field: WAVE, two 8-byte chunk headers and both bodies.
    // With 300 bytes of samples and a 16-byte format that is 4 + 8 + 16 + 8 + 300 = 336, in a file
    // of 344 bytes.
    le(out, uint32_t(4 + 8 + fmt.size() + 8 + samples.size()), 4);
    tag(out, "WAVE");
    tag(out, "fmt ");
    le(out, uint32_t(fmt.size()), 4);
    out.insert(out.end(), fmt.begin(), fmt.end());
    tag(out, "data");
    le(out, uint32_t(samples.size()), 4);
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

// A short tone, as bytes of the given width, signed unless 8 bits wide.
Bytes tone(int count, int bytesEach)
{
    // count is in values, not frames: 600 values in stereo make 300 frames. Wider samples peak at
    // about half of full scale, 0x3FFF for 2 bytes.
    Bytes out;
    for (int i = 0; i < count; ++i) {
        const double v = std::sin(i * 0.3);
        if (bytesEach == 1)
            out.push_back(uint8_t(128 + 100 * v));
        else
            le(out, uint32_t(int32_t(v * 0x3FFFFFFF) >> (32 - 8 * bytesEach)), bytesEach);
    }
    return out;
}

Bytes floats(int count)
{
    Bytes out;
    for (int i = 0; i < count; ++i) {
        const float v = float(std::sin(i * 0.3) * 0.8);
        uint32_t bits;
        static_assert(sizeof bits == sizeof v);
        // Copying the bits keeps the float's own pattern, where a cast would round the value to an
        // integer.
        std::memcpy(&bits, &v, sizeof bits);
        le(out, bits, 4);
    }
    return out;
}

// A 4-byte header (first sample 0, step index 20, a reserved byte), then 252 bytes of two 4-bit
// codes each. That gives 1 + 504 = 505 samples, the 0x01F9 in the extension main passes, and fills
// the 256-byte block.
Bytes imaAdpcmBlock()
{
    Bytes block = {0x00, 0x00, 20, 0};
    for (int i = 0; i < 252; ++i)
        block.push_back(uint8_t(0x71 + i));
    return block;
}

// The 7-byte header holds the predictor index, the step and two starting samples; 249 bytes of
// codes bring the block to 256. It decodes to 2 + 498 = 500 samples, the count msAdpcmExtension()
// declares.
Bytes msAdpcmBlock()
{
    Bytes block = {0};
    le(block, 16, 2);
    le(block, 100, 2);
    le(block, 50, 2);
    for (int i = 0; i < 249; ++i)
        block.push_back(uint8_t(0x1F + 3 * i));
    return block;
}

// Samples per block, the number of coefficient pairs, then the pairs: 2 + 2 + 7 * 4 = 32 bytes. A
// change to the block's length must change the 500 too.
Bytes msAdpcmExtension()
{
    Bytes ext;
    le(ext, 500, 2);
    le(ext, 7, 2);
    const int coefficients[7][2] = {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
    for (const auto& c : coefficients) {
        le(ext, uint32_t(c[0]), 2);
        le(ext, uint32_t(c[1]), 2);
    }
    return ext;
}

// The same image with its data chunk claiming far more than it holds.
Bytes claiming(Bytes image, uint32_t claimed)
{
    // The image must contain a data tag, since the writes land just behind the first one found.
    // The RIFF size stays as it was.
    const uint8_t data[] = {'d', 'a', 't', 'a'};
    const auto at = std::search(image.begin(), image.end(), std::begin(data), std::end(data)) - image.begin() + 4;
    for (int i = 0; i < 4; ++i)
        image[size_t(at + i)] = uint8_t(claimed >> (8 * i));
    return image;
}

// The folder must already exist, because a file stream creates no directories.
void put(const std::filesystem::path& folder, const char* name, const Bytes& bytes)
{
    std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                         std::streamsize(bytes.size()));
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: wave_seeds <folder> [folder of the game's sounds]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    put(out, "pcm8-mono-11025.wav", wave({1, 1, 11025, 1, 8, {}}, tone(300, 1)));
    put(out, "pcm16-stereo-44100.wav", wave({1, 2, 44100, 4, 16, {}}, tone(600, 2)));
    put(out, "pcm16-mono-22050.wav", wave({1, 1, 22050, 2, 16, {}}, tone(301, 2)));
    put(out, "pcm24-mono-8000.wav", wave({1, 1, 8000, 3, 24, {}}, tone(200, 3)));
    put(out, "pcm32-stereo-48000.wav", wave({1, 2, 48000, 8, 32, {}}, tone(400, 4)));
    put(out, "float-mono-44100.wav", wave({3, 1, 44100, 4, 32, {}}, floats(300)));
    put(out, "alaw-mono-8000.wav", wave({6, 1, 8000, 1, 8, {}}, tone(300, 1)));
    put(out, "mulaw-mono-8000.wav", wave({7, 1, 8000, 1, 8, {}}, tone(300, 1)));
    put(out, "ima-adpcm-mono.wav", wave({0x11, 1, 22050, 256, 4, {0xF9, 0x01}}, imaAdpcmBlock()));
    put(out, "ms-adpcm-mono.wav", wave({2, 1, 22050, 256, 4, msAdpcmExtension()}, msAdpcmBlock()));
    put(out, "no-samples.wav", wave({1, 1, 44100, 2, 16, {}}, {}));
    // Few bytes that cost much: compressed samples at rates far from the device's, and a short data chunk
    // that claims a gigabyte.
    put(out, "ima-adpcm-1hz.wav", wave({0x11, 1, 1, 256, 4, {0xF9, 0x01}}, imaAdpcmBlock()));
    // One block of 500 samples at 3 Hz lasts nearly three minutes.
    put(out, "ms-adpcm-3hz.wav", wave({2, 1, 3, 256, 4, msAdpcmExtension()}, msAdpcmBlock()));
    put(out, "mulaw-1hz.wav", wave({7, 1, 1, 1, 8, {}}, tone(300, 1)));
    put(out, "alaw-stereo-7hz.wav", wave({6, 2, 7, 2, 8, {}}, tone(300, 1)));
    put(out, "pcm16-mono-4000000.wav", wave({1, 1, 4000000, 2, 16, {}}, tone(301, 2)));
    put(out, "pcm8-claims-1gib.wav", claiming(wave({1, 1, 11025, 1, 8, {}}, tone(300, 1)), 1u << 30));
    if (argc > 2)
        for (const auto& entry : std::filesystem::directory_iterator(argv[2]))
            if (entry.path().extension() == ".wav")
                std::filesystem::copy_file(entry.path(), out / entry.path().filename());
    return 0;
}
