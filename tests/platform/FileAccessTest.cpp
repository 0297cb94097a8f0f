// Binary file access under file numbers: whole reads, numbers freed on close, and
// every failure carrying the system's words and number.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "FileAccess.h"
#include "FileError.h"
#include "TestSupport.h"

namespace {
// A failed assertion leaves only this function, not the calling test, and needs a void return
// type. The file is flushed and closed when it goes out of scope.
void Write(const std::string& path, const std::string& bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Turns a FileError into its message so that a table can compare it. Other exceptions pass through
// and fail the test.
std::string FailureText(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const FileError& error) {
        return ErrorMessageText(error);
    }
    return "no failure";
}
} // namespace

TEST(FileAccess, ReadsEveryByteUnderAFreeNumberAndFreesIt)
{
    TempProgramFolder folder;
    // The length 9 is given because the text contains a zero byte, at which a plain literal would
    // end. With the two closing spaces that makes 11 bytes, and the blanks at both ends would
    // reveal trimming.
    const std::string bytes = std::string("  RIFF\0\x01\xff", 9) + "  ";
    Write(folder.file("clip.wav"), bytes);

    const int16_t number = FreeFile();
    ASSERT_EQ(FileLen(folder.path() + "\\clip.wav"), static_cast<int32_t>(bytes.size()));
    OpenForBinaryRead(folder.path() + "\\clip.wav", number);
    // Once a file is open under it, the number must no longer be offered.
    EXPECT_NE(FreeFile(), number);
    // Filled with a letter the file does not contain, so a byte left unread shows up.
    std::string buffer(bytes.size(), 'z');
    GetBytes(number, buffer.data(), buffer.size());
    Close(number);
    EXPECT_EQ(buffer, bytes);
    EXPECT_EQ(FreeFile(), number);
}

TEST(FileAccess, ReadingPastTheEndKeepsTheRestOfTheBuffer)
{
    TempProgramFolder folder;
    Write(folder.file("short"), "abc");
    const int16_t number = FreeFile();
    OpenForBinaryRead(folder.file("short"), number);
    std::string buffer(6, '.');
    GetBytes(number, buffer.data(), buffer.size());
    Close(number);
    // Three bytes are there for a request of six: the first three places are overwritten, the dots
    // stay, and the short read is no error.
    EXPECT_EQ(buffer, "abc...");
}

TEST(FileAccess, FailuresCarryTheSystemsWordsAndNumber)
{
    TempProgramFolder folder;
    QDir(QString::fromStdString(folder.path())).mkdir("folder");
    Write(folder.file("open"), "x");
    // Sparse: three gigabytes long, none of them on the disk.
    QFile huge(QString::fromStdString(folder.file("huge")));
    // 3 << 30 is 3221225472, above the 2147483647 that FileLen's 32-bit result can hold. The LL
    // keeps the shift itself from overflowing.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(3LL << 30));
    huge.close();

    // Stays open through the whole table, since one case needs a number that is in use.
    const int16_t busy = FreeFile();
    OpenForBinaryRead(folder.file("open"), busy);
    // The operations are stored as functions so that they run inside FailureText's try block, not
    // while the table is being built.
    const struct {
        const char* what;
        std::function<void()> operation;
        std::string text;
    } cases[] = {
        {"length of a missing file", [&] { FileLen(folder.file("missing")); },
         "No such file or directory\r\nError Number: 2"},
        {"length beyond 32 bits", [&] { FileLen(folder.file("huge")); },
         "Value too large for defined data type\r\nError Number: 75"},
        {"opening a missing file", [&] { OpenForBinaryRead(folder.file("missing"), FreeFile()); },
         "No such file or directory\r\nError Number: 2"},
        {"opening under a number in use", [&] { OpenForBinaryRead(folder.file("open"), busy); },
         "Device or resource busy\r\nError Number: 16"},
        {"reading a number not open", [&] { char c; GetBytes(200, &c, 1); }, "Bad file descriptor\r\nError Number: 9"},
        {"closing a number not open", [&] { Close(200); }, "Bad file descriptor\r\nError Number: 9"},
        {"reading a folder", [&] {
             const int16_t n = FreeFile();
             OpenForBinaryRead(folder.file("folder"), n);
             char c;
             // The try begins after the open, so Close is called only for a number that really was
             // opened.
             try {
                 GetBytes(n, &c, 1);
             } catch (const FileError&) {
                 // The failed read leaves the file open, so it is closed here before the error
                 // travels on to FailureText.
                 Close(n);
                 throw;
             }
         }, "Is a directory\r\nError Number: 21"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FailureText(c.operation), c.text) << c.what;
    Close(busy);
    // The lowest number is free again. This also relies on earlier tests in the same process
    // having closed theirs.
    EXPECT_EQ(FreeFile(), 1);
}
