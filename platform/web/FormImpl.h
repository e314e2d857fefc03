#pragma once
// The web side of a form and of its controls: the page's window and the elements in it.
#include <vector>

#include "platform/Controls.h"
#include "platform/Forms.h"

class ControlImpl {
public:
    int handle = 0;           // the page's name for the element
    TImage* image = nullptr;  // set for a picture control
};

class FormImpl {
public:
    bool visible = false;
};

// Every form made, for the events the page queues.
std::vector<TForm*>& AllForms();
