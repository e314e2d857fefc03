// Controls on a form: their widgets, the picture control's view and the push button.
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/Descriptions.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/BitmapData.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/ControlImpl.h"
#include "platform/qt/FormImpl.h"
#include "platform/Presents.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/SubtitledButton.h"
#include "platform/qt/WindowChoice.h"

namespace {
// Controls sit in the form's client area.
QWidget* formWidget(TForm* form) { return form ? form->Impl()->clientArea() : nullptr; }

// A push button that Enter presses too (outside a dialog Qt leaves Enter alone) and that
// is never the form's default button.
class ButtonWidget : public SubtitledButton {
public:
    ButtonWidget(TBitBtn* owner, QWidget* parent) : SubtitledButton(parent), owner_(owner) {
        setAutoDefault(false);
        setDefault(false);
        setFocusPolicy(Qt::StrongFocus);
        connect(this, &QPushButton::clicked, this, [this] { owner_->Click(); });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
        if (enter && mods == Qt::NoModifier) {
            event->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

private:
    TBitBtn* owner_;
};

// With PORONEKA_PRESENT_LOG set, the picture paints so far go to stderr every 200 ms as
// "<ms since the first paint> <paints>", for bench/measure-running.sh.
void countPaint() {
    static const bool enabled = qEnvironmentVariableIsSet("PORONEKA_PRESENT_LOG");
    if (!enabled) return;
    static QElapsedTimer clock;
    static long long paints = 0;
    static qint64 lastLog = -1000;
    if (!clock.isValid()) clock.start();
    ++paints;
    const qint64 now = clock.elapsed();
    if (now - lastLog < 200) return;
    lastLog = now;
    std::fprintf(stderr, "%lld %lld\n", static_cast<long long>(now), paints);
}
}  // namespace

ImageWidget::ImageWidget(TImage* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    setFocusPolicy(Qt::NoFocus);
}

int ImageWidget::scale() const { return owner_->Parent() ? owner_->Parent()->Impl()->scale() : 1; }

// While the bitmap covers the whole view, painting it paints every pixel, so Qt need not
// paint the form underneath first.
void ImageWidget::updateOpaque() {
    const BitmapData& image = owner_->Bitmap().Data();
    const int64_t k = scale();
    const bool covers = !image.Empty() && image.Width() * k >= width() && image.Height() * k >= height();
    if (testAttribute(Qt::WA_OpaquePaintEvent) != covers) setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void ImageWidget::resizeEvent(QResizeEvent* event) {
    updateOpaque();
    QWidget::resizeEvent(event);
}

QRect ImageWidget::visibleArea(const TRect* area) const {
    // The bitmap sits at the view's top-left corner, each of its pixels a block of the
    // form's scale; those beyond the client area's edge are never seen.
    QRect visible = rect();
    if (parentWidget()) visible &= parentWidget()->rect().translated(-pos());
    if (!area) return visible;
    const int64_t k = scale();
    const int64_t left = std::max<int64_t>(area->Left * k, visible.left());
    const int64_t top = std::max<int64_t>(area->Top * k, visible.top());
    const int64_t right = std::min<int64_t>(area->Right * k, int64_t(visible.right()) + 1);
    const int64_t bottom = std::min<int64_t>(area->Bottom * k, int64_t(visible.bottom()) + 1);
    return right > left && bottom > top ? QRect(int(left), int(top), int(right - left), int(bottom - top)) : QRect();
}

QRect ImageWidget::pendingArea() const {
    const TImage::Change& change = owner_->Changed();
    if (!change.pending) return QRect();
    return visibleArea(change.whole ? nullptr : &change.area);
}

void ImageWidget::markChanged(const TRect* area) {
    if (!area) updateOpaque();
    const QRect changed = visibleArea(area);
    if (changed.isEmpty()) return;
    // Inside a tick the frame is presented once, when the tick's handler returns.
    TForm* form = owner_->Parent();
    if (form && Presents::gathering()) {
        Presents::request(form);
        return;
    }
    update(changed);
}

// A change nobody can see (the parts beyond the client area's edge) waits for nothing.
bool ImageWidget::hasPending() const { return !pendingArea().isEmpty(); }

void ImageWidget::markPendingDirty() {
    const QRect area = pendingArea();
    if (!area.isEmpty()) update(area);
}

void ImageWidget::repaintPending() {
    const QRect area = pendingArea();
    if (area.isEmpty()) return;
    repaint(area);
    // Not painted (a window not on screen yet): its first showing paints everything anyway.
    owner_->TakeChange();
}

void ImageWidget::paintEvent(QPaintEvent* event) {
    owner_->TakeChange();
    const BitmapData& pixels = owner_->Bitmap().Data();
    if (pixels.Empty()) return;
    // The bitmap's own pixels, seen through a QImage made again only when they move.
    if (view_.constBits() != reinterpret_cast<const uchar*>(pixels.Bits()) || view_.width() != pixels.Width() ||
        view_.height() != pixels.Height())
        view_ = BitmapImage(pixels);
    const QImage& image = view_;
    QPainter painter(this);
    // Whole pixels only: at the form's scale and on a scaled screen each pixel becomes a
    // crisp block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const int k = scale();
    const QRect area = event->rect();
    const QRect part = QRect(QPoint(area.left() / k, area.top() / k), QPoint(area.right() / k, area.bottom() / k)) & image.rect();
    if (k > 1) painter.scale(k, k);
    if (!part.isEmpty()) painter.drawImage(part.topLeft(), image, part);
    countPaint();
}

ControlImpl* QtBackend::CreateImage(TImage& image) {
    auto* impl = new ControlImpl;
    auto* view = new ImageWidget(&image, formWidget(image.Parent()));
    SetAccessibleAs(view, AccessibleAs::Picture);
    impl->widget = view;
    view->show();
    return impl;
}

ControlImpl* QtBackend::CreateButton(TBitBtn& button) {
    auto* impl = new ControlImpl;
    auto* widget = new ButtonWidget(&button, formWidget(button.Parent()));
    impl->widget = widget;
    widget->show();
    return impl;
}

void QtBackend::DestroyControl(TControl&, ControlImpl* impl) {
    if (!impl) return;
    delete impl->widget.data();
    delete impl;
}

void QtBackend::SetBounds(TControl& control) {
    QWidget* w = control.Impl()->widget;
    if (!w) return;
    // In the form's own pixels, times its scale.
    TForm* form = control.Parent();
    w->setGeometry(form ? form->Impl()->scaled(control.Left(), control.Top(), control.Width(), control.Height())
                        : QRect(control.Left(), control.Top(), control.Width(), control.Height()));
    // Which half-picture a button stands under follows where it lies; the picture in the
    // window has a name (the hidden ones beyond its edge have none).
    if (const auto* button = dynamic_cast<const TBitBtn*>(&control))
        w->setAccessibleDescription(QString::fromStdString(ButtonDescription(*button)));
    if (dynamic_cast<const TImage*>(&control))
        w->setAccessibleName(form && WithinClientArea(*form, control.Left(), control.Top(), control.Width(), control.Height())
                                 ? QString::fromStdString(PictureName(CurrentWindowChoice().gentle))
                                 : QString());
}

void QtBackend::SetName(TControl& control) {
    if (QWidget* w = control.Impl()->widget) w->setObjectName(QString::fromStdString(control.Name()));
}

void QtBackend::ImageChanged(TImage& image, const TRect* area) {
    if (auto* view = static_cast<ImageWidget*>(image.Impl()->widget.data())) view->markChanged(area);
}

void QtBackend::SetButtonCaption(TBitBtn& button, const std::string& caption, const std::string& subtitle) {
    auto* widget = static_cast<SubtitledButton*>(button.Impl()->widget.data());
    widget->setText(QString::fromStdString(caption));
    widget->setSubtitle(QString::fromStdString(subtitle));
    widget->setAccessibleDescription(QString::fromStdString(ButtonDescription(button)));
}

void QtBackend::FocusButton(TBitBtn& button) {
    if (QWidget* w = button.Impl()->widget) w->setFocus(Qt::OtherFocusReason);
}

// The button holds its window's focus (also while another program's window is active).
bool QtBackend::ButtonFocused(const TBitBtn& button) {
    QWidget* w = button.Impl()->widget;
    return w && w->window()->focusWidget() == w;
}
