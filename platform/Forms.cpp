// The form's portable part: what a close does, whatever shows the form.
#include "platform/Forms.h"

#include "platform/Backend.h"

void TForm::Close() {
    // A close asked for while one is under way (or after the end) changes nothing.
    if (closing_ || (Application && Application->Terminated())) return;
    closing_ = true;
    const bool isMain = !Application || Application->MainForm() == this || Application->MainForm() == nullptr;
    TCloseAction action = isMain ? caFree : caHide;
    RunGuarded([&] {
        if (OnClose) OnClose(this, action);
    });
    closing_ = false;
    if (action == caNone) return;
    if (isMain) {
        if (Application) Application->Terminate();
        return;
    }
    Hide(action);
}
