// Sound clips: every byte of the file kept, a failed read reported once and left empty,
// clips heard through the real output, and the switch read only when a clip is to start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "AudioTestSupport.h"
#include "FileAccess.h"
#include "ProgramInfo.h"
#include "TestSupport.h"
#include "WinMM.h"
#include "modSound.h"
#include "sound.h"

namespace {
// Puts the switch back as the test found it.
class SwitchGuard {
public:
    // Runs at the end of the test's scope, also when an ASSERT leaves the test early.
    ~SwitchGuard() { SetSoundSwitch(saved_); }

private:
    // Taken when the guard is made, so the guard must be declared before the test's first
    // SetSoundSwitch.
    int16_t saved_ = SoundSwitch;
};

std::vector<char> Bytes(const std::string& text) { return std::vector<char>(text.begin(), text.end()); }
} // namespace

TEST(SoundLoad, KeepsEveryByteOfTheFile)
{
    TempProgramFolder folder;
    QDir(QString::fromStdString(folder.path())).mkdir("Sounds");
    const std::vector<char> wave = DeviceClip(Ramp(100, 1, 1));
    // Two blanks before and three after the wave show that neither end is trimmed.
    std::vector<char> padded = Bytes("  ");
    padded.insert(padded.end(), wave.begin(), wave.end());
    padded.insert(padded.end(), {' ', ' ', ' '});
    const std::pair<const char*, std::vector<char>> cases[] = {
        {"a wave file", wave},
        {"blanks at both ends", padded},
        {"nothing but blanks", Bytes("    ")},
        {"0 bytes", {}},
    };
    MessageRecorder messages;
    for (const auto& [name, bytes] : cases) {
        WriteBytes(folder.file("Sounds/clip.wav"), bytes);
        sound clip;
        // The path is joined with backslashes although the file was written under a path with
        // slashes; both must lead to the same file.
        clip.load(AppPath() + "\\Sounds\\clip.wav");
        EXPECT_EQ(clip.data(), bytes) << name;
    }
    EXPECT_TRUE(messages.texts().empty());
    // The number 1 is free only when no load has kept its file.
    EXPECT_EQ(FreeFile(), 1) << "a file was left open";
}

TEST(SoundLoad, UnreadableFileCostsOneMessageAndTheNextClipStillLoads)
{
    TempProgramFolder folder;
    // A folder that bears a clip's name exists but cannot be read as a file, which gives a
    // different error from a name that is not there.
    QDir(QString::fromStdString(folder.path())).mkdir("folder.wav");
    const std::vector<char> wave = DeviceClip(Ramp(100, 1, 1));
    WriteBytes(folder.file("good.wav"), wave);
    const std::pair<const char*, std::string> cases[] = {
        {"missing.wav", "No such file or directory\r\nError Number: 2"},
        {"folder.wav", "Is a directory\r\nError Number: 21"},
    };
    for (const auto& [file, text] : cases) {
        MessageRecorder messages;
        sound clip;
        // The clip holds good data first, so the empty check below proves that a failed load drops
        // the old bytes and does not just leave a new clip empty.
        clip.load(folder.file("good.wav"));
        clip.load(folder.file(file));
        EXPECT_TRUE(clip.data().empty()) << file;
        // Must hold before calls()[0] is used.
        ASSERT_EQ(messages.calls().size(), 1u) << file;
        EXPECT_EQ(messages.calls()[0].text, text);
        EXPECT_EQ(messages.calls()[0].icon, MsgBoxIcon::None);
        EXPECT_EQ(messages.calls()[0].caption, AppTitle);

        sound next;
        next.load(folder.file("good.wav"));
        EXPECT_EQ(next.data(), wave);
        // The recorder is still the same one, so a count of 1 means that the good load added no
        // message.
        EXPECT_EQ(messages.calls().size(), 1u);
        EXPECT_EQ(FreeFile(), 1) << "a file was left open";
    }
}

TEST(SoundPlay, EmptyClipIsSilentAndTouchesNoDevice)
{
    TempProgramFolder folder;
    WriteBytes(folder.file("empty.wav"), {});
    AudioDriver driver("dummy");
    SwitchGuard guard;
    // The switch is on, so only the empty data can keep the clips silent.
    SetSoundSwitch(-1);
    // One clip is never loaded and the other is loaded from a file of 0 bytes; both must behave
    // alike.
    sound never, empty;
    empty.load(folder.file("empty.wav"));
    PlayIfOn(never);
    PlayIfOn(empty);
    EXPECT_FALSE(AudioIsOpen());
    EXPECT_EQ(ClipsStarted(), 0);
}

TEST(SoundPlay, AnySwitchButZeroPlays)
{
    TempProgramFolder folder;
    WriteBytes(folder.file("clip.wav"), DeviceClip(Ramp(4000, 1, 1)));
    sound clip;
    clip.load(folder.file("clip.wav"));
    AudioDriver driver("dummy");
    SwitchGuard guard;
    // Each pair is a switch value and the number of clips it should start. The ends of the 16-bit
    // range are included because only 0 means off.
    const std::pair<int16_t, int> cases[] = {{0, 0}, {-1, 1}, {1, 1}, {2, 1}, {32767, 1}, {-32768, 1}};
    for (const auto& [value, started] : cases) {
        // ClipsStarted is a running total over the cases, so each case looks at the difference.
        const int64_t before = ClipsStarted();
        SetSoundSwitch(value);
        EXPECT_EQ(SoundSwitch, value);
        PlayIfOn(clip);
        EXPECT_EQ(ClipsStarted() - before, started) << value;
    }
}

TEST(SoundPlay, SwitchOffLetsTheSoundingClipPlayToItsEnd)
{
    TempProgramFolder folder;
    const std::vector<int16_t> call = Ramp(6000, 1, 1);
    // The opposite signs make the samples of the two clips differ, so the output shows which one
    // was heard.
    const std::vector<int16_t> other = Ramp(6000, -1, -1);
    WriteBytes(folder.file("call.wav"), DeviceClip(call));
    WriteBytes(folder.file("other.wav"), DeviceClip(other));
    sound first, second;
    first.load(AppPath() + "\\call.wav");
    second.load(AppPath() + "\\other.wav");
    // SDL's disk driver writes the played samples to a file, which is compared below.
    AudioDriver driver("disk");
    SwitchGuard guard;

    SetSoundSwitch(-1);
    PlayIfOn(first);
    // Switched off while the first clip is still sounding: that clip must go on, and the second
    // must not start.
    SetSoundSwitch(0);
    PlayIfOn(second);
    // The clip has to end by itself before CloseAudio, which could otherwise cut it short.
    ASSERT_TRUE(SpinUntil([] { return !ClipSounding(); }));
    CloseAudio();
    // One stretch of all 6000 samples of the first clip is expected, and none of the second.
    EXPECT_EQ(Stretches(driver.output(), {{'c', call}, {'o', other}}),
              (std::vector<Stretch>{{'c', call.size()}}));
}

TEST(SoundPlay, GeneratedSoundsOfTheGameLoadAndStart)
{
    const QString sounds = QString::fromStdString(BuildFolder()) + "/Sounds";
    if (!QDir(sounds).exists())
        GTEST_SKIP() << "the game's sounds are not built";
    const char* names[] = {"Yorb1", "Yorb2", "Yorb3", "Yorb4", "Yorb5", "Yorb6", "Yorb7", "Explosion1",
                           "Explosion2", "Explosion3", "Explosion4", "GUN_Fire", "GUN_Cock", "GUN_Empty"};
    AudioDriver driver("dummy");
    MessageRecorder messages;
    for (const char* name : names) {
        sound clip;
        clip.load(BuildFolder() + "\\Sounds\\" + name + ".wav");
        const int64_t before = ClipsStarted();
        // Calls play directly, not PlayIfOn, so the result does not hang on the sound switch.
        clip.play();
        EXPECT_EQ(ClipsStarted() - before, 1) << name;
    }
    // A clip that could not be read would have left a message here.
    EXPECT_TRUE(messages.texts().empty());
}
