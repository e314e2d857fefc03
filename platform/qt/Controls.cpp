// Controls on a form: their widgets, the picture control's view and the push button.
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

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

namespace {
// Controls sit in the form's client area.
QWidget* formWidget(TForm* form) { return form ? form->Impl()->clientArea() : nullptr; }

// Each of a form's pixels is a block of its scale; 1 without a form.
int scaleOf(const TControl& control) { return control.Parent() ? control.Parent()->Impl()->scale() : 1; }

// A control's side: its widget, shown on the form.
ControlImpl* shown(QWidget* widget) {
    widget->show();
    return new ControlImpl{widget};
}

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
        if (enter && HeldModifiers(event) == Qt::NoModifier) {
            event->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

private:
    TBitBtn* owner_;
};

}  // namespace

ImageWidget::ImageWidget(TImage* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    setFocusPolicy(Qt::NoFocus);
    SetAccessibleAs(this, AccessibleAs::Picture);
}

// Each of the bitmap's pixels is a block of the form's scale.
QRect ImageWidget::scaled(const TRect& area) const { return QtRect(TImage::Scaled(area, scaleOf(*owner_))); }

void ImageWidget::markChanged(const TRect* area) {
    // While the bitmap covers the whole view, painting it paints every pixel, so Qt need not
    // paint the form underneath first. Whether it does changes only with the bitmap's size or
    // the control's, and either comes as a change of all of it.
    if (!area) setAttribute(Qt::WA_OpaquePaintEvent, owner_->BitmapCovers());
    const QRect changed = scaled(owner_->VisibleArea(area));
    // Inside a tick the frame is presented once, when the tick's handler returns.
    if (changed.isEmpty() || Presents::gather(owner_->Parent())) return;
    update(changed);
}

// Qt leaves an empty area alone.
void ImageWidget::markPendingDirty() { update(scaled(owner_->PendingArea())); }

void ImageWidget::repaintPending() {
    const QRect area = scaled(owner_->PendingArea());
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
    QPainter painter(this);
    // Whole pixels only: at the form's scale and on a scaled screen each pixel becomes a
    // crisp block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const int k = scaleOf(*owner_);
    const QRect part = QtRect(owner_->PixelsShownIn(LayerRect(event->rect()), k));
    if (k > 1) painter.scale(k, k);
    if (!part.isEmpty()) painter.drawImage(part.topLeft(), view_, part);
    Presents::countPaint();
}

ControlImpl* QtBackend::CreateImage(TImage& image) { return shown(new ImageWidget(&image, formWidget(image.Parent()))); }

ControlImpl* QtBackend::CreateButton(TBitBtn& button) { return shown(new ButtonWidget(&button, formWidget(button.Parent()))); }

void QtBackend::DestroyControl(TControl&, ControlImpl* impl) { delete impl; }

void QtBackend::SetBounds(TControl& control, const std::string& spoken) {
    QWidget* w = control.Impl()->widget;
    if (!w) return;
    // In the form's own pixels, times its scale, as a picture's pixels are.
    w->setGeometry(QtRect(TImage::Scaled(control.BoundsRect(), scaleOf(control))));
    if (qobject_cast<QPushButton*>(w))
        w->setAccessibleDescription(QString::fromStdString(spoken));
    else
        w->setAccessibleName(QString::fromStdString(spoken));
}

void QtBackend::SetName(TControl& control) {
    if (QWidget* w = control.Impl()->widget) w->setObjectName(QString::fromStdString(control.Name()));
}

void QtBackend::ImageChanged(TImage& image, const TRect* area) {
    if (auto* view = static_cast<ImageWidget*>(image.Impl()->widget.data())) view->markChanged(area);
}

void QtBackend::SetButtonCaption(TBitBtn& button, const std::string& caption, const std::string& subtitle, const std::string& spoken) {
    auto* widget = static_cast<SubtitledButton*>(button.Impl()->widget.data());
    widget->setText(QString::fromStdString(caption));
    widget->setSubtitle(QString::fromStdString(subtitle), QString::fromStdString(spoken));
}

void QtBackend::FocusButton(TBitBtn& button) {
    if (QWidget* w = button.Impl()->widget) w->setFocus(Qt::OtherFocusReason);
}

// The button holds its window's focus (also while another program's window is active).
bool QtBackend::ButtonFocused(const TBitBtn& button) {
    QWidget* w = button.Impl()->widget;
    return w && w->window()->focusWidget() == w;
}
