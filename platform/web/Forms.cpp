// The form: the page's one framed window, whose close box goes through Close().
#include <algorithm>
#include <climits>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/web/FormImpl.h"
#include "platform/web/Loop.h"
#include "platform/web/Page.h"

std::vector<TForm*>& AllForms() {
    static std::vector<TForm*> forms;
    return forms;
}

void FormImpl::release(TObject* object) {
    if (destroying_) return;
    owned_.erase(std::remove(owned_.begin(), owned_.end(), object), owned_.end());
}

void FormImpl::destroyOwned() {
    destroying_ = true;
    std::vector<TObject*> owned;
    owned.swap(owned_);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) delete *it;
    buttons_.clear();
    images_.clear();
}

void FormImpl::removeButton(TBitBtn* button) {
    if (destroying_) return;
    buttons_.erase(std::remove(buttons_.begin(), buttons_.end(), button), buttons_.end());
}

void FormImpl::removeImage(TImage* image) {
    if (destroying_) return;
    images_.erase(std::remove(images_.begin(), images_.end(), image), images_.end());
}

// Buttons in tab order; those given no order keep the order they were made in, after the rest.
static std::vector<TBitBtn*> inTabOrder(std::vector<TBitBtn*> buttons) {
    std::stable_sort(buttons.begin(), buttons.end(), [](TBitBtn* a, TBitBtn* b) {
        const int ka = a->TabOrder() < 0 ? INT_MAX : a->TabOrder();
        const int kb = b->TabOrder() < 0 ? INT_MAX : b->TabOrder();
        return ka < kb;
    });
    return buttons;
}

// The page's Tab order is the elements' order, so the buttons are put in it.
void FormImpl::updateTabOrder() {
    std::vector<int> handles;
    for (TBitBtn* b : inTabOrder(buttons_)) handles.push_back(b->Impl()->handle);
    pn_button_order(handles.data(), int(handles.size()));
}

TBitBtn* FormImpl::firstTabStop() const {
    const std::vector<TBitBtn*> ordered = inTabOrder(buttons_);
    return ordered.empty() ? nullptr : ordered.front();
}

TBitBtn* FormImpl::buttonOf(int handle) const {
    for (TBitBtn* b : buttons_)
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
    pn_form_caption(caption.c_str());
}

std::string TForm::Caption() const { return impl_->caption; }

// The buttons' face and size are the page's style sheet's: the face asked for, then the one
// the page ships, 12 pixels high.
void TForm::ApplyFont() {}

void TForm::Close() {
    FormImpl& impl = *impl_;
    // A close asked for while one is under way (or after the end) changes nothing.
    if (impl.closing || (Application && Application->Terminated())) return;
    impl.closing = true;
    const bool isMain = !Application || Application->MainForm() == this || Application->MainForm() == nullptr;
    TCloseAction action = isMain ? caFree : caHide;
    Loop::Guarded([&] {
        if (OnClose) OnClose(this, action);
    });
    impl.closing = false;
    if (action == caNone) return;
    if (isMain) {
        if (Application) Application->Terminate();
        return;
    }
    impl.visible = false;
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
