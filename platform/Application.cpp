// The application's portable part: its forms, title and executable's path, and the guard
// every event runs in (an exception a handler lets escape is shown in the error box, and the
// program goes on).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Backend.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Messages.h"

namespace {
std::string& exeNameOverride() {
    static std::string path;
    return path;
}
}  // namespace

void SetExeNameOverride(const std::string& exePath) { exeNameOverride() = exePath; }

std::string RunningExecutable() {
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical("/proc/self/exe", ec);
    return ec ? std::string() : real.string();
}

TApplication* Application = new TApplication();

TApplication::TApplication() = default;

TApplication::~TApplication() {
    // Forms go in reverse order of creation, the main form last.
    while (!forms_.empty()) forms_.pop_back();
    mainForm_ = nullptr;
}

void TApplication::SetTitle(const std::string& title) {
    // Only the title: the desktop backend does not make it Qt's display name, which Qt would
    // append to every window's caption.
    title_ = title;
}

void TApplication::Initialize() { TheBackend().Initialize(); }

std::string TApplication::ExeName() const {
    if (!exeNameOverride().empty()) return exeNameOverride();
    return TheBackend().ExecutablePath();
}

int TApplication::Run() {
    if (mainForm_ && !terminated_) {
        mainForm_->Show();
        TheBackend().MainFormShown(*mainForm_, title_);
    }
    const int code = terminated_ ? 0 : TheBackend().RunLoop();
    if (mainForm_) TheBackend().HideForm(*mainForm_, caHide);
    return code;
}

void Backend::DriveLoop(std::function<bool()> done, std::function<void()> ended) {
    if (!done()) RunLoop();
    if (ended) ended();
}

void TApplication::RunDriven(std::function<void()> ended) {
    if (mainForm_ && !terminated_) {
        mainForm_->Show();
        TheBackend().MainFormShown(*mainForm_, title_);
    }
    TheBackend().DriveLoop([this] { return terminated_; }, std::move(ended));
}

void TApplication::Terminate() {
    terminated_ = true;
    // Leaves the loop at its next turn; the handler that asked runs on to its end first.
    TheBackend().EndLoop();
}

void TApplication::HandleException(const std::exception& e) { ShowErrorBox(e.what()); }

void TApplication::Guard(const std::function<void()>& handler) {
    try {
        handler();
        return;
    } catch (const std::exception& e) {  // Exception and every other standard one
        try {
            HandleException(e);
        } catch (...) {
            std::fprintf(stderr, "poroneka: %s\n", e.what());
        }
    } catch (...) {
        const std::string text = Tr("Application", "An unknown error occurred.");
        try {
            ShowErrorBox(text);
        } catch (...) {
            std::fprintf(stderr, "poroneka: %s\n", text.c_str());
        }
    }
}

void RunGuarded(const std::function<void()>& handler) {
    if (Application) {
        Application->Guard(handler);
    } else {
        TApplication standIn;
        standIn.Guard(handler);
    }
}

void TApplication::adoptForm(TForm* form) {
    forms_.emplace_back(form);
    if (!mainForm_) mainForm_ = form;
    Guard([form] {
        if (form->OnCreate) form->OnCreate(form);
    });
}
