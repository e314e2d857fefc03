// The form: the page's one framed window, whose close box goes through Close().
#include <algorithm>
#include <climits>

#include "platform/Subtitles.h"
#include "platform/Backend.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/web/FormImpl.h"
#include "platform/web/Loop.h"
#include "platform/web/Page.h"

std::vector<TForm*>& AllForms() {
    static std::vector<TForm*> forms;
    return forms;
}

void FormImpl::destroyOwned() {
    FormMembers::destroyOwned();
    images_.clear();
}

void FormImpl::removeImage(TImage* image) {
    if (destroying()) return;
    images_.erase(std::remove(images_.begin(), images_.end(), image), images_.end());
}

// The page's Tab order is the elements' order, so the buttons are put in it.
void FormImpl::updateTabOrder() {
    std::vector<int> handles;
    for (TBitBtn* b : buttonsInTabOrder()) handles.push_back(b->Impl()->handle);
    pn_button_order(handles.data(), int(handles.size()));
}

TBitBtn* FormImpl::buttonOf(int handle) const {
    for (TBitBtn* b : buttons())
        if (b->Impl()->handle == handle) return b;
    return nullptr;
}

TForm::TForm() : impl_(std::make_unique<FormImpl>(this)) { AllForms().push_back(this); }

TForm::~TForm() {
    impl_->destroyOwned();
    auto& forms = AllForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
}

// The page centres its window and has no place of its own for it.
void TForm::SetDesignBounds(int, int) {}

void TForm::SetClientSize(int width, int height) {
    impl_->clientWidth = width;
    impl_->clientHeight = height;
    pn_form_client(width, height);
}

int TForm::ClientWidth() const { return impl_->clientWidth; }
int TForm::ClientHeight() const { return impl_->clientHeight; }

// The window is always centred in the page, fixed in size, with its close box only.
void TForm::SetPosition(TPosition) {}
void TForm::SetBorderStyle(TFormBorderStyle) {}
void TForm::SetBorderIcons(TBorderIcons) {}

void TForm::SetCaption(const std::string& caption) {
    impl_->caption = caption;
    pn_form_caption(caption.c_str(), Subtitles::Of(caption).c_str());
}

std::string TForm::Caption() const { return impl_->caption; }

// The buttons' face and size are the page's style sheet's: the face asked for, then the one
// the page ships, 12 pixels high.
void TForm::ApplyFont() {}

void TForm::Hide(TCloseAction) {
    impl_->visible = false;
    pn_form_show(0);
}

// Nothing reaches the screen before the program sleeps, and the loop presents every changed
// picture just before it does: a tick's fill and the text drawn on it show together.
void TForm::Update() {}

void TForm::Show() {
    impl_->updateTabOrder();
    impl_->visible = true;
    pn_form_show(1);
    if (TBitBtn* first = impl_->firstTabStop()) first->SetFocus();
}

bool TForm::Visible() const { return impl_->visible; }
