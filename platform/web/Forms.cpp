// The form: the page's one framed window, whose close box goes through Close().
#include <algorithm>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/web/FormImpl.h"
#include "platform/web/Page.h"
#include "platform/web/WebBackend.h"

std::vector<TForm*>& AllForms() {
    static std::vector<TForm*> forms;
    return forms;
}

FormImpl* WebBackend::CreateForm(TForm& form) {
    AllForms().push_back(&form);
    return new FormImpl;
}

void WebBackend::DestroyForm(FormImpl* impl) {
    auto& forms = AllForms();
    forms.erase(std::remove_if(forms.begin(), forms.end(), [impl](TForm* f) { return f->Impl() == impl; }), forms.end());
    delete impl;
}

// The page centres its window and has no place of its own for it.
void WebBackend::SetDesignBounds(TForm&, int, int) {}

void WebBackend::SetClientSize(TForm&, int width, int height) { pn_form_client(width, height); }

// The window is always centred in the page, fixed in size, with its close box only.
void WebBackend::SetFrame(TForm&, TPosition, TFormBorderStyle, TBorderIcons) {}

void WebBackend::SetCaption(TForm&, const std::string& caption, const std::string& subtitle) {
    pn_form_caption(caption.c_str(), subtitle.c_str());
}

// The buttons' face and size are the page's style sheet's: the face asked for, then the one
// the page ships, 12 pixels high.
void WebBackend::SetFont(TForm&, const TFont&) {}

// The page's Tab order is the elements' order, so the buttons are put in it.
void WebBackend::SetTabOrder(TForm&, const std::vector<TBitBtn*>& ordered) {
    std::vector<int> handles;
    for (TBitBtn* b : ordered) handles.push_back(b->Impl()->handle);
    pn_button_order(handles.data(), int(handles.size()));
}

void WebBackend::HideForm(TForm& form, TCloseAction) {
    form.Impl()->visible = false;
    pn_form_show(0);
}

// Nothing reaches the screen before the program sleeps, and the loop presents every changed
// picture just before it does: a tick's fill and the text drawn on it show together.
void WebBackend::PresentForm(TForm&) {}

void WebBackend::ShowForm(TForm& form) {
    form.Impl()->visible = true;
    pn_form_show(1);
}

bool WebBackend::FormVisible(const TForm& form) { return form.Impl()->visible; }
