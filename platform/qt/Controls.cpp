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
#include "platform/Subtitles.h"
#include "platform/BitmapData.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/ControlImpl.h"
#include "platform/qt/FormImpl.h"
#include "platform/qt/Presents.h"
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

void ImageWidget::markChanged(const TRect* area) {
    if (!area) updateOpaque();
    // The bitmap sits at the view's top-left corner, each of its pixels a block of the
    // form's scale; those beyond the client area's edge are never seen.
    QRect visible = rect();
    if (parentWidget()) visible &= parentWidget()->rect().translated(-pos());
    QRect changed = visible;
    if (area) {
        const int64_t k = scale();
        const int64_t left = std::max<int64_t>(area->Left * k, visible.left());
        const int64_t top = std::max<int64_t>(area->Top * k, visible.top());
        const int64_t right = std::min<int64_t>(area->Right * k, int64_t(visible.right()) + 1);
        const int64_t bottom = std::min<int64_t>(area->Bottom * k, int64_t(visible.bottom()) + 1);
        changed = right > left && bottom > top ? QRect(int(left), int(top), int(right - left), int(bottom - top)) : QRect();
    }
    if (changed.isEmpty()) return;
    pending_ = true;
    dirty_ |= changed;
    // Inside a tick the frame is presented once, when the tick's handler returns.
    FormImpl* form = owner_->Parent() ? owner_->Parent()->Impl() : nullptr;
    if (form && Presents::gathering()) {
        Presents::request(form);
        return;
    }
    update(changed);
}

void ImageWidget::markPendingDirty() {
    if (pending_) update(dirty_);
}

void ImageWidget::repaintPending() {
    if (!pending_) return;
    repaint(dirty_);
    // Not painted (a window not on screen yet): its first showing paints everything anyway.
    pending_ = false;
    dirty_ = QRect();
}

void ImageWidget::paintEvent(QPaintEvent* event) {
    pending_ = false;
    dirty_ = QRect();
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

TControl::TControl(TForm* parent) : parent_(parent), impl_(std::make_unique<ControlImpl>()) {
    if (parent_) {
        parent_->Impl()->adopt(this);
        parent_->Impl()->addControl(this);
    }
}

TControl::~TControl() {
    if (parent_) {
        parent_->Impl()->removeControl(this);
        parent_->Impl()->release(this);
    }
    delete impl_->widget.data();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // In the form's own pixels, times its scale.
    if (impl_->widget)
        impl_->widget->setGeometry(parent_ ? parent_->Impl()->scaled(left, top, width, height) : QRect(left, top, width, height));
    // Which half-picture a button stands under follows where it lies; the picture in the
    // window has a name (the hidden ones beyond its edge have none).
    if (!impl_->widget) return;
    if (const auto* button = dynamic_cast<const TBitBtn*>(this))
        impl_->widget->setAccessibleDescription(QString::fromStdString(ButtonDescription(*button)));
    if (dynamic_cast<const TImage*>(this))
        impl_->widget->setAccessibleName(parent_ && WithinClientArea(*parent_, left, top, width, height)
                                             ? QString::fromStdString(PictureName(CurrentWindowChoice().gentle))
                                             : QString());
}

void TControl::SetName(const std::string& name) {
    name_ = name;
    if (impl_->widget) impl_->widget->setObjectName(QString::fromStdString(name));
}

static void imageChanged(void* context, const TRect* area) { static_cast<ImageWidget*>(context)->markChanged(area); }

TImage::TImage(TForm* parent) : TControl(parent) {
    auto* view = new ImageWidget(this, formWidget(parent));
    SetAccessibleAs(view, AccessibleAs::Picture);
    impl_->widget = view;
    if (parent_) parent_->Impl()->addImage(view);
    view->show();
    bitmap_.SetOnChangeArea(&imageChanged, view);
}

TImage::~TImage() {
    bitmap_.SetOnChangeArea(nullptr, nullptr);
    if (parent_) parent_->Impl()->removeImage(static_cast<ImageWidget*>(impl_->widget.data()));
}

TBitBtn::TBitBtn(TForm* parent) : TControl(parent) {
    auto* button = new ButtonWidget(this, formWidget(parent));
    impl_->widget = button;
    if (parent_) parent_->Impl()->addButton(this);
    button->show();
}

TBitBtn::~TBitBtn() {
    if (parent_) parent_->Impl()->removeButton(this);
}

void TBitBtn::SetCaption(const std::string& caption) {
    auto* button = static_cast<SubtitledButton*>(impl_->widget.data());
    button->setText(QString::fromStdString(caption));
    button->setSubtitle(QString::fromStdString(Subtitles::Of(caption)));
    button->setAccessibleDescription(QString::fromStdString(ButtonDescription(*this)));
}

std::string TBitBtn::Caption() const {
    return static_cast<QPushButton*>(impl_->widget.data())->text().toStdString();
}

void TBitBtn::SetTabOrder(int order) {
    tabOrder_ = order;
    if (parent_) parent_->Impl()->updateTabOrder();
}

void TBitBtn::SetFocus() {
    if (impl_->widget) impl_->widget->setFocus(Qt::OtherFocusReason);
}

// The button holds its window's focus (also while another program's window is active).
bool TBitBtn::Focused() const {
    QWidget* w = impl_->widget;
    return w && w->window()->focusWidget() == w;
}

void TBitBtn::Click() {
    RunGuarded([this] {
        if (OnClick) OnClick(this);
    });
}
