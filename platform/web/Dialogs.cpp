// Modal boxes: what each box shows, and the page's presenter, a <dialog> opened with
// showModal() while the program's loop turns on inside it.
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/web/Loop.h"
#include "platform/web/Page.h"

namespace {

const char* const YesCaption = "はい(&Y)";
const char* const NoCaption = "いいえ(&N)";
const char* const OkCaption = "OK";
const char* const CancelCaption = "キャンセル";
const char* const ConfirmationCaption = "確認";

std::string applicationTitle() { return Application ? Application->Title() : std::string(); }

// The captions of a set of buttons, left to right; a box always has at least OK.
std::vector<std::string> captionsOf(TMsgDlgButtons buttons) {
    std::vector<std::string> captions;
    if (buttons & mbYes) captions.push_back(YesCaption);
    if (buttons & mbNo) captions.push_back(NoCaption);
    if (buttons & mbOK) captions.push_back(OkCaption);
    if (buttons & mbCancel) captions.push_back(CancelCaption);
    if (captions.empty()) captions.push_back(OkCaption);
    return captions;
}

TModalResult resultOfCaption(const std::string& caption) {
    if (caption == YesCaption) return mrYes;
    if (caption == NoCaption) return mrNo;
    if (caption == CancelCaption) return mrCancel;
    return mrOk;
}

// What Esc answers: Cancel if offered, else No, else OK; a box of Yes alone gives mrCancel.
TModalResult escapeResult(const std::vector<std::string>& captions) {
    TModalResult result = mrCancel;
    bool seenNo = false;
    for (const std::string& c : captions) {
        if (c == CancelCaption) return mrCancel;
        if (c == NoCaption) seenNo = true;
        if (c == OkCaption && !seenNo) result = mrOk;
    }
    return seenNo ? mrNo : result;
}

int kindCode(BoxKind kind) {
    switch (kind) {
    case BoxKind::Message: return 0;
    case BoxKind::Confirmation: return 1;
    case BoxKind::Error: return 2;
    }
    return 0;
}

class PageDialogPresenter : public DialogPresenter {
public:
    TModalResult Present(const BoxRequest& box) override {
        // The page gives each button's result back: its caption's, Esc's, or the close box's
        // mrCancel. Captions go as "caption\tresult" lines; the first is focused.
        std::string buttons;
        for (const std::string& caption : box.Buttons) {
            if (!buttons.empty()) buttons += '\n';
            buttons += caption + '\t' + std::to_string(resultOfCaption(caption));
        }
        buttons += "\n\t" + std::to_string(escapeResult(box.Buttons));  // Esc
        const int id = pn_box_open(kindCode(box.Kind), box.Caption.c_str(), box.Text.c_str(), buttons.c_str(), 0);
        bool answered = false;
        TModalResult result = mrCancel;
        Loop::RunUntil([&] { return answered; },
                       [&](const PageEvent& event) {
                           if (event.Kind == PageAnswer && event.A == id) {
                               answered = true;
                               result = event.B;
                           }
                           return true;
                       });
        pn_box_close(id);
        return result;
    }
};

PageDialogPresenter& realPresenter() {
    static PageDialogPresenter presenter;
    return presenter;
}

DialogPresenter* currentPresenter = nullptr;

TModalResult present(const BoxRequest& box) {
    return (currentPresenter ? *currentPresenter : realPresenter()).Present(box);
}

}  // namespace

void SetDialogPresenter(DialogPresenter* p) { currentPresenter = p; }

void ShowMessage(const std::string& text) {
    present(BoxRequest{BoxKind::Message, applicationTitle(), text, {OkCaption}});
}

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int) {
    const std::vector<std::string> captions = captionsOf(buttons);
    BoxKind kind = BoxKind::Message;
    std::string caption = applicationTitle();
    if (type == mtConfirmation) {
        kind = BoxKind::Confirmation;
        caption = ConfirmationCaption;
    } else if (type == mtError) {
        kind = BoxKind::Error;
    }
    return present(BoxRequest{kind, caption, text, captions});
}

void ShowErrorBox(const std::string& text) {
    present(BoxRequest{BoxKind::Error, applicationTitle(), text, {OkCaption}});
}
