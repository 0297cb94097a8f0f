#pragma once
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Dialogs.h"
#include "Form.h"

class QLabel;
class QWidget;

// The build folder, which holds the generated Graphics and Sounds beside the game.
std::string BuildFolder();

// A fresh folder that the program takes as its own while the object lives. Given a name,
// the program's folder is made under that name, its bytes as they stand, inside a fresh one.
class TempProgramFolder {
public:
    explicit TempProgramFolder(const std::string& name = "");
    ~TempProgramFolder();
    std::string path() const { return path_; }
    // Copies the generated Graphics and Sounds folders in.
    void copyAssets(bool graphics = true, bool sounds = true);
    std::string file(const std::string& relative) const;

private:
    QTemporaryDir dir_;
    std::string path_;
};

// Answers every message box for the player and keeps what it was shown.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    const std::vector<MsgBoxCall>& calls() const { return calls_; }
    std::vector<std::string> texts() const;
    // Runs while a message is "open", for tests that look at the world then.
    std::function<void(const MsgBoxCall&)> onMessage;

private:
    std::vector<MsgBoxCall> calls_;
};

// Answers the input box with the given texts, in order; records the prompts.
class InputRecorder {
public:
    explicit InputRecorder(std::deque<std::string> answers = {});
    ~InputRecorder();
    std::deque<std::string> answers;
    std::vector<std::pair<std::string, std::string>> prompts; // prompt, title
    std::function<void()> whileOpen;
};

// Takes over the random draws with a script; counts the draws and fails the
// test when it runs dry (it then answers 0.5).
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::deque<float> draws = {});
    ~ScriptedRandom();
    void push(std::initializer_list<float> draws);
    int drawsTaken() const { return taken_; }
    size_t remaining() const { return draws_.size(); }
    // When set, answers once the script is used up instead of failing.
    std::function<float()> fallback;

private:
    std::deque<float> draws_;
    int taken_ = 0;
};

// Runs the event loop until the condition holds or the bound passes; answers the condition.
bool SpinUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound = std::chrono::seconds(10));

// Takes the URLs that the desktop would open for the given schemes while it lives.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    explicit UrlRecorder(QStringList schemes = {"mailto", "http", "https"});
    ~UrlRecorder() override;
    std::vector<std::string> urls;

public slots:
    void open(const QUrl& url);

private:
    QStringList schemes_;
};

// When a modal window for which `match` holds is open, runs `act` on it from the event loop,
// once or (everyTime) at each showing; looks every few milliseconds while the object lives.
// `act` must close the window.
class WhenModal {
public:
    WhenModal(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> act, bool everyTime = false);
    ~WhenModal();
    bool done() const { return count_ > 0; }
    int count() const { return count_; }

private:
    std::unique_ptr<QTimer> timer_;
    int count_ = 0;
};

// A test program ends by running out of tests: the program's end inside a test fails the test program
// (status 1, whatever status the real end gives), unless the test said it expects that end.
void GuardTheProgramEnd();
void ExpectProgramEnd();

// Whether the label's text, laid out in its font and with its wrapping, fits inside the label.
bool TextFitsLabel(const QLabel& label);

// Closes the window from its title bar while it is shown, waits until it is destroyed, and shows it again,
// hiding it at once; answers whether the second showing was of a window built anew.
template <class W>
bool ShownAgainAfterTitleBarClose(FormRef<W>& form)
{
    QPointer<W> first = &form.get();
    QTimer::singleShot(0, [&] { form->close(); });
    form->ShowModal();
    if (!SpinUntil([&] { return !form.isBuilt(); }))
        return false;
    QTimer::singleShot(0, [&] { form->hide(); });
    form->ShowModal();
    return first.isNull();
}
