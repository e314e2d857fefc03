#pragma once
// What the portable part of the layer and each backend give each other (never the game code).
#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

// Runs an event handler inside the application's guard, also when no application exists.
void RunGuarded(const std::function<void()>& handler);
// The real path of the running executable, links resolved (what ExeName gives without a
// test's override).
std::string ExecutablePath();

// Boxes: the backend gives the real presenter and the way a box's own loop runs
// (Dialogs.cpp); the answer rules are shared.

// The backend's own boxes, used while no presenter is installed.
DialogPresenter& RealDialogPresenter();
// Runs one box through `presenter`, with whatever the backend's loops need around a box.
TModalResult RunBox(const BoxRequest& box, DialogPresenter& presenter);

// The result a button with this caption gives.
TModalResult ResultOfCaption(const std::string& caption);
// What Esc answers: Cancel if offered, else No, else OK; a box of Yes alone gives mrCancel.
TModalResult EscapeResult(const std::vector<std::string>& captions);
