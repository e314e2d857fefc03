// The application object in the browser: start-up, the loop, termination and the error guard.
#include <cstdio>
#include <functional>

#include "platform/Backend.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Messages.h"
#include "platform/SysUtils.h"
#include "platform/web/FormImpl.h"
#include "platform/web/Loop.h"
#include "platform/web/Page.h"
#include "platform/web/PlayerFiles.h"
#include "platform/web/Storage.h"
#include "platform/web/WebApplication.h"

TApplication* Application = new TApplication();

void TApplication::Initialize() {
    Storage::Install();
    PlayerFiles::Place();
}

// The browser's program does not wait in Run: the page turns its loop (WebApplication.h).
namespace WebApplication {
void RunInPage(std::function<void()> ended) {
    if (Application->MainForm() && !Application->Terminated()) Application->MainForm()->Show();
    // A store the browser refuses (a private window, a full quota) still lets the piece play.
    Storage::ReportProblem();
    PlayerFiles::ReportProblems();
    Loop::Drive([] { return Application->Terminated(); }, [ended = std::move(ended)] {
        Screen::PresentChanged();
        ended();
    });
}
}  // namespace WebApplication

void TApplication::Terminate() { terminated_ = true; }

std::string ExecutablePath() { return WebFiles::Executable; }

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
