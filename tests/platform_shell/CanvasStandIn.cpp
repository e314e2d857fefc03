// Weak stand-ins for the canvas, so these tests link before the drawing code exists;
// the real definitions win wherever they are linked in.
#include "platform/Graphics.h"
#include "platform/qt/BitmapData.h"

__attribute__((weak)) TCanvas::TCanvas() : data_(std::make_unique<BitmapData>()) {}
__attribute__((weak)) TCanvas::~TCanvas() = default;
__attribute__((weak)) BitmapData& TCanvas::Data() { return *data_; }
__attribute__((weak)) const BitmapData& TCanvas::Data() const { return *data_; }
__attribute__((weak)) void TCanvas::SetOnChange(void (*callback)(void*), void* context) {
    onChange_ = callback;
    onChangeContext_ = context;
}
__attribute__((weak)) void TCanvas::Changed() {
    if (onChange_) onChange_(onChangeContext_);
}
