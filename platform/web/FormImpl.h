#pragma once
// The web side of a form and of its controls: the page's window and the elements in it.
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Forms.h"

class ControlImpl {
public:
    int handle = 0;           // the page's name for the element
    TImage* image = nullptr;  // set for a picture control
    bool pending = false;     // the bitmap changed since it was last presented
    TRect dirty{};            // what changed (whole bitmap when wholeDirty)
    bool wholeDirty = false;
    std::string caption;      // a button's
};

class FormImpl {
public:
    explicit FormImpl(TForm* owner) : owner_(owner) {}

    void adopt(TObject* object) { owned_.push_back(object); }
    void release(TObject* object);
    void destroyOwned();

    void addButton(TBitBtn* button) { buttons_.push_back(button); }
    void removeButton(TBitBtn* button);
    void updateTabOrder();
    TBitBtn* firstTabStop() const;
    TBitBtn* buttonOf(int handle) const;

    void addImage(TImage* image) { images_.push_back(image); }
    void removeImage(TImage* image);
    const std::vector<TImage*>& images() const { return images_; }

    TForm* owner() const { return owner_; }

    std::string caption;
    int clientWidth = 0, clientHeight = 0;
    bool visible = false;
    bool closing = false;

private:
    TForm* owner_;
    std::vector<TObject*> owned_;
    std::vector<TBitBtn*> buttons_;
    std::vector<TImage*> images_;
    bool destroying_ = false;
};

// Every form made, for the events the page queues.
std::vector<TForm*>& AllForms();
