#include "Shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace {
// What the shell answers: above 32 for success, SE_ERR_NOASSOC when nothing handles the target.
constexpr int32_t Started = 33;
constexpr int32_t NoAssociation = 31;
} // namespace

int32_t ShellExecuteA(uintptr_t, const std::string& operation, const std::string& file, const char*, const char*,
                      int32_t)
{
    if (!operation.empty() && operation != "open")
        return NoAssociation;
    const QUrl target(QString::fromStdString(file));
    if (!target.isValid() || target.isEmpty())
        return NoAssociation;
    return QDesktopServices::openUrl(target) ? Started : NoAssociation;
}
