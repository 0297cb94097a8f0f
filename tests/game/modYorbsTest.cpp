// LoadYorbs fills every slot from its own file, reports each failed load in load order, and goes on.
#include <QDir>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Gdi.h"
#include "PictureBox.h"
#include "TestSupport.h"
#include "modYorbs.h"

namespace {
// The 30 bitmap files in the order LoadYorbs reads them first; each is filled with a colour of its own.
std::vector<std::string> bitmapNames()
{
    // The order matters only through the position of a name, which colourOf turns into a colour.
    // YorbL1.bmp is at 0, YorbL1mask.bmp at 1, YorbR1.bmp at 10 and explosion1.bmp at 20.
    std::vector<std::string> names;
    for (const char* kind : {"YorbL", "YorbR"})
        for (int n = 1; n <= 5; ++n)
            for (const char* ending : {".bmp", "mask.bmp"})
                names.push_back(kind + std::to_string(n) + ending);
    for (int n = 1; n <= 5; ++n)
        for (const char* ending : {".bmp", "mask.bmp"})
            names.push_back("explosion" + std::to_string(n) + ending);
    return names;
}

// Gives a file its colour from its position in bitmapNames, so a bitmap loaded from the wrong file
// shows up as a wrong colour. YorbR2.bmp is at position 12 and gets red 106 and green 154. The
// last position, 29, gives 242 and 18, so both channels stay within 0 to 255 for the listed names.
QRgb colourOf(const std::string& bitmapName)
{
    const auto names = bitmapNames();
    const int i = static_cast<int>(std::find(names.begin(), names.end(), bitmapName) - names.begin());
    return qRgb(10 + i * 8, 250 - i * 8, 77);
}

// A tiny valid wave file whose length tells which file it is.
QByteArray waveFile(int samples)
{
    // Appends the low bytes of v with the lowest first, as the RIFF format wants. 8000 is 0x1F40,
    // so in four bytes it becomes 40 1F 00 00.
    auto le = [](QByteArray& b, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    QByteArray b("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header make 36, and the samples come on top.
    le(b, 36 + samples, 4);
    b.append("WAVEfmt ");
    le(b, 16, 4);
    // From here the format chunk says PCM, one channel, 8000 samples and 8000 bytes a second, one
    // byte to a frame and 8 bits to a sample. These values have to agree with each other, so a
    // change to one may need changes to the rest.
    le(b, 1, 2);
    le(b, 1, 2);
    le(b, 8000, 4);
    le(b, 8000, 4);
    le(b, 1, 2);
    le(b, 8, 2);
    b.append("data");
    le(b, samples, 4);
    // Unsigned 8-bit samples have their middle at 0x80, so the clip is silent.
    b.append(QByteArray(samples, static_cast<char>(0x80)));
    return b;
}

std::vector<char> bytesOf(const QByteArray& a) { return {a.begin(), a.end()}; }

// Returns pointers to the table entries, not to the bitmaps, so an entry can be looked at while it
// is still null. The index is slot * 4 plus 0 to 3 for L, R, LMask and RMask, so the left mask of
// slot 3 is at 14. The pointers point into the given tables and must not outlive them.
std::vector<const std::unique_ptr<MemoryDC>*> bitmapsInLoadOrder(const modYorbs& tables)
{
    std::vector<const std::unique_ptr<MemoryDC>*> order;
    for (int slot = 0; slot < 10; ++slot)
        for (auto* table : {&tables.YorbL, &tables.YorbR, &tables.YorbLMask, &tables.YorbRMask})
            order.push_back(&(*table)[slot]);
    return order;
}

// How many bitmaps hold a context, which says how far loading had come when a message showed.
int bitmapsLoaded(const modYorbs& tables)
{
    int loaded = 0;
    for (auto* entry : bitmapsInLoadOrder(tables))
        loaded += (*entry && (*entry)->HDC() != 0) ? 1 : 0;
    return loaded;
}

class LoadYorbsTest : public testing::Test {
protected:
    // May be called again in the same folder: mkpath accepts an existing folder, and saving puts
    // back a bitmap that a test removed. A failed ASSERT leaves just this helper, and the calling
    // test runs on.
    void makeGraphics()
    {
        QDir().mkpath(QString::fromStdString(folder.file("Graphics")));
        for (const auto& name : bitmapNames()) {
            QImage image(140, 148, QImage::Format_RGB32);
            image.fill(colourOf(name));
            ASSERT_TRUE(image.save(QString::fromStdString(folder.file("Graphics/" + name)), "BMP"));
        }
    }

    void makeSounds()
    {
        QDir().mkpath(QString::fromStdString(folder.file("Sounds")));
        // The clip lengths are 1 to 7 samples here and 101 to 104 for the explosions, so no two
        // files have equal bytes and a swapped clip is noticed.
        for (int n = 1; n <= 7; ++n)
            writeFile("Sounds/Yorb" + std::to_string(n) + ".wav", waveFile(n));
        for (int n = 1; n <= 4; ++n)
            writeFile("Sounds/Explosion" + std::to_string(n) + ".wav", waveFile(100 + n));
    }

    void writeFile(const std::string& relative, const QByteArray& bytes)
    {
        QFile file(QString::fromStdString(folder.file(relative)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The assertion catches a misspelt name, which would otherwise leave the file in place and
    // make the test expect a failure that cannot come.
    void remove(const std::string& relative) { ASSERT_TRUE(QFile::remove(QString::fromStdString(folder.file(relative)))); }

    // The colour a bitmap holds, copied out through a real picture box.
    QRgb colourHeld(const MemoryDC& dc)
    {
        // One pixel is enough, because makeGraphics fills a whole image with a single colour.
        BitBlt(box.hDC(), 0, 0, 1, 1, dc.HDC(), 0, 0, SRCCOPY);
        // qRgb returns an opaque colour, so the alpha byte is forced to 0xFF here to make the two
        // comparable.
        return box.contents().pixel(0, 0) | 0xFF000000u;
    }

    TempProgramFolder folder;
    MessageRecorder messages;
    modYorbs tables;
    PictureBox box{nullptr, QImage(4, 4, QImage::Format_RGB32), true};
};
} // namespace

TEST_F(LoadYorbsTest, AllFilesPresentLoadEverySlotFromItsOwnFile)
{
    makeGraphics();
    makeSounds();
    tables.LoadYorbs();
    EXPECT_TRUE(messages.calls().empty());

    for (int slot = 0; slot < 10; ++slot) {
        // Slots 0 to 4 take files 1 to 5, and slots 5 to 9 start again at 1 with the explosions.
        // Slot 7 therefore expects explosion3 in both facings.
        const std::string n = std::to_string(slot < 5 ? slot + 1 : slot - 4);
        const std::string l = slot < 5 ? "YorbL" + n : "explosion" + n;
        const std::string r = slot < 5 ? "YorbR" + n : "explosion" + n;
        const std::pair<const MemoryDC*, std::string> expected[] = {
            {tables.YorbL[slot].get(), l + ".bmp"},
            {tables.YorbR[slot].get(), r + ".bmp"},
            {tables.YorbLMask[slot].get(), l + "mask.bmp"},
            {tables.YorbRMask[slot].get(), r + "mask.bmp"},
        };
        for (const auto& [dc, file] : expected) {
            // Stops the test before the null pointer would be used in the next lines.
            ASSERT_NE(dc, nullptr);
            EXPECT_NE(dc->HDC(), 0u) << file;
            EXPECT_EQ(dc->Xsize(), 140);
            EXPECT_EQ(dc->Ysize(), 148);
            EXPECT_EQ(colourHeld(*dc), colourOf(file)) << "slot " << slot << " should hold " << file;
        }
    }
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(tables.YorbSounds[n - 1]->data(), bytesOf(waveFile(n))) << "Yorb" << n;
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(tables.ExplosionSounds[n - 1]->data(), bytesOf(waveFile(100 + n))) << "Explosion" << n;
}

TEST_F(LoadYorbsTest, ExplosionSlotsOfBothFacingsAreObjectsOfTheirOwn)
{
    makeGraphics();
    makeSounds();
    tables.LoadYorbs();
    // In these slots L and R are read from the same file, so equal colours could not reveal a
    // shared bitmap. The object addresses and the contexts are compared instead.
    for (int slot = 5; slot < 10; ++slot) {
        EXPECT_NE(tables.YorbL[slot].get(), tables.YorbR[slot].get());
        EXPECT_NE(tables.YorbL[slot]->HDC(), tables.YorbR[slot]->HDC());
        EXPECT_NE(tables.YorbLMask[slot].get(), tables.YorbRMask[slot].get());
        EXPECT_NE(tables.YorbLMask[slot]->HDC(), tables.YorbRMask[slot]->HDC());
    }
}

TEST_F(LoadYorbsTest, MissingGraphicsCostFortyMessagesInLoadOrderAndSoundsStillLoad)
{
    makeSounds();
    std::vector<int> slotsCreated;
    // Runs inside LoadYorbs at the moment a message shows, so it sees the tables half filled.
    messages.onMessage = [&](const MsgBoxCall&) {
        int created = 0;
        // Counts the YorbL entries that exist, loaded or not. The L entry of a slot comes first of
        // its four, so this number tells which slot is being filled.
        for (const auto& entry : tables.YorbL)
            created += entry ? 1 : 0;
        slotsCreated.push_back(created);
        EXPECT_EQ(tables.YorbSounds[0], nullptr) << "a bitmap failed after the sounds began";
    };
    tables.LoadYorbs();

    ASSERT_EQ(messages.texts(), std::vector<std::string>(40, "Failure in creating dc"));
    // Four messages belong to a slot, and its L object already exists at the first of them.
    // Messages 0 to 3 see 1 slot, messages 4 to 7 see 2, and message 39 sees 10.
    for (size_t i = 0; i < slotsCreated.size(); ++i)
        EXPECT_EQ(slotsCreated[i], static_cast<int>(i / 4) + 1) << "message " << i;
    EXPECT_EQ(bitmapsLoaded(tables), 0);
    // A failed load still leaves an object behind, so code that uses the tables meets a context of
    // 0 and not a null pointer.
    for (auto* entry : bitmapsInLoadOrder(tables))
        ASSERT_NE(*entry, nullptr);
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(tables.YorbSounds[n - 1]->data(), bytesOf(waveFile(n)));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(tables.ExplosionSounds[n - 1]->data(), bytesOf(waveFile(100 + n)));
}

TEST_F(LoadYorbsTest, MissingSoundsCostElevenMessagesCallsFirst)
{
    makeGraphics();
    std::vector<std::pair<int, int>> clipsCreated;
    messages.onMessage = [&](const MsgBoxCall&) {
        int calls = 0, blasts = 0;
        for (const auto& clip : tables.YorbSounds)
            calls += clip ? 1 : 0;
        for (const auto& clip : tables.ExplosionSounds)
            blasts += clip ? 1 : 0;
        // Records how many clips of both kinds exist at this message, which shows the order of
        // loading and that a clip object is there before its failure is reported.
        clipsCreated.emplace_back(calls, blasts);
    };
    tables.LoadYorbs();

    ASSERT_EQ(messages.calls().size(), 11u);
    for (size_t i = 0; i < 11; ++i) {
        EXPECT_NE(messages.calls()[i].text.find("\r\nError Number: "), std::string::npos) << messages.calls()[i].text;
        // The seven YorbSounds come first, then the four ExplosionSounds. Message 6 expects (7,
        // 0), message 7 expects (7, 1) and message 10 expects (7, 4).
        const std::pair<int, int> expected = i < 7 ? std::pair(static_cast<int>(i) + 1, 0)
                                                   : std::pair(7, static_cast<int>(i) - 6);
        EXPECT_EQ(clipsCreated[i], expected) << "message " << i;
    }
    for (const auto& clip : tables.YorbSounds)
        EXPECT_TRUE(clip->data().empty());
    for (const auto& clip : tables.ExplosionSounds)
        EXPECT_TRUE(clip->data().empty());
    EXPECT_EQ(bitmapsLoaded(tables), 40);
}

// A file is reported once for every entry loaded from it; the count of loaded bitmaps at each
// message says which load failed.
TEST_F(LoadYorbsTest, EachMissingFileIsReportedForEveryEntryReadFromIt)
{
    struct Case {
        std::vector<std::string> missing;
        std::vector<int> loadedAtMessages;
        std::vector<int> failedEntries; // indexes in load order: slot * 4 + L, R, LMask, RMask
    };
    // An explosion file feeds both facings, so it fails twice. explosion3mask.bmp belongs to slot
    // 7, entries 30 and 31, and 30 bitmaps are loaded at both messages. In the second case entry 5
    // fails after 5 loads, entry 14 after 13, and entries 20 and 21 after 18, because the earlier
    // failures are not counted.
    const Case cases[] = {
        {{"explosion3mask.bmp"}, {30, 30}, {30, 31}},
        {{"YorbR2.bmp", "YorbL4mask.bmp", "explosion1.bmp"}, {5, 13, 18, 18}, {5, 14, 20, 21}},
    };
    for (const auto& c : cases) {
        modYorbs loaded;
        // Also restores the files that the case before removed.
        makeGraphics();
        makeSounds();
        for (const auto& name : c.missing)
            remove("Graphics/" + name);
        std::vector<int> loadedAtMessages;
        messages.onMessage = [&](const MsgBoxCall&) { loadedAtMessages.push_back(bitmapsLoaded(loaded)); };
        // The recorder belongs to the fixture and keeps the messages of earlier cases, so just the
        // growth is compared.
        const size_t before = messages.calls().size();
        loaded.LoadYorbs();

        EXPECT_EQ(messages.calls().size() - before, c.failedEntries.size());
        EXPECT_EQ(loadedAtMessages, c.loadedAtMessages);
        const auto order = bitmapsInLoadOrder(loaded);
        std::vector<int> failed;
        for (size_t i = 0; i < order.size(); ++i)
            if ((*order[i])->HDC() == 0)
                failed.push_back(static_cast<int>(i));
        EXPECT_EQ(failed, c.failedEntries);
        // The handler refers to variables of this pass of the loop, so it must be gone before they
        // are.
        messages.onMessage = nullptr;
    }
}
