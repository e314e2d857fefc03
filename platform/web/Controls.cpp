// Controls on the page: a <canvas> for a picture control, a <button> for a push button.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Backend.h"
#include "platform/BitmapData.h"
#include "platform/Descriptions.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Subtitles.h"
#include "platform/web/FormImpl.h"
#include "platform/web/Loop.h"
#include "platform/web/Page.h"

namespace {
int newHandle() {
    static int last = 0;
    return ++last;
}

std::vector<TImage*>& allImages() {
    static std::vector<TImage*> images;
    return images;
}

void imageChanged(void* context, const TRect* area) {
    ControlImpl& impl = *static_cast<ControlImpl*>(context);
    if (!area) {
        impl.wholeDirty = true;
    } else if (!impl.pending) {
        impl.dirty = *area;
    } else {
        impl.dirty.Left = std::min(impl.dirty.Left, area->Left);
        impl.dirty.Top = std::min(impl.dirty.Top, area->Top);
        impl.dirty.Right = std::max(impl.dirty.Right, area->Right);
        impl.dirty.Bottom = std::max(impl.dirty.Bottom, area->Bottom);
    }
    impl.pending = true;
}

// The part of the bitmap the control shows: from its top-left corner, clipped to the control.
void present(TImage& image) {
    ControlImpl& impl = *image.Impl();
    if (!impl.pending) return;
    TCanvas& bitmap = image.Bitmap();
    const int width = std::min(bitmap.Width(), image.Width());
    const int height = std::min(bitmap.Height(), image.Height());
    TRect area = impl.wholeDirty ? Rect(0, 0, width, height) : impl.dirty;
    area.Left = std::max(area.Left, 0);
    area.Top = std::max(area.Top, 0);
    area.Right = std::min(area.Right, width);
    area.Bottom = std::min(area.Bottom, height);
    const bool whole = impl.wholeDirty;
    impl.pending = false;
    impl.wholeDirty = false;
    if (whole) pn_image_put(impl.handle, nullptr, 0, 0, 0, 0, 0, 0, width, height);  // the size may have changed
    if (area.Width() <= 0 || area.Height() <= 0) return;
    // The bitmap's own pixels are what the canvas takes (red, green, blue, alpha in memory
    // order): the page puts the changed area of them, without a copy of ours.
    const BitmapData& pixels = bitmap.Data();
    pn_image_put(impl.handle, reinterpret_cast<const uint8_t*>(pixels.Bits()), pixels.Width(), pixels.Height(),
                 area.Left, area.Top, area.Width(), area.Height(), width, height);
}
}  // namespace

namespace Screen {
void PresentChanged() {
    for (TImage* image : allImages()) present(*image);
}
}  // namespace Screen

TControl::TControl(TForm* parent) : parent_(parent), impl_(std::make_unique<ControlImpl>()) {
    impl_->handle = newHandle();
    if (parent_) parent_->Impl()->adopt(this);
}

TControl::~TControl() {
    if (parent_) parent_->Impl()->release(this);
    pn_control_destroy(impl_->handle);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    pn_control_bounds(impl_->handle, left, top, width, height);
    if (impl_->image) imageChanged(impl_.get(), nullptr);
}

void TControl::SetName(const std::string& name) {
    name_ = name;
    pn_control_name(impl_->handle, name.c_str());
}

TImage::TImage(TForm* parent) : TControl(parent) {
    impl_->image = this;
    pn_control_create(impl_->handle, PagePicture);
    if (parent_) parent_->Impl()->addImage(this);
    allImages().push_back(this);
    bitmap_.SetOnChangeArea(&imageChanged, impl_.get());
}

TImage::~TImage() {
    bitmap_.SetOnChangeArea(nullptr, nullptr);
    if (parent_) parent_->Impl()->removeImage(this);
    auto& images = allImages();
    images.erase(std::remove(images.begin(), images.end(), this), images.end());
}

TBitBtn::TBitBtn(TForm* parent) : TControl(parent) {
    pn_control_create(impl_->handle, PageButton);
    if (parent_) parent_->Impl()->addButton(this);
}

TBitBtn::~TBitBtn() {
    if (parent_) parent_->Impl()->removeButton(this);
}

void TBitBtn::SetCaption(const std::string& caption) {
    impl_->caption = caption;
    pn_button_caption(impl_->handle, caption.c_str(), Subtitles::Of(caption).c_str());
    pn_button_description(impl_->handle, ButtonDescription(*this).c_str());
}

std::string TBitBtn::Caption() const { return impl_->caption; }

void TBitBtn::SetTabOrder(int order) {
    tabOrder_ = order;
    if (parent_) parent_->Impl()->updateTabOrder();
}

void TBitBtn::SetFocus() { pn_button_focus(impl_->handle); }

bool TBitBtn::Focused() const { return pn_button_focused(impl_->handle) != 0; }

void TBitBtn::Click() {
    RunGuarded([this] {
        if (OnClick) OnClick(this);
    });
}
