#pragma once
// What a form keeps of its members on every backend: the controls and timers it owns and
// deletes with itself, its controls in the order they were made, and its buttons, in Tab order.
#include <vector>

class TObject;
class TControl;
class TBitBtn;

class FormMembers {
public:
    void adopt(TObject* object) { owned_.push_back(object); }
    void release(TObject* object);
    // Deletes the owned objects, the last made first; what they release meanwhile is ignored.
    void destroyOwned();
    bool destroying() const { return destroying_; }

    void addControl(TControl* control) { controls_.push_back(control); }
    void removeControl(TControl* control);
    const std::vector<TControl*>& controls() const { return controls_; }

    void addButton(TBitBtn* button) { buttons_.push_back(button); }
    void removeButton(TBitBtn* button);
    const std::vector<TBitBtn*>& buttons() const { return buttons_; }
    // Buttons in Tab order; those given no order keep the order they were made in, after the rest.
    std::vector<TBitBtn*> buttonsInTabOrder() const;
    TBitBtn* firstTabStop() const;

private:
    std::vector<TObject*> owned_;
    std::vector<TControl*> controls_;
    std::vector<TBitBtn*> buttons_;
    bool destroying_ = false;
};
