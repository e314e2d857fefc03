// The application's portable part: the guard every event runs in (an exception a handler
// lets escape is shown in the error box, and the program goes on) and the making of forms.
#include <cstdio>
#include <exception>

#include "platform/Backend.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Messages.h"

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
