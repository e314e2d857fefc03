#include "platform/qt/Presents.h"

#include <algorithm>
#include <vector>

#include "platform/qt/FormImpl.h"

namespace {
// Innermost last: true for a tick's scope, false for a box's loop.
std::vector<bool>& scopes() {
    static std::vector<bool> stack;
    return stack;
}

std::vector<FormImpl*>& gathered() {
    static std::vector<FormImpl*> forms;
    return forms;
}

void presentGathered() {
    // A present paints; painting never runs a handler, so the list does not change under us.
    std::vector<FormImpl*> forms;
    forms.swap(gathered());
    for (FormImpl* form : forms) form->repaintPending();
}
}  // namespace

namespace Presents {

TickScope::TickScope(FormImpl* form) {
    scopes().push_back(true);
    if (form) request(form);
}

TickScope::~TickScope() {
    scopes().pop_back();
    presentGathered();
}

LoopScope::LoopScope() {
    presentGathered();
    scopes().push_back(false);
}

LoopScope::~LoopScope() { scopes().pop_back(); }

bool gathering() { return !scopes().empty() && scopes().back(); }

void request(FormImpl* form) {
    std::vector<FormImpl*>& forms = gathered();
    if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
}

void forget(FormImpl* form) {
    std::vector<FormImpl*>& forms = gathered();
    forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
}

}  // namespace Presents
