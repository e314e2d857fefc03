#pragma once
// What a backend gives the portable boxes (Dialogs.cpp), and the answer rules its real
// presenter shares with them.
#include <string>
#include <vector>

#include "platform/Dialogs.h"

// The backend's own boxes, used while no presenter is installed.
DialogPresenter& RealDialogPresenter();
// Runs one box through `presenter`, with whatever the backend's loops need around a box.
TModalResult RunBox(const BoxRequest& box, DialogPresenter& presenter);

// The result a button with this caption gives.
TModalResult ResultOfCaption(const std::string& caption);
// What Esc answers: Cancel if offered, else No, else OK; a box of Yes alone gives mrCancel.
TModalResult EscapeResult(const std::vector<std::string>& captions);
