/*
 * Copies the built graphics and sounds into a temporary folder and makes that the application
 * path; the destructor resets the path before its QTemporaryDir member deletes the folder.
 */
#include "BenchProgramFolder.h"

#include <QDir>
#include <QFile>

#include "ProgramInfo.h"

namespace {
void CopyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    // Only the files directly in the folder are copied, not its subfolders.
    for (const QString& name : QDir(from).entryList(QDir::Files))
        QFile::copy(from + "/" + name, to + "/" + name);
}
} // namespace

BenchProgramFolder::BenchProgramFolder()
{
    CopyFolder(QStringLiteral(YORBS_BUILD_DIR "/Graphics"), dir_.filePath("Graphics"));
    CopyFolder(QStringLiteral(YORBS_BUILD_DIR "/Sounds"), dir_.filePath("Sounds"));
    SetAppPathForTesting(dir_.path().toStdString());
}

BenchProgramFolder::~BenchProgramFolder() { SetAppPathForTesting(""); }
