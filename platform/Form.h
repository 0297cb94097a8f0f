#pragma once
#include <QDialog>
#include <QPointer>
#include <functional>

class QPushButton;

// How a window shows on the desktop's taskbar. An owned dialog is what most
// desktops group under its owner's entry.
enum class TaskbarEntry { OwnedDialog, Own, None };

// A window of the forms runtime: fixed size, no minimise or maximise, built at
// its first use. Its own buttons hide it; closing it from the title bar
// destroys it, so that its next use builds it anew and runs Load again.
// Enter and Escape press only the buttons named as default and cancel.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Lays the window's client area out at a fixed size in pixels.
    void setClientSize(int width, int height);
    // Own: a plain top-level window, which no desktop takes for a dialog of the program.
    // None: an owned dialog that also asks the desktop to leave it off the taskbar.
    void setTaskbarEntry(TaskbarEntry entry);
    // Enter presses this button unless another button has the focus; nullptr: none.
    void setDefaultButton(QPushButton* button);
    // Escape presses this button; nullptr: Escape does nothing.
    void setCancelButton(QPushButton* button);
    // Shows the window modally; returns when it is hidden or closed.
    void ShowModal();
    // Whether the last showing ended through the title bar.
    bool closedFromTitleBar() const { return closedFromTitleBar_; }
    // Closed from the title bar and waiting to be destroyed: never shown again.
    bool isDoomed() const { return doomed_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* defaultButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    TaskbarEntry taskbarEntry_ = TaskbarEntry::OwnedDialog;
    bool closedFromTitleBar_ = false;
    bool doomed_ = false;
};

// The one instance of a window, reached by its name: built, with its Load
// handler, at first use; built anew after a title-bar close destroyed it.
template <class W>
class FormRef {
public:
    using Factory = std::function<W*()>;
    explicit FormRef(Factory factory = [] { return new W(); }) : factory_(std::move(factory)) {}
    ~FormRef() { delete window_.data(); }
    FormRef(const FormRef&) = delete;
    FormRef& operator=(const FormRef&) = delete;

    W& get()
    {
        // A window closed from the title bar is destroyed later; its next use builds a new one at once.
        if (!window_ || window_->isDoomed())
            window_ = factory_();
        return *window_;
    }
    W* operator->() { return &get(); }
    bool isBuilt() const { return !window_.isNull() && !window_->isDoomed(); }
    W* existing() const { return isBuilt() ? window_.data() : nullptr; }

private:
    Factory factory_;
    QPointer<W> window_;
};
