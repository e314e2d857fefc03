#pragma once
// Controls of a form: the picture control, the push button and the timer.
#include <memory>
#include <string>

#include "Classes.h"
#include "Graphics.h"

class TForm;
class ControlImpl;
class TimerCore;

class TControl : public TObject {
public:
    ~TControl() override;
    void SetBounds(int left, int top, int width, int height);
    // Its form's scale changed: the backend places it again, where its bounds now say.
    void ScaleChanged();
    // The control's name, as the window's designer gives it ("BitBtn1", "cg"): what tests and
    // assistive tools find the control by.
    void SetName(const std::string& name);
    const std::string& Name() const { return name_; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    TRect BoundsRect() const { return Rect(left_, top_, left_ + width_, top_ + height_); }
    TForm* Parent() const { return parent_; }
    ControlImpl* Impl() const { return impl_; }

protected:
    explicit TControl(TForm* parent);
    // The backend's side, made by the subclass's constructor.
    void attach(ControlImpl* impl);
    TForm* parent_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    std::string name_;
    ControlImpl* impl_ = nullptr;
};

class TImage;

// The picture a TImage holds; loading replaces the bitmap with the file's, at its own size.
class TPicture {
public:
    explicit TPicture(TImage& owner) : owner_(owner) {}
    // Windows bitmaps only. Throws EFOpenError (missing/unreadable) or EInvalidGraphic.
    void LoadFromFile(const std::string& path);
    int Width() const;
    int Height() const;

private:
    TImage& owner_;
};

// Shows its bitmap at the bitmap's own size from its top-left corner, clipped.
// The first use of the canvas of an empty image creates a white bitmap of the control's size.
class TImage : public TControl {
public:
    explicit TImage(TForm* parent);
    ~TImage() override;
    TPicture Picture{*this};
    TCanvas& Canvas();
    bool HasBitmap() const;  // false until a picture is loaded or the canvas is first used
    TCanvas& Bitmap() { return bitmap_; }  // the layer's own access, creates nothing
    const TCanvas& Bitmap() const { return bitmap_; }

    // What changed of the bitmap since it was last presented: the union of the changed areas,
    // or all of it (its size too, perhaps) when `whole`.
    struct Change {
        bool pending = false;
        bool whole = false;
        TRect area{};
    };
    const Change& Changed() const { return change_; }
    // The change to present now; the image is then up to date.
    Change TakeChange();
    // Marks the bitmap changed (area, or all of it when null): what SetBounds and the canvas call.
    void NoteChange(const TRect* area);
    // What can be seen of area of the bitmap (of the whole control when null), which sits at
    // the control's top-left corner: the part within the control and its form's client area
    // (the hidden controls beyond its edge are never seen), in the control's own pixels;
    // empty where nothing can be seen.
    TRect VisibleArea(const TRect* area) const;
    // What can be seen of the pending change; empty without one.
    TRect PendingArea() const;
    // Whether the bitmap covers the whole control: showing it paints every pixel of it.
    bool BitmapCovers() const;
    // Where an area of the bitmap shows in a view at `scale`, each pixel a block of that size.
    static TRect Scaled(const TRect& area, int scale);
    // The bitmap's pixels that an area of such a view shows, whole or in part, within the
    // bitmap; empty for none.
    TRect PixelsShownIn(const TRect& viewArea, int scale) const;

private:
    TCanvas bitmap_;
    Change change_;
};

// A push button with a caption; Space and Enter press it when it has the focus.
class TBitBtn : public TControl {
public:
    explicit TBitBtn(TForm* parent);
    ~TBitBtn() override;
    // The button shows the caption and its subtitle; the caption itself is kept as given.
    void SetCaption(const std::string& caption);
    std::string Caption() const { return caption_; }
    void SetTabOrder(int order);
    int TabOrder() const { return tabOrder_; }
    void SetFocus();
    bool Focused() const;
    void Click();  // what a press does: runs OnClick inside the application's guard
    TNotifyEvent OnClick;

private:
    std::string caption_;
    int tabOrder_ = -1;
};

// Delivers ticks as the Windows timer does on a stock machine: intervals below 10 ms
// become 10 ms, ticks fall on the 64 Hz system clock, a tick due while the handler is
// still busy is dropped. Ticks come only from a running event loop (boxes' loops too),
// and the handler is never re-entered. What a tick draws reaches the screen in one present,
// as its handler returns.
class TTimer : public TObject {
public:
    explicit TTimer(TForm* owner);
    ~TTimer() override;
    void SetInterval(int milliseconds);
    int Interval() const { return interval_; }
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    void SetOnTimer(TNotifyEvent handler);
    // Runs one tick now, as the event loop would (inside the guard, never re-entered).
    void Tick();
    // The schedule, with the backend's clock and wake-up.
    TimerCore& Core() { return *core_; }

private:
    friend class TimerCore;
    TForm* owner_;
    int interval_ = 1000;
    bool enabled_ = true;
    TNotifyEvent onTimer_;
    std::unique_ptr<TimerCore> core_;
};

// The pure schedule behind TTimer, in milliseconds of the backend's clock.
namespace TimerSchedule {
constexpr double SystemTickMs = 1000.0 / 64.0;  // 15.625
int EffectiveInterval(int requested);           // at least 10 ms
// What the backend's clock reads at its first reading. The 64 Hz clock's phase is anyone's;
// this one has a timer armed at that first reading tick after its shortest interval (10 ms),
// not at whatever clock tick up to 15.6 ms later a clock started at 0 would give.
constexpr double ClockStartMs = SystemTickMs - 10.0;
// The time of the first tick after one delivered at `lastTick` whose handler
// returned at `handlerDone` (>= lastTick): the first system clock tick at or after
// lastTick + interval, skipping any that fell due while the handler was busy.
double NextTick(double lastTick, double handlerDone, int requestedInterval);
// The first tick after the timer was enabled at `enabledAt`.
double FirstTick(double enabledAt, int requestedInterval);
// The whole milliseconds to wait at `now` for a tick due at `due`: rounded up, so that a
// wake-up is never early; none once it is due.
int WaitMs(double due, double now);
// Milliseconds of the process's monotonic clock, ClockStartMs at its first reading: a
// backend's clock shared by every timer, so all fall on one 64 Hz grid.
double SteadyNowMs();
}  // namespace TimerSchedule
