#pragma once
// A dialog presenter that records every box and answers from a script.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

class ScriptedDialogs : public DialogPresenter {
public:
    ScriptedDialogs() { SetDialogPresenter(this); }
    ~ScriptedDialogs() override { SetDialogPresenter(nullptr); }

    TModalResult Present(const BoxRequest& box) override {
        boxes.push_back(box);
        if (whileOpen) whileOpen(box);
        if (box.Kind == BoxKind::Confirmation && !answers.empty()) {
            TModalResult r = answers.front();
            answers.pop_front();
            return r;
        }
        return box.Kind == BoxKind::Confirmation ? mrNo : mrOk;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& b : boxes) t.push_back(b.Text);
        return t;
    }
    int count(BoxKind kind) const {
        int n = 0;
        for (const auto& b : boxes) n += b.Kind == kind;
        return n;
    }

    std::vector<BoxRequest> boxes;
    std::deque<TModalResult> answers;  // for confirmation boxes, in order
    // Runs while a box is "open", e.g. to deliver timer ticks inside its loop.
    std::function<void(const BoxRequest&)> whileOpen;
};
