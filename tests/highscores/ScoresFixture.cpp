#include "ScoresFixture.h"

#include <QFile>
#include <QFileInfo>

std::string Int32(int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    return {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF), char((u >> 24) & 0xFF)};
}

std::string Record(const std::string& ansiName, int32_t score)
{
    const auto length = static_cast<uint16_t>(ansiName.size());
    return std::string{char(length & 0xFF), char(length >> 8)} + ansiName + Int32(score);
}

std::string ResetRecords()
{
    std::string bytes;
    for (int i = 0; i < 10; ++i)
        bytes += std::string("\x06\x00No One\x00\x00\x00\x00", 12);
    return bytes + std::string(6, '\0');
}

std::string ResetFile() { return ResetRecords() + std::string("\xF6\x13\x00\x00", 4); }

std::string ReadFile(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    QFile f(QString::fromStdString(path));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

bool Exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }
