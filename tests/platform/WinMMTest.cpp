// Wave images played from memory through SDL: what reaches the output, a new clip
// cutting off the old, conversion of other formats, and silence whenever nothing can play.
#include <gtest/gtest.h>

#include <cstdio>
#include <malloc.h>

#include "AudioTestSupport.h"
#include "EndProgram.h"
#include "ProcStatus.h"
#include "TestSupport.h"
#include "WinMM.h"

namespace {
constexpr uint32_t Flags = SND_ASYNC | SND_MEMORY;

int32_t Play(const std::vector<char>& image) { return sndPlaySoundA(image.data(), Flags, image.size()); }

bool SomethingSounded(const AudioDriver& driver)
{
    for (int16_t v : driver.output())
        if (v != 0)
            return true;
    return false;
}

// 2.7 seconds that never repeat a value: long enough to be cut off by anything.
const std::vector<int16_t> Long = Ramp(120000, 1, 1, 4);
const std::vector<int16_t> Short = Ramp(2000, -1, -1);
} // namespace

TEST(DiskOutput, PlayedClipReachesTheOutputSampleForSample)
{
    AudioDriver driver("disk");
    ASSERT_EQ(Play(DeviceClip(Short)), 1);
    ASSERT_TRUE(SpinUntil([] { return !ClipSounding(); }));
    CloseAudio();
    EXPECT_EQ(Stretches(driver.output(), {{'S', Short}}), (std::vector<Stretch>{{'S', Short.size()}}));
}

TEST(DiskOutput, NewClipCutsOffTheSoundingOne)
{
    AudioDriver driver("disk");
    const std::vector<char> first = DeviceClip(Long);
    const std::vector<char> second = DeviceClip(Short);
    ASSERT_EQ(Play(first), 1);
    ASSERT_TRUE(SpinUntil([&] { return SomethingSounded(driver); }));
    ASSERT_EQ(Play(second), 1);
    ASSERT_TRUE(SpinUntil([] { return !ClipSounding(); }));
    CloseAudio();

    const std::vector<Stretch> stretches = Stretches(driver.output(), {{'L', Long}, {'S', Short}});
    ASSERT_EQ(stretches.size(), 2u);
    EXPECT_EQ(stretches[0].clip, 'L');
    EXPECT_LT(stretches[0].frames, Long.size());
    EXPECT_EQ(stretches[1], (Stretch{'S', Short.size()}));
}

TEST(DiskOutput, SameClipStartedAgainPlaysFromItsBeginning)
{
    AudioDriver driver("disk");
    const std::vector<char> clip = DeviceClip(Long);
    ASSERT_EQ(Play(clip), 1);
    ASSERT_TRUE(SpinUntil([&] { return SomethingSounded(driver); }));
    ASSERT_EQ(Play(clip), 1);
    ASSERT_TRUE(SpinUntil([&] { return Stretches(driver.output(), {{'L', Long}}).size() >= 2; }));
    CloseAudio();

    const std::vector<Stretch> stretches = Stretches(driver.output(), {{'L', Long}});
    ASSERT_EQ(stretches.size(), 2u);
    EXPECT_EQ(stretches[0].clip, 'L');
    EXPECT_EQ(stretches[1].clip, 'L');
    EXPECT_LT(stretches[0].frames, Long.size());
}

TEST(DiskOutput, ChangedBytesInTheSamePlaceAreHeardAsChanged)
{
    // A freed clip's place taken by another of the same length once replayed the old conversion.
    AudioDriver driver("disk");
    std::vector<char> clip = DeviceClip(Short);
    ASSERT_EQ(Play(clip), 1);
    ASSERT_TRUE(SpinUntil([] { return !ClipSounding(); }));
    const std::vector<int16_t> other = Ramp(2000, 5000, 1);
    const std::vector<char> otherImage = DeviceClip(other);
    std::copy(otherImage.begin(), otherImage.end(), clip.begin());
    ASSERT_EQ(Play(clip), 1);
    ASSERT_TRUE(SpinUntil([] { return !ClipSounding(); }));
    CloseAudio();
    const std::vector<Stretch> stretches = Stretches(driver.output(), {{'S', Short}, {'O', other}});
    ASSERT_EQ(stretches.size(), 3u);
    EXPECT_EQ(stretches[0], (Stretch{'S', Short.size()}));
    EXPECT_EQ(stretches[1].clip, '0');
    EXPECT_EQ(stretches[2], (Stretch{'O', other.size()}));
}

namespace {
template <typename Sample> std::vector<char> Constant(Sample value, size_t samples)
{
    std::vector<char> bytes(samples * sizeof(Sample));
    for (size_t i = 0; i < samples; ++i)
        std::memcpy(bytes.data() + i * sizeof(Sample), &value, sizeof(Sample));
    return bytes;
}
} // namespace

TEST(DiskOutput, OtherFormatsAreConvertedToTheDevice)
{
    struct Case {
        const char* name;
        WaveFormat format;
        std::vector<char> tenthOfASecond;
        int16_t heard;
    };
    const Case cases[] = {
        {"8-bit mono 11025 Hz", {1, 1, 11025, 8}, Constant<uint8_t>(192, 1103), 16383},
        {"16-bit mono 22050 Hz", {1, 1, 22050, 16}, Constant<int16_t>(-8000, 2205), -8000},
        {"float stereo 48000 Hz", {3, 2, 48000, 32}, Constant<float>(0.25f, 9600), 8191},
    };
    for (const Case& c : cases) {
        AudioDriver driver("disk");
        ASSERT_EQ(Play(WaveImage(c.format, c.tenthOfASecond)), 1) << c.name;
        ASSERT_TRUE(SpinUntil([] { return !ClipSounding(); })) << c.name;
        CloseAudio();
        // Resampling leaves a ripple well under 1% and rings for a few frames at the clip's ends.
        size_t matching = 0;
        for (int16_t v : driver.output())
            matching += std::abs(v - c.heard) <= std::abs(c.heard) / 100;
        EXPECT_NEAR(double(matching), 4410.0, 4410.0 * 0.03) << c.name;
    }
}

TEST(Silence, DataThatIsNoPlayableImageStartsNothing)
{
    AudioDriver driver("dummy");
    std::vector<char> noData = DeviceClip({1});
    noData.resize(noData.size() - 4 - 8); // the data chunk gone
    std::vector<char> emptyData = WaveImage(DeviceFormat, {});
    std::vector<char> noChannels = WaveImage({1, 0, 44100, 16}, StereoFrames(Short));
    const std::vector<char> text = {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'};
    const std::vector<char> riffOnly = {'R', 'I', 'F', 'F'};
    const std::pair<const char*, std::vector<char>> cases[] = {
        {"text", text}, {"RIFF only", riffOnly}, {"no data chunk", noData},
        {"empty data chunk", emptyData}, {"no channels", noChannels},
    };
    for (const auto& [name, image] : cases) {
        EXPECT_EQ(Play(image), 0) << name;
        EXPECT_FALSE(ClipSounding()) << name;
    }
    EXPECT_EQ(sndPlaySoundA(text.data(), Flags, 0), 0);
    EXPECT_EQ(sndPlaySoundA(text.data(), Flags), 0);
    EXPECT_EQ(ClipsStarted(), 0);
    EXPECT_TRUE(AudioIsOpen());
}

TEST(Silence, DataThatIsNoPlayableImageStillCutsOffTheSoundingClip)
{
    AudioDriver driver("dummy");
    const std::vector<char> clip = DeviceClip(Long);
    const std::vector<char> text = {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'};
    ASSERT_EQ(Play(clip), 1);
    ASSERT_TRUE(ClipSounding());
    EXPECT_EQ(Play(text), 0);
    EXPECT_FALSE(ClipSounding()) << "a call stops the sounding clip before it looks at the new one";
}

TEST(Silence, NoDeviceIsSilentAndNeverFails)
{
    AudioDriver driver("no-such-driver");
    const std::vector<char> clip = DeviceClip(Short);
    EXPECT_EQ(Play(clip), 0);
    EXPECT_EQ(Play(clip), 0);
    EXPECT_FALSE(AudioIsOpen());
    EXPECT_FALSE(ClipSounding());
    EXPECT_EQ(ClipsStarted(), 0);
}

TEST(Dummy, PlayStartsAtOnceAndNullDataStopsIt)
{
    AudioDriver driver("dummy");
    // With no length given the image's own header says where it ends; what follows is never read as sound.
    std::vector<char> memory = DeviceClip(Long);
    memory.insert(memory.end(), 64, 'x');
    EXPECT_EQ(sndPlaySoundA(memory.data(), Flags), 1);
    EXPECT_TRUE(ClipSounding());
    EXPECT_EQ(sndPlaySoundA(nullptr, Flags), 1);
    EXPECT_FALSE(ClipSounding());
    EXPECT_EQ(ClipsStarted(), 1);
}

namespace {
// The clip with its data chunk claiming the given length; the RIFF header too, when told.
std::vector<char> Claiming(std::vector<char> clip, uint32_t claimed, bool riffToo)
{
    std::memcpy(clip.data() + 40, &claimed, 4);
    if (riffToo)
        std::memcpy(clip.data() + 4, &claimed, 4);
    return clip;
}
} // namespace

TEST(Dummy, HeaderClaimingMoreThanTheImageReadsNoFurther)
{
    AudioDriver driver("dummy");
    const std::vector<char> clip = Claiming(DeviceClip(Short), 1u << 24, true);
    // Plays what is there or nothing; the sanitizer build sees any read past the end.
    Play(clip);
    EXPECT_TRUE(SpinUntil([] { return !ClipSounding(); }));
}

namespace {
// The most a clip may cost to read and convert: a minute of the device's own format.
constexpr int64_t CostLimit = int64_t(60) * DeviceFormat.rate * DeviceFormat.channels * DeviceFormat.bits / 8;

std::vector<char> Bytes(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

// What the process has reserved at its most, in bytes.
int64_t PeakAddressSpace() { return PeakAddressSpaceKiB() * 1024; }

// What a clip costs, seen in the peak of the address space: a thread's first allocation would
// otherwise reserve a malloc arena of its own, a hundred MiB at a time, so every thread shares one.
class Cost : public testing::Test {
protected:
    void SetUp() override { mallopt(M_ARENA_MAX, 1); }
};
} // namespace

TEST_F(Cost, ClipCostingMoreThanAMinuteOfOutputIsSilentAndCostsNothing)
{
    // A fuzzed clip of 300 bytes at 1 Hz once converted to 45 MB, and was kept.
    const std::vector<char> fuzzed = Bytes(QByteArray::fromBase64(
        "UklGRlABAABXQVZFZm10IBAAAAABAAEAAQAAABErAAABAAgAZGF0YSwBAACA4+Tl5ufo6err7O3u7/BSSUZGUAEAAFdBVkVmbXQgEAAAAIAAAA"
        "AAAAAAAQABAAEAAAARKwAAAQAIAGRhdGEsAQAAgOPx8vP09ePk5ebn6Onq6+zt7u/w8fLz9OL14+I="));
    const std::pair<const char*, std::vector<char>> cases[] = {
        {"8-bit PCM at 1 Hz, found by the fuzzer", fuzzed},
        {"mu-law at 1 Hz", WaveImage({7, 1, 1, 8}, std::vector<char>(40, 0x55))},
        {"A-law that decodes to more than the limit",
         WaveImage({6, 2, 44100, 8}, std::vector<char>(CostLimit / 2 + 4, 0x55))},
        {"16-bit PCM at 200 MHz", WaveImage({1, 1, 200000000, 16}, Constant<int16_t>(1000, 2000))},
        {"a minute and a frame of the device's format", DeviceClip(Ramp(60 * 44100 + 1, 1, 0))},
    };
    AudioDriver driver("dummy");
    const std::vector<char> sounding = DeviceClip(Long);
    for (const auto& [name, image] : cases) {
        ASSERT_EQ(Play(sounding), 1);
        const int64_t before = PeakAddressSpace();
        EXPECT_EQ(Play(image), 0) << name;
        EXPECT_LT(PeakAddressSpace() - before, CostLimit / 2) << name;
        EXPECT_FALSE(ClipSounding()) << name;
    }
    EXPECT_EQ(Play(DeviceClip(Ramp(60 * 44100, 1, 0))), 1) << "a minute of the device's format";
    EXPECT_EQ(Play(WaveImage({7, 1, 1, 8}, std::vector<char>(4, 0x55))), 1) << "a few samples at 1 Hz";
    EXPECT_EQ(ClipsStarted(), 7);
}

TEST_F(Cost, DataChunkClaimingAGigabyteReservesOnlyWhatTheClipHolds)
{
    // SDL reserved what the chunk claimed before it found the chunk short.
    AudioDriver driver("disk");
    const std::vector<char> clip = Claiming(DeviceClip(Short), 1u << 30, false);
    OpenAudio(); // the device's thread and buffers are no part of the clip's cost
    const int64_t before = PeakAddressSpace();
    ASSERT_EQ(Play(clip), 1);
    EXPECT_LT(PeakAddressSpace() - before, CostLimit);
    ASSERT_TRUE(SpinUntil([] { return !ClipSounding(); }));
    CloseAudio();
    EXPECT_EQ(Stretches(driver.output(), {{'S', Short}}), (std::vector<Stretch>{{'S', Short.size()}}));
}

TEST(ProgramEnd, DeviceIsClosedBeforeTheProgramEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Cleanups run newest first, so this one looks after the device's own has run.
            AtProgramEnd([] { std::fprintf(stderr, AudioIsOpen() ? "audio still open\n" : "audio closed\n"); });
            ExpectProgramEnd();
            qputenv("SDL_AUDIODRIVER", "dummy");
            const std::vector<char> clip = DeviceClip(Long);
            sndPlaySoundA(clip.data(), Flags, clip.size());
            if (!AudioIsOpen())
                std::fprintf(stderr, "never opened\n");
            EndProgram();
        },
        testing::ExitedWithCode(0), "audio closed");
}
