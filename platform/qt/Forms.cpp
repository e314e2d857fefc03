// The form: a fixed top-level window whose close requests all go through Close().
#include <QGuiApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>

#include "platform/Controls.h"
#include "platform/Presents.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/ControlImpl.h"
#include "platform/qt/FormImpl.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtTextInk.h"
#include "platform/qt/FrameExtents.h"
#include "platform/FontFaces.h"
#include "platform/Subtitles.h"

namespace {
// The caption's subtitle in its line: centred, wrapped at the line's width.
constexpr int lineText = Qt::AlignHCenter | Qt::TextWordWrap;
}  // namespace

void FormWidget::closeEvent(QCloseEvent* event) { event->setAccepted(owner_->CloseRequested()); }

void FormWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F11 && HeldModifiers(event) == Qt::NoModifier && !event->isAutoRepeat()) {
        event->accept();
        FormImpl* form = owner_->Impl();
        form->setFullScreen(!form->fullScreen());
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormWidget::paintEvent(QPaintEvent* event) {
    if (FormImpl* form = owner_->Impl()) form->paintAround(event->region());
}

bool FormWidget::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange)
        if (FormImpl* form = owner_->Impl()) form->layOut();
    return handled;
}

FormImpl::FormImpl(TForm* owner) : FormWindow(*owner), widget_(new FormWidget(owner)), client_(new QWidget(widget_)) {
    widget_->setAttribute(Qt::WA_DeleteOnClose, false);
    client_->setObjectName(QStringLiteral("client"));
    SetAccessibleAs(widget_, AccessibleAs::Frame);
    const QIcon icon = programIcon();
    if (!icon.isNull()) widget_->setWindowIcon(icon);
}

FormImpl::~FormImpl() { delete widget_; }

TRect FormImpl::geometry() const { return LayerRect(widget_->geometry()); }

void FormImpl::setGeometry(const TRect& geometry) { widget_->setGeometry(QtRect(geometry)); }

TRect FormImpl::screenArea(bool available) const {
    const QScreen* screen = widget_->screen() ? widget_->screen() : QGuiApplication::primaryScreen();
    if (!screen) return TRect{};
    return LayerRect(available ? screen->availableGeometry() : screen->geometry());
}

FrameMargins FormImpl::frame() { return WindowFrame(widget_, false); }

bool FormImpl::frameComesLater() const { return OnWayland(); }

void FormImpl::setSize(int width, int height, bool fixed) {
    if (fixed) {
        widget_->setFixedSize(width, height);
        return;
    }
    freeSize();
    widget_->resize(width, height);
}

void FormImpl::freeSize() {
    widget_->setMinimumSize(0, 0);
    widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

bool FormImpl::fullScreenTaken() { return FullScreenIsTaken(); }

void FormImpl::askFullScreen(bool on) {
    widget_->setWindowState(on ? widget_->windowState() | Qt::WindowFullScreen : widget_->windowState() & ~Qt::WindowFullScreen);
}

void FormImpl::fitAgainOnceShown() {
    if (!startLookingForFrame()) return;
    auto* poll = new QTimer(widget_);
    poll->setInterval(FrameLookMs);
    QObject::connect(poll, &QTimer::timeout, widget_, [this, poll] {
        if (frameLooked(KnownFrame(widget_))) poll->deleteLater();
    });
    poll->start();
}

void FormImpl::laidOut(bool rescaled) {
    if (client_->geometry() != QtRect(laid().client)) client_->setGeometry(QtRect(laid().client));
    if (!rescaled) return;
    setFont(font_);
    widget_->update();
}

void FormImpl::paintAround(const QRegion& region) {
    fitAgainOnceShown();
    const QRegion around = region - client_->geometry();
    if (around.isEmpty()) return;
    QPainter painter(widget_);
    const bool full = fullScreen();
    if (full)
        for (const QRect& r : around) painter.fillRect(r, Qt::black);
    // The caption's subtitle, on the window's own background or, in full screen, on black.
    if (!region.intersects(QtRect(laid().line))) return;
    painter.setFont(subtitleLineFont(scale()));
    painter.setPen(full ? QColor(QRgb(Subtitles::FullScreenLineColor))
                        : SubtitleColor(widget_->palette(), QPalette::WindowText, QPalette::Window));
    painter.drawText(QtRect(laid().text), lineText | Qt::AlignVCenter, QString::fromStdString(subtitle()));
}

QFont FormImpl::subtitleLineFont(int scale) const {
    return SubtitleFace(ScaledFont(ScaledFont(font_, {scale, 1}), LineSubtitleType), QString::fromStdString(subtitle()));
}

int FormImpl::subtitleHeight(int scale, int width) const {
    return QFontMetrics(subtitleLineFont(scale))
        .boundingRect(QRect(0, 0, width, 1 << 20), lineText, QString::fromStdString(subtitle()))
        .height();
}

void FormImpl::setFont(const QFont& font) {
    font_ = font;
    widget_->setFont(ScaledFont(font, {scale(), 1}));
}

FormImpl* QtBackend::CreateForm(TForm& form) { return new FormImpl(&form); }

void QtBackend::DestroyForm(FormImpl* form) { delete form; }

void QtBackend::SetDesignBounds(TForm& form, int left, int top) { form.Impl()->widget()->move(left, top); }

void QtBackend::SetClientSize(TForm& form, int, int) { form.Impl()->applySize(); }

void QtBackend::SetFrame(TForm& form, TPosition, TFormBorderStyle, TBorderIcons) {
    const TForm::FrameLook look = form.Look();
    Qt::WindowFlags flags = Qt::Window;
    flags |= look.frame ? Qt::CustomizeWindowHint | Qt::WindowTitleHint : Qt::FramelessWindowHint;
    if (look.closeBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (look.minimize) flags |= Qt::WindowMinimizeButtonHint;
    if (look.maximize) flags |= Qt::WindowMaximizeButtonHint;
    QWidget* w = form.Impl()->widget();
    const bool wasVisible = w->isVisible();
    w->setWindowFlags(flags);
    form.Impl()->applySize();
    if (wasVisible) w->show();
}

// The title bar shows the caption alone, whole; its subtitle stands on a line of its own
// beneath the title bar, above the picture, and is the window's accessible description.
void QtBackend::SetCaption(TForm& form, const std::string& caption, const std::string& subtitle) {
    QWidget* w = form.Impl()->widget();
    const QString title = QString::fromStdString(caption);
    w->setProperty("caption", title);
    w->setWindowTitle(title);
    form.Impl()->setSubtitle(subtitle);
    w->setAccessibleDescription(QString::fromStdString(form.Impl()->subtitle()));
}

void QtBackend::SetFont(TForm& form, const TFont& given) {
    QWidget* w = form.Impl()->widget();
    form.Impl()->setFont(QtFont(given, JapaneseFaces(given.Name)));
    form.Impl()->fontChanged();
    QPalette palette = w->palette();
    if (given.Color != clWindowText) {
        const QColor color(GetRValue(given.Color), GetGValue(given.Color), GetBValue(given.Color));
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::ButtonText, color);
        w->setPalette(palette);
    }
}

void QtBackend::SetTabOrder(TForm&, const std::vector<TBitBtn*>& ordered) {
    for (size_t i = 1; i < ordered.size(); ++i) {
        QWidget* a = ordered[i - 1]->Impl()->widget;
        QWidget* b = ordered[i]->Impl()->widget;
        if (a && b) QWidget::setTabOrder(a, b);
    }
}

void QtBackend::HideForm(TForm& form, TCloseAction action) {
    if (action == caMinimize)
        form.Impl()->widget()->showMinimized();
    else
        form.Impl()->widget()->hide();
}

// Every changed part of the form's pictures is painted in one go, with one flush of the window:
// the others are marked, and the synchronous repaint of the last paints them all.
void QtBackend::PresentForm(TForm& form) {
    if (!form.Impl()->widget()->isVisible()) return;
    ImageWidget* last = nullptr;
    for (TImage* image : Presents::changedPictures(form)) {
        if (last) last->markPendingDirty();
        last = static_cast<ImageWidget*>(image->Impl()->widget.data());
    }
    if (last) last->repaintPending();
}

void QtBackend::ShowForm(TForm& form) {
    form.Impl()->beforeShowing();
    form.Impl()->widget()->show();
}

bool QtBackend::FormVisible(const TForm& form) { return form.Impl()->widget()->isVisible(); }
