#include "platform/Presents.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/Backend.h"
#include "platform/Controls.h"

namespace {
// Innermost last: true for a tick's scope, false for a box's loop.
std::vector<bool>& scopes() {
    static std::vector<bool> stack;
    return stack;
}

std::vector<TForm*>& gathered() {
    static std::vector<TForm*> forms;
    return forms;
}

void request(TForm* form) {
    std::vector<TForm*>& forms = gathered();
    if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
}

void presentGathered() {
    // A present paints; painting never runs a handler, so the list does not change under us.
    std::vector<TForm*> forms;
    forms.swap(gathered());
    for (TForm* form : forms) TheBackend().PresentForm(*form);
}
}  // namespace

namespace Presents {

TickScope::TickScope(TForm* form) {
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

bool gather(TForm* form) {
    if (!form || scopes().empty() || !scopes().back()) return false;
    request(form);
    return true;
}

void forget(TForm* form) {
    std::vector<TForm*>& forms = gathered();
    forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
}

std::vector<TImage*> changedPictures(const TForm& form) {
    std::vector<TImage*> changed;
    for (TControl* control : form.Members().controls()) {
        auto* image = dynamic_cast<TImage*>(control);
        const TRect area = image ? image->PendingArea() : TRect{};
        if (area.Width() > 0 && area.Height() > 0) changed.push_back(image);
    }
    return changed;
}

void countPaint() {
    static const bool enabled = std::getenv("PORONEKA_PRESENT_LOG") != nullptr;
    if (!enabled) return;
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point first = Clock::now();
    static long long paints = 0;
    static long long lastLog = -1000;
    ++paints;
    const long long now = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - first).count();
    if (now - lastLog < 200) return;
    lastLog = now;
    std::fprintf(stderr, "%lld %lld\n", now, paints);
}

}  // namespace Presents
