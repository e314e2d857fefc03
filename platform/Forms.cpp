// The form, the same on every backend: its settings, what a close does, showing it with its
// first tab stop focused. The backend shows it in a window of its own.
#include "platform/Forms.h"

#include <algorithm>

#include "platform/Backend.h"
#include "platform/Presents.h"
#include "platform/Subtitles.h"
#include "platform/WindowChoice.h"

TForm::TForm() : impl_(TheBackend().CreateForm(*this)) {
    TheBackend().SetFrame(*this, position_, borderStyle_, borderIcons_);
    ApplyFont();
}

TForm::~TForm() {
    Presents::forget(this);
    members_.destroyOwned();
    TheBackend().DestroyForm(impl_);
}

void TForm::SetDesignBounds(int left, int top) {
    designLeft_ = left;
    designTop_ = top;
    // Only a form that stands where it was designed moves there; the others are placed as they show.
    if (position_ == poDesigned) TheBackend().SetDesignBounds(*this, left, top);
}

void TForm::SetClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    TheBackend().SetClientSize(*this, width, height);
}

void TForm::SetPosition(TPosition position) {
    position_ = position;
    TheBackend().SetFrame(*this, position_, borderStyle_, borderIcons_);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    TheBackend().SetFrame(*this, position_, borderStyle_, borderIcons_);
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    TheBackend().SetFrame(*this, position_, borderStyle_, borderIcons_);
}

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    TheBackend().SetCaption(*this, caption, Subtitles::Of(caption));
}

void TForm::ApplyFont() { TheBackend().SetFont(*this, Font); }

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
    // A form that is not the main form hides (caHide, caFree) or is minimised.
    TheBackend().HideForm(*this, action);
}

namespace {
bool sessionEnding = false;
}

void SetSessionEnding(bool ending) { sessionEnding = ending; }

bool TForm::CloseRequested() {
    if (sessionEnding) {
        if (Application) Application->Terminate();
        return true;
    }
    if (!BoxOpen()) Close();
    return false;
}

void TForm::Update() {
    // Inside a tick the frame reaches the screen when the tick's handler returns, before
    // anything else runs: a fill and the text drawn on it straight after are shown together.
    if (!Presents::gather(this)) TheBackend().PresentForm(*this);
}

void TForm::TabOrderChanged() { TheBackend().SetTabOrder(*this, members_.buttonsInTabOrder()); }

void TForm::Show() {
    TabOrderChanged();
    TheBackend().ShowForm(*this);
    // Where none of its buttons holds the form's focus, the first tab stop takes it.
    const std::vector<TBitBtn*>& buttons = members_.buttons();
    if (std::none_of(buttons.begin(), buttons.end(), [](const TBitBtn* b) { return b->Focused(); }))
        if (TBitBtn* first = members_.firstTabStop()) first->SetFocus();
}

TForm::FrameLook TForm::Look() const {
    FrameLook look;
    look.frame = borderStyle_ != bsNone;
    look.closeBox = look.frame && (borderIcons_ & biSystemMenu);
    look.minimize = look.closeBox && borderStyle_ != bsDialog && (borderIcons_ & biMinimize);
    look.maximize = look.closeBox && borderStyle_ != bsDialog && (borderIcons_ & biMaximize);
    return look;
}

bool TForm::StartsInFullScreen() const {
    return CurrentWindowChoice().fullScreen && Application && Application->MainForm() == this;
}

bool TForm::Visible() const { return TheBackend().FormVisible(*this); }
