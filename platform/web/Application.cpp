// The application object in the browser: start-up, the loop, termination and the error guard.
#include <cstdio>
#include <functional>

#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Messages.h"
#include "platform/SysUtils.h"
#include "platform/web/FormImpl.h"
#include "platform/web/Loop.h"
#include "platform/web/Page.h"
#include "platform/web/Storage.h"

TApplication* Application = new TApplication();

namespace {
std::string& exeNameOverride() {
    static std::string path;
    return path;
}
}  // namespace

void SetExeNameOverride(const std::string& exePath) { exeNameOverride() = exePath; }

TApplication::TApplication() = default;

TApplication::~TApplication() {
    // Forms go in reverse order of creation, the main form last.
    while (!forms_.empty()) forms_.pop_back();
    mainForm_ = nullptr;
}

void TApplication::Initialize() { Storage::Install(); }

void TApplication::SetTitle(const std::string& title) { title_ = title; }

void TApplication::adoptForm(TForm* form) {
    forms_.emplace_back(form);
    if (!mainForm_) mainForm_ = form;
    Guard([form] {
        if (form->OnCreate) form->OnCreate(form);
    });
}

int TApplication::Run() {
    if (mainForm_ && !terminated_) mainForm_->Show();
    // A store the browser refuses (a private window, a full quota) still lets the piece play.
    Storage::ReportProblem();
    Loop::RunUntil([this] { return terminated_; });
    Screen::PresentChanged();
    return 0;
}

void TApplication::Terminate() { terminated_ = true; }

std::string TApplication::ExeName() const {
    if (!exeNameOverride().empty()) return exeNameOverride();
    return WebFiles::Executable;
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
        try {
            ShowErrorBox(Tr("Application", "An unknown error occurred."));
        } catch (...) {
            std::fprintf(stderr, "poroneka: %s\n", Tr("Application", "An unknown error occurred.").c_str());
        }
    }
}

// What the page queued while no box is open: a press, the close box, the page's tools.
void DispatchPageEvent(const PageEvent& event) {
    switch (event.Kind) {
    case PageClick:
        for (TForm* form : AllForms())
            if (TBitBtn* button = form->Impl()->buttonOf(event.A)) {
                if (form->Visible()) button->Click();
                return;
            }
        return;
    case PageClose:
        if (Application && Application->MainForm()) Application->MainForm()->Close();
        return;
    default:
        Storage::Dispatch(event);
        return;
    }
}
