#include "platform/FormMembers.h"

#include <algorithm>
#include <climits>

#include "platform/Controls.h"

void FormMembers::release(TObject* object) {
    if (destroying_) return;
    owned_.erase(std::remove(owned_.begin(), owned_.end(), object), owned_.end());
}

void FormMembers::destroyOwned() {
    destroying_ = true;
    std::vector<TObject*> owned;
    owned.swap(owned_);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) delete *it;
    controls_.clear();
    buttons_.clear();
}

void FormMembers::removeControl(TControl* control) {
    if (destroying_) return;
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void FormMembers::removeButton(TBitBtn* button) {
    if (destroying_) return;
    buttons_.erase(std::remove(buttons_.begin(), buttons_.end(), button), buttons_.end());
}

std::vector<TBitBtn*> FormMembers::buttonsInTabOrder() const {
    std::vector<TBitBtn*> ordered = buttons_;
    std::stable_sort(ordered.begin(), ordered.end(), [](TBitBtn* a, TBitBtn* b) {
        const int ka = a->TabOrder() < 0 ? INT_MAX : a->TabOrder();
        const int kb = b->TabOrder() < 0 ? INT_MAX : b->TabOrder();
        return ka < kb;
    });
    return ordered;
}

TBitBtn* FormMembers::firstTabStop() const {
    const std::vector<TBitBtn*> ordered = buttonsInTabOrder();
    return ordered.empty() ? nullptr : ordered.front();
}
