#include "TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "EndProgram.h"
#include "ProgramInfo.h"
#include "Random.h"

std::string BuildFolder() { return YORBS_BUILD_DIR; }

// Paths here are bytes, which Qt would take for UTF-8 text: the standard library keeps them as they are.
TempProgramFolder::TempProgramFolder(const std::string& name)
    : path_(QFile::encodeName(dir_.path()).toStdString() + (name.empty() ? "" : "/" + name))
{
    // The outer folder already exists, because dir_ is declared, and so built, before path_; only
    // a named inner one is still to be made.
    if (!name.empty())
        std::filesystem::create_directory(path_);
    SetAppPathForTesting(path_);
}

TempProgramFolder::~TempProgramFolder()
{
    SetAppPathForTesting("");
    // Qt cannot name every folder, so it could not remove this one.
    std::error_code ignored;
    // The overload with an error code reports a failed removal there instead of throwing out of
    // the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string TempProgramFolder::file(const std::string& relative) const { return path_ + "/" + relative; }

void TempProgramFolder::copyAssets(bool graphics, bool sounds)
{
    namespace fs = std::filesystem;
    // A folder not asked for becomes an empty name, which the loop skips: copyAssets(true, false)
    // copies Graphics alone.
    for (const char* assets : {graphics ? "Graphics" : "", sounds ? "Sounds" : ""})
        if (*assets)
            fs::copy(fs::path(BuildFolder()) / assets, fs::path(path_) / assets, fs::copy_options::recursive);
}

MessageRecorder::MessageRecorder()
{
    SetMsgBoxHandler([this](const MsgBoxCall& call) {
        calls_.push_back(call);
        if (onMessage)
            onMessage(call);
    });
}

MessageRecorder::~MessageRecorder() { SetMsgBoxHandler(nullptr); }

std::vector<std::string> MessageRecorder::texts() const
{
    std::vector<std::string> t;
    for (const auto& c : calls_)
        t.push_back(c.text);
    return t;
}

InputRecorder::InputRecorder(std::deque<std::string> a) : answers(std::move(a))
{
    SetInputBoxHandler([this](const std::string& prompt, const std::string& title) {
        prompts.emplace_back(prompt, title);
        if (whileOpen)
            whileOpen();
        // Looked at after whileOpen, which can therefore still add the answer for this very box.
        // With none left, the box gets an empty text.
        if (answers.empty())
            return std::string();
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    });
}

InputRecorder::~InputRecorder() { SetInputBoxHandler(nullptr); }

ScriptedRandom::ScriptedRandom(std::deque<float> draws) : draws_(std::move(draws))
{
    SetRandomSource([this] {
        // Counted before the script is looked at, so draws from the fallback count too: after a
        // script of two, the next is draw 3.
        ++taken_;
        if (draws_.empty()) {
            if (fallback)
                return fallback();
            ADD_FAILURE() << "the random script ran dry at draw " << taken_;
            return 0.5f;
        }
        const float r = draws_.front();
        draws_.pop_front();
        return r;
    });
}

ScriptedRandom::~ScriptedRandom() { SetRandomSource(nullptr); }

void ScriptedRandom::push(std::initializer_list<float> draws)
{
    draws_.insert(draws_.end(), draws.begin(), draws.end());
}

bool SpinUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds succeeds whatever the
    // bound.
    while (!condition()) {
        if (timer.elapsed() > bound.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

UrlRecorder::UrlRecorder(QStringList schemes) : schemes_(std::move(schemes))
{
    for (const QString& scheme : schemes_)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

UrlRecorder::~UrlRecorder()
{
    for (const QString& scheme : schemes_)
        QDesktopServices::unsetUrlHandler(scheme);
}

void UrlRecorder::open(const QUrl& url) { urls.push_back(url.toString().toStdString()); }

WhenModal::WhenModal(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> act, bool everyTime)
    : timer_(std::make_unique<QTimer>())
{
    timer_->setInterval(5);
    QObject::connect(timer_.get(), &QTimer::timeout,
                     [this, everyTime, match = std::move(match), act = std::move(act)] {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (!modal || !match(modal))
                             return;
                         // Stopped before act runs: if act turns the event loop itself, another
                         // tick could call it again on the same window.
                         if (!everyTime)
                             timer_->stop();
                         ++count_;
                         act(modal);
                     });
    timer_->start();
}

WhenModal::~WhenModal() = default;

namespace {
int endGuard = 0;
} // namespace

void GuardTheProgramEnd()
{
    // The oldest cleanup runs last, after the program's own.
    endGuard = AtProgramEnd([] {
        // _Exit runs no further handlers and need not flush streams, so all output is flushed
        // first.
        std::fprintf(stderr, "The program ended inside a test\n");
        std::fflush(nullptr);
        std::_Exit(1);
    });
}

void ExpectProgramEnd() { RemoveAtProgramEnd(endGuard); }

bool TextFitsLabel(const QLabel& label)
{
    const QRect room = label.contentsRect();
    int flags = static_cast<int>(label.alignment());
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    // The text wraps at the room's width, but a single long word cannot: one 120 wide in a room of
    // 100 gives a wider rectangle, and the answer is false.
    const QRect used = QFontMetrics(label.font()).boundingRect(room, flags, label.text());
    return used.width() <= room.width() && used.height() <= room.height();
}
