// The controls, the same on every backend: their bounds, names and captions, the picture
// control's record of what changed, the button's press. The backend shows each in a widget
// or element of its own.
#include "platform/Controls.h"

#include <algorithm>
#include <cstdint>

#include "platform/Backend.h"
#include "platform/BitmapData.h"
#include "platform/Descriptions.h"
#include "platform/Forms.h"
#include "platform/Subtitles.h"

TControl::TControl(TForm* parent) : parent_(parent) {
    if (parent_) {
        parent_->Members().adopt(this);
        parent_->Members().addControl(this);
    }
}

// Called from the subclass's constructor, once the backend has made its side; impl_ is null until
// then.
void TControl::attach(ControlImpl* impl) { impl_ = impl; }

// Undoes the constructor in reverse order. The subclass part is already destroyed here, so the
// backend gets a plain TControl, and a dynamic_cast to TImage or TBitBtn would fail.
TControl::~TControl() {
    if (parent_) {
        parent_->Members().removeControl(this);
        parent_->Members().release(this);
    }
    TheBackend().DestroyControl(*this, impl_);
}

// The fields are stored first because the backend and SpokenText read the new bounds from the
// control itself.
void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ScaleChanged();
    // What the control shows of its bitmap may have changed with its size.
    if (auto* image = dynamic_cast<TImage*>(this)) image->NoteChange(nullptr);
}

// The spoken text goes along with the placement because it depends on it: a button moved to the
// other half of the form gets another description.
void TControl::ScaleChanged() { TheBackend().SetBounds(*this, SpokenText(*this)); }

void TControl::SetName(const std::string& name) {
    name_ = name;
    TheBackend().SetName(*this);
}

static void imageChanged(void* context, const TRect* area) { static_cast<TImage*>(context)->NoteChange(area); }

TImage::TImage(TForm* parent) : TControl(parent) {
    attach(TheBackend().CreateImage(*this));
    bitmap_.SetOnChangeArea(&imageChanged, this);
}

// bitmap_ outlives this body, so it is unhooked first; a change reported during its destruction
// would otherwise reach a half-destroyed image.
TImage::~TImage() { bitmap_.SetOnChangeArea(nullptr, nullptr); }

// Areas noted before the next TakeChange grow into one bounding rectangle: (0,0,10,10) and
// (20,5,30,15) give (0,0,30,15). Once whole is set it stays set until then, whatever areas follow.
void TImage::NoteChange(const TRect* area) {
    if (!area) {
        change_.whole = true;
    } else if (!change_.pending) {
        // The first area replaces the empty one; uniting the two would stretch it to the top-left
        // corner.
        change_.area = *area;
    } else {
        change_.area.Left = std::min(change_.area.Left, area->Left);
        change_.area.Top = std::min(change_.area.Top, area->Top);
        change_.area.Right = std::max(change_.area.Right, area->Right);
        change_.area.Bottom = std::max(change_.area.Bottom, area->Bottom);
    }
    change_.pending = true;
    // Called last, so the backend already finds the change pending.
    TheBackend().ImageChanged(*this, area);
}

TRect TImage::VisibleArea(const TRect* area) const {
    // In 64 bits, since negating or subtracting an extreme Left or Top could overflow an int. An
    // image 100 wide at Left -20 in a client area 60 wide shows columns 20 to 80.
    int64_t left = 0, top = 0, right = Width(), bottom = Height();
    if (const TForm* form = Parent()) {
        left = std::max<int64_t>(left, -int64_t(Left()));
        top = std::max<int64_t>(top, -int64_t(Top()));
        right = std::min<int64_t>(right, int64_t(form->ClientWidth()) - Left());
        bottom = std::min<int64_t>(bottom, int64_t(form->ClientHeight()) - Top());
    }
    if (area) {
        left = std::max<int64_t>(left, area->Left);
        top = std::max<int64_t>(top, area->Top);
        right = std::min<int64_t>(right, area->Right);
        bottom = std::min<int64_t>(bottom, area->Bottom);
    }
    return right > left && bottom > top ? Rect(int(left), int(top), int(right), int(bottom)) : TRect{};
}

TRect TImage::PendingArea() const {
    // Checked first, because a null area means the whole control to VisibleArea, not nothing.
    if (!change_.pending) return TRect{};
    return VisibleArea(change_.whole ? nullptr : &change_.area);
}

bool TImage::BitmapCovers() const {
    const BitmapData& pixels = bitmap_.Data();
    return !pixels.Empty() && pixels.Width() >= Width() && pixels.Height() >= Height();
}

TRect TImage::Scaled(const TRect& area, int scale) {
    return Rect(area.Left * scale, area.Top * scale, area.Right * scale, area.Bottom * scale);
}

// The reverse of Scaled, rounding outwards: at scale 3, view columns 4 to 8 give pixels 1 to 3
// (right edge exclusive), whose blocks fill columns 3 to 9.
TRect TImage::PixelsShownIn(const TRect& viewArea, int scale) const {
    if (scale < 1) return TRect{};
    const int left = std::max(viewArea.Left / scale, 0), top = std::max(viewArea.Top / scale, 0);
    // A block the area's edge cuts through shows part of its pixel.
    const int right = std::min((viewArea.Right + scale - 1) / scale, bitmap_.Width());
    const int bottom = std::min((viewArea.Bottom + scale - 1) / scale, bitmap_.Height());
    return right > left && bottom > top ? Rect(left, top, right, bottom) : TRect{};
}

TImage::Change TImage::TakeChange() {
    Change taken = change_;
    change_ = Change{};
    return taken;
}

TBitBtn::TBitBtn(TForm* parent) : TControl(parent) {
    attach(TheBackend().CreateButton(*this));
    if (parent_) parent_->Members().addButton(this);
}

TBitBtn::~TBitBtn() {
    // Runs before ~TControl takes the button out of the form's controls.
    if (parent_) parent_->Members().removeButton(this);
}

void TBitBtn::SetCaption(const std::string& caption) {
    // Stored before the call below, as SpokenText reads the caption back from the button.
    caption_ = caption;
    TheBackend().SetButtonCaption(*this, caption, Subtitles::Of(caption), SpokenText(*this));
}

void TBitBtn::SetTabOrder(int order) {
    tabOrder_ = order;
    if (parent_) parent_->TabOrderChanged();
}

void TBitBtn::SetFocus() { TheBackend().FocusButton(*this); }

bool TBitBtn::Focused() const { return TheBackend().ButtonFocused(*this); }

void TBitBtn::Click() {
    RunGuarded([this] {
        // Calling an empty std::function would throw, so a button without a handler does nothing.
        if (OnClick) OnClick(this);
    });
}
