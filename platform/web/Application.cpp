// The application in the browser: start-up, the loop the page turns, and the page's events.
#include <functional>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/web/FormImpl.h"
#include "platform/web/Loop.h"
#include "platform/web/Page.h"
#include "platform/web/PlayerFiles.h"
#include "platform/web/Storage.h"
#include "platform/web/WebBackend.h"

Backend& ProgramBackend() {
    static WebBackend backend;
    return backend;
}

void WebBackend::Initialize() {
    Storage::Install();
    PlayerFiles::Place();
}

// A store the browser refuses (a private window, a full quota) still lets the piece play.
void WebBackend::MainFormShown(TForm&, const std::string&) {
    Storage::ReportProblem();
    PlayerFiles::ReportProblems();
}

// The program's own loop, sleeping between turns (a box's loop is the same, nested).
int WebBackend::RunLoop() {
    Loop::RunUntil([] { return !Application || Application->Terminated(); });
    Screen::PresentChanged();
    return 0;
}

// The page turns the loop: this returns at once, and the end comes back to ended().
void WebBackend::DriveLoop(std::function<bool()> done, std::function<void()> ended) {
    Loop::Drive(std::move(done), [ended = std::move(ended)] {
        Screen::PresentChanged();
        if (ended) ended();
    });
}

// The loop sees the application terminated at its next turn.
void WebBackend::EndLoop() {}

std::string WebBackend::ExecutablePath() { return WebFiles::Executable; }

// What the page queued while no box is open: a press, the close box, the page's tools.
void DispatchPageEvent(const PageEvent& event) {
    switch (event.Kind) {
    case PageClick:
        for (TForm* form : AllForms())
            for (TBitBtn* button : form->Members().buttons())
                if (button->Impl()->handle == event.A) {
                    if (form->Visible()) button->Click();
                    return;
                }
        return;
    case PageClose:
        if (Application && Application->MainForm()) Application->MainForm()->CloseRequested();
        return;
    default:
        Storage::Dispatch(event);
        return;
    }
}
