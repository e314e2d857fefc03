// The page's boxes: the presenter, a <dialog> opened with
// showModal() while the program's loop turns on inside it.
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/BoxLayout.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/web/Loop.h"
#include "platform/web/Page.h"
#include "platform/web/WebBackend.h"

namespace {

int kindCode(BoxKind kind) {
    switch (kind) {
    case BoxKind::Message: return PageMessageBox;
    case BoxKind::Confirmation: return PageConfirmationBox;
    case BoxKind::Error: return PageErrorBox;
    }
    return PageMessageBox;
}

class PageDialogPresenter : public DialogPresenter {
public:
    TModalResult Present(const BoxRequest& box) override {
        // The page gives each button's result back: its caption's, Esc's, or the close box's
        // mrCancel. Captions go as "caption\tresult" lines; the first is focused.
        std::string buttons;
        for (size_t i = 0; i < box.Buttons.size(); ++i) {
            const std::string& caption = box.Buttons[i];
            if (!buttons.empty()) buttons += '\n';
            buttons += caption + '\t' + std::to_string(ResultOfCaption(caption)) + '\t' +
                       (i < box.ButtonSubtitles.size() ? box.ButtonSubtitles[i] : std::string());
        }
        buttons += "\n\t" + std::to_string(EscapeResult(box.Buttons));  // Esc
        // Then the access keys in the order a press tries them, as "\t\tkey\tbutton" lines.
        for (const BoxKey& key : BoxKeys(box.Buttons, box.ButtonSubtitles))
            buttons += "\n\t\t" + key.key + '\t' + std::to_string(key.button);
        const int id = pn_box_open(kindCode(box.Kind), box.Caption.c_str(), box.Text.c_str(), buttons.c_str(), 0,
                                   box.CaptionSubtitle.c_str(), box.TextSubtitle.c_str());
        bool answered = false;
        TModalResult result = mrCancel;
        Loop::RunUntil([&] { return answered; },
                       [&](const PageEvent& event) {
                           if (event.Kind == PageAnswer && event.A == id) {
                               answered = true;
                               result = event.B;
                           }
                           // The window is out of reach behind the box: its close box asks as
                           // ever, and the request is dropped (TForm::CloseRequested); a press on
                           // it is dropped too. The page's tools wait.
                           if (event.Kind == PageClose && Application && Application->MainForm())
                               Application->MainForm()->CloseRequested();
                           return event.Kind == PageAnswer || event.Kind == PageClick || event.Kind == PageClose;
                       });
        pn_box_close(id);
        return result;
    }
};

}  // namespace

DialogPresenter& WebBackend::Boxes() {
    static PageDialogPresenter presenter;
    return presenter;
}
