// What each box shows and how its buttons answer: the same for every backend. A backend
// gives the real presenter, which runs a box in its own loop (Backend.h).
#include "platform/Dialogs.h"

#include "platform/Backend.h"
#include "platform/Forms.h"
#include "platform/Presents.h"
#include "platform/Subtitles.h"

namespace {

// SUBTITLED marks the box texts the piece shows, for the subtitles' template (lang/make-pot.py).
#define SUBTITLED(text) text
const char* const YesCaption = SUBTITLED("はい(&Y)");
const char* const NoCaption = SUBTITLED("いいえ(&N)");
const char* const OkCaption = SUBTITLED("OK");
const char* const CancelCaption = "キャンセル";  // no box of the piece offers it
const char* const ConfirmationCaption = SUBTITLED("確認");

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

DialogPresenter* currentPresenter = nullptr;
int openBoxes = 0;

// The piece's own texts get their subtitles; an error box's text is the program's own
// message, already in the player's language.
TModalResult present(BoxRequest box) {
    if (Subtitles::On()) {
        if (box.Kind != BoxKind::Error) box.TextSubtitle = Subtitles::Of(box.Text);
        box.CaptionSubtitle = Subtitles::Of(box.Caption);
        for (const std::string& caption : box.Buttons) box.ButtonSubtitles.push_back(Subtitles::OfButton(caption));
    }
    Backend& backend = TheBackend();
    struct Open {
        Open() { ++openBoxes; }
        ~Open() { --openBoxes; }
    } open;
    // A box runs its own event loop: what a tick drew before it opened is on screen first, and
    // while it is open the windows behind it present at once again.
    Presents::LoopScope loop;
    return (currentPresenter ? *currentPresenter : backend.Boxes()).Present(box);
}

}  // namespace

TModalResult ResultOfCaption(const std::string& caption) {
    if (caption == YesCaption) return mrYes;
    if (caption == NoCaption) return mrNo;
    if (caption == CancelCaption) return mrCancel;
    return mrOk;
}

TModalResult EscapeResult(const std::vector<std::string>& captions) {
    TModalResult result = mrCancel;
    bool seenNo = false;
    for (const std::string& c : captions) {
        if (c == CancelCaption) return mrCancel;
        if (c == NoCaption) seenNo = true;
        if (c == OkCaption && !seenNo) result = mrOk;
    }
    return seenNo ? mrNo : result;
}

void SetDialogPresenter(DialogPresenter* p) { currentPresenter = p; }

bool BoxOpen() { return openBoxes > 0; }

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
