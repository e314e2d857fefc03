// Controls on the page: a <canvas> for a picture control, a <button> for a push button.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/web/FormImpl.h"
#include "platform/web/Loop.h"
#include "platform/web/Page.h"
#include "platform/web/WebBackend.h"

namespace {
int newHandle() {
    static int last = 0;
    return ++last;
}

std::vector<TImage*>& allImages() {
    static std::vector<TImage*> images;
    return images;
}

// The part of the bitmap the control shows: from its top-left corner, clipped to the control.
void present(TImage& image) {
    if (!image.Changed().pending) return;
    const TImage::Change change = image.TakeChange();
    const TCanvas& bitmap = image.Bitmap();
    const int width = std::min(bitmap.Width(), image.Width());
    const int height = std::min(bitmap.Height(), image.Height());
    TRect area = change.whole ? Rect(0, 0, width, height) : change.area;
    area.Left = std::max(area.Left, 0);
    area.Top = std::max(area.Top, 0);
    area.Right = std::min(area.Right, width);
    area.Bottom = std::min(area.Bottom, height);
    const int handle = image.Impl()->handle;
    if (change.whole) pn_image_put(handle, nullptr, 0, 0, 0, 0, 0, 0, width, height);  // the size may have changed
    if (area.Width() <= 0 || area.Height() <= 0) return;
    // The bitmap's own pixels are what the canvas takes (red, green, blue, alpha in memory
    // order): the page puts the changed area of them, without a copy of ours.
    const BitmapData& pixels = bitmap.Data();
    pn_image_put(handle, reinterpret_cast<const uint8_t*>(pixels.Bits()), pixels.Width(), pixels.Height(), area.Left,
                 area.Top, area.Width(), area.Height(), width, height);
}

ControlImpl* newControl(int kind) {
    auto* impl = new ControlImpl;
    impl->handle = newHandle();
    pn_control_create(impl->handle, kind);
    return impl;
}
}  // namespace

namespace Screen {
void PresentChanged() {
    for (TImage* image : allImages()) present(*image);
}
}  // namespace Screen

ControlImpl* WebBackend::CreateImage(TImage& image) {
    ControlImpl* impl = newControl(PagePicture);
    impl->image = &image;
    allImages().push_back(&image);
    return impl;
}

ControlImpl* WebBackend::CreateButton(TBitBtn&) { return newControl(PageButton); }

void WebBackend::DestroyControl(TControl&, ControlImpl* impl) {
    if (!impl) return;
    if (impl->image) {
        auto& images = allImages();
        images.erase(std::remove(images.begin(), images.end(), impl->image), images.end());
    }
    pn_control_destroy(impl->handle);
    delete impl;
}

void WebBackend::SetBounds(TControl& control, const std::string& spoken) {
    pn_control_bounds(control.Impl()->handle, control.Left(), control.Top(), control.Width(), control.Height());
    pn_control_description(control.Impl()->handle, spoken.c_str());
}

void WebBackend::SetName(TControl& control) { pn_control_name(control.Impl()->handle, control.Name().c_str()); }

// The image keeps what changed; the loop presents it before it sleeps.
void WebBackend::ImageChanged(TImage&, const TRect*) {}

void WebBackend::SetButtonCaption(TBitBtn& button, const std::string& caption, const std::string& subtitle, const std::string& spoken) {
    pn_button_caption(button.Impl()->handle, caption.c_str(), subtitle.c_str());
    pn_control_description(button.Impl()->handle, spoken.c_str());
}

void WebBackend::FocusButton(TBitBtn& button) { pn_button_focus(button.Impl()->handle); }

bool WebBackend::ButtonFocused(const TBitBtn& button) { return pn_button_focused(button.Impl()->handle) != 0; }
