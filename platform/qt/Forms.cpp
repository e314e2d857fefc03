// The form: a fixed top-level window whose close requests all go through Close().
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Subtitles.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/ControlImpl.h"
#include "platform/qt/FormImpl.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtTextInk.h"
#include "platform/qt/FrameExtents.h"
#include "platform/FontFaces.h"
#include "platform/WindowChoice.h"
#include "platform/qt/SubtitledButton.h"

namespace {
QScreen* screenFor(const QWidget* widget) {
    if (widget && widget->screen()) return widget->screen();
    return QGuiApplication::primaryScreen();
}

QRect qRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
}  // namespace

void FormWidget::closeEvent(QCloseEvent* event) { event->setAccepted(owner_->CloseRequested()); }

void FormWidget::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F11 && mods == Qt::NoModifier && !event->isAutoRepeat()) {
        event->accept();
        FormImpl* form = owner_->Impl();
        form->setFullScreen(!form->fullScreen());
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormWidget::paintEvent(QPaintEvent* event) {
    FormImpl* form = owner_->Impl();
    if (!form) return;
    form->fitAgainOnceShown();
    const QRegion around = event->region() - form->clientArea()->geometry();
    if (around.isEmpty()) return;
    QPainter painter(this);
    const bool full = form->fullScreen();
    if (full)
        for (const QRect& r : around) painter.fillRect(r, Qt::black);
    // The caption's subtitle, on the window's own background or, in full screen, on black.
    const QRect line = form->subtitleLine();
    if (line.isEmpty() || !event->region().intersects(line)) return;
    painter.setFont(form->subtitleLineFont(form->scale()));
    painter.setPen(full ? QColor(0xB0, 0xB0, 0xB0) : SubtitleColor(palette(), QPalette::WindowText, QPalette::Window));
    const int pad = 2 * form->scale();
    painter.drawText(line.adjusted(pad, pad, -pad, -pad), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
                     form->captionSubtitle());
}

void FormWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (FormImpl* form = owner_->Impl()) form->layOut();
}

void FormWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        if (FormImpl* form = owner_->Impl()) form->layOut();
}

FormImpl::FormImpl(TForm* owner)
    : owner_(owner), widget_(new FormWidget(owner)), client_(new QWidget(widget_)),
      fit_(*owner, CurrentWindowChoice().scale, [this](int scale) { return subtitleLineHeight(scale); }),
      scale_(fit_.Chosen()) {
    widget_->setAttribute(Qt::WA_DeleteOnClose, false);
    client_->setObjectName(QStringLiteral("client"));
    SetAccessibleAs(widget_, AccessibleAs::Frame);
    const QIcon icon = programIcon();
    if (!icon.isNull()) widget_->setWindowIcon(icon);
}

FormImpl::~FormImpl() { delete widget_; }

void FormImpl::repaintPending() {
    if (!widget_->isVisible()) return;
    // Every changed part is painted in one go, with one flush of the window: the others are
    // marked, and the synchronous repaint of the last paints them all.
    ImageWidget* last = nullptr;
    for (TControl* control : owner_->Members().controls()) {
        auto* image = dynamic_cast<ImageWidget*>(control->Impl()->widget.data());
        if (!image || !image->hasPending()) continue;
        if (last) last->markPendingDirty();
        last = image;
    }
    if (last) last->repaintPending();
}

void FormImpl::applyFrame() {
    const TForm::FrameLook look = owner_->Look();
    Qt::WindowFlags flags = Qt::Window;
    flags |= look.frame ? Qt::CustomizeWindowHint | Qt::WindowTitleHint : Qt::FramelessWindowHint;
    if (look.closeBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (look.minimize) flags |= Qt::WindowMinimizeButtonHint;
    if (look.maximize) flags |= Qt::WindowMaximizeButtonHint;
    const bool wasVisible = widget_->isVisible();
    widget_->setWindowFlags(flags);
    applySize();
    if (wasVisible) widget_->show();
}

void FormImpl::applySize() {
    // Full screen has the screen's size; the framed size is given back when it ends.
    if (fullScreen()) return;
    const int width = fit_.FramedWidth(), height = fit_.FramedHeight();
    if (owner_->BorderStyle() == bsSizeable) {
        widget_->setMinimumSize(0, 0);
        widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        widget_->resize(width, height);
    } else {
        widget_->setFixedSize(width, height);
    }
    layOut();
}

void FormImpl::fitToScreen() {
    if (fitted_) return;
    fitted_ = true;
    // On Wayland Qt makes the title bar as the window shows: the fit is made again then, and
    // only that one is said.
    const bool again = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    fitTo(WindowFrame(widget_, false), !again);
}

void FormImpl::fitAgainOnceShown() {
    if (refitted_ || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    refitted_ = true;
    // The title bar comes with the compositor's first answers after showing: looked for a
    // few times a second, for up to three seconds; a window that never gets one is fitted
    // without it.
    auto* poll = new QTimer(widget_);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, widget_, [this, poll, tries = 0]() mutable {
        const QMargins frame = widget_->windowHandle() ? widget_->windowHandle()->frameMargins() : QMargins();
        if (frame.isNull() && ++tries < 60) return;
        poll->deleteLater();
        if (!fullScreen()) fitTo(frame, true);
    });
    poll->start();
}

void FormImpl::fitTo(const QMargins& frame, bool say) {
    const QScreen* screen = screenFor(widget_);
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    if (fit_.FitTo(area.width(), area.height(), frame.left() + frame.right(), frame.top() + frame.bottom(), say)) applySize();
}

void FormImpl::placeOnScreen() {
    fitToScreen();
    const QScreen* screen = screenFor(widget_);
    if (owner_->Position() == poScreenCenter) {
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        widget_->setGeometry(CentredClientArea(widget_, area));
    } else {
        widget_->move(owner_->DesignLeft(), owner_->DesignTop());
    }
}

bool FormImpl::fullScreen() const { return coversScreen_ || (widget_->windowState() & Qt::WindowFullScreen); }

void FormImpl::setFullScreen(bool on) {
    if (on == fullScreen()) return;
    if (on) {
        if (widget_->isVisible() || placed) framedGeometry_ = widget_->geometry();
        // A fixed size would hold the window at its framed size.
        widget_->setMinimumSize(0, 0);
        widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (FullScreenIsTaken()) {
            widget_->setWindowState(widget_->windowState() | Qt::WindowFullScreen);
        } else if (const QScreen* screen = screenFor(widget_)) {
            // No window manager to ask (a kiosk, a bare X session): nothing frames the window
            // either, so it covers the screen by its own geometry.
            coversScreen_ = true;
            widget_->setGeometry(screen->geometry());
            widget_->raise();
        }
        if (widget_->isVisible()) widget_->activateWindow();
    } else {
        if (coversScreen_)
            coversScreen_ = false;
        else
            widget_->setWindowState(widget_->windowState() & ~Qt::WindowFullScreen);
        applySize();
        if (framedGeometry_.isValid()) widget_->setGeometry(framedGeometry_);
    }
    layOut();
    widget_->update();
}

void FormImpl::layOut() {
    const WindowScale::Layout layout = fit_.LayOut(fullScreen(), widget_->width(), widget_->height());
    subtitleLine_ = qRect(layout.line);
    if (client_->geometry() != qRect(layout.client)) client_->setGeometry(qRect(layout.client));
    applyScale(layout.scale);
}

QFont FormImpl::subtitleLineFont(int scale) const {
    QFont font = font_;
    if (font.pixelSize() > 0) font.setPixelSize(font.pixelSize() * scale);
    return SubtitleFace(ScaledFont(font, LineSubtitleType), captionSubtitle_);
}

int FormImpl::subtitleLineHeight(int scale) const {
    if (captionSubtitle_.isEmpty() || owner_->ClientWidth() <= 0) return 0;
    const int pad = 2 * scale;
    const QFontMetrics metrics(subtitleLineFont(scale));
    const QRect lines = metrics.boundingRect(QRect(0, 0, std::max(1, owner_->ClientWidth() * scale - 2 * pad), 1 << 20),
                                             Qt::AlignHCenter | Qt::TextWordWrap, captionSubtitle_);
    return lines.height() + 2 * pad;
}

void FormImpl::setCaption(const QString& caption, const QString& subtitle) {
    widget_->setProperty("caption", caption);
    widget_->setWindowTitle(caption);
    const QString line = QString::fromStdString(Subtitles::OnOneLine(subtitle.toStdString()));
    widget_->setAccessibleDescription(line);
    if (line == captionSubtitle_) return;
    captionSubtitle_ = line;
    applySize();
    widget_->update();
}

void FormImpl::applyScale(int scale) {
    if (scale == scale_) return;
    scale_ = scale;
    for (TControl* control : owner_->Members().controls())
        if (QWidget* w = control->Impl()->widget)
            w->setGeometry(scaled(control->Left(), control->Top(), control->Width(), control->Height()));
    setFont(font_);
    widget_->update();
}

void FormImpl::setFont(const QFont& font) {
    font_ = font;
    QFont atScale = font;
    if (font.pixelSize() > 0) atScale.setPixelSize(font.pixelSize() * scale_);
    widget_->setFont(atScale);
}

FormImpl* QtBackend::CreateForm(TForm& form) { return new FormImpl(&form); }

void QtBackend::DestroyForm(FormImpl* form) { delete form; }

void QtBackend::SetDesignBounds(TForm& form, int left, int top) {
    if (form.Position() == poDesigned) form.Impl()->widget()->move(left, top);
}

void QtBackend::SetClientSize(TForm& form, int, int) { form.Impl()->applySize(); }

void QtBackend::SetFrame(TForm& form, TPosition, TFormBorderStyle, TBorderIcons) { form.Impl()->applyFrame(); }

// The title bar shows the caption whole; its subtitle has a line beneath the title bar.
void QtBackend::SetCaption(TForm& form, const std::string& caption, const std::string& subtitle) {
    form.Impl()->setCaption(QString::fromStdString(caption), QString::fromStdString(subtitle));
}

void QtBackend::SetFont(TForm& form, const TFont& given) {
    QWidget* w = form.Impl()->widget();
    form.Impl()->setFont(QtFont(given, JapaneseFaces(given.Name)));
    // The caption's subtitle is set in the form's font.
    if (!form.Impl()->captionSubtitle().isEmpty()) form.Impl()->applySize();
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

void QtBackend::PresentForm(TForm& form) { form.Impl()->repaintPending(); }

void QtBackend::ShowForm(TForm& form) {
    FormImpl* impl = form.Impl();
    if (!impl->placed) {
        impl->placeOnScreen();
        impl->placed = true;
        // Leaving full screen then gives the framed window, centred.
        if (form.StartsInFullScreen()) impl->setFullScreen(true);
    }
    impl->widget()->show();
}

bool QtBackend::FormHasFocus(const TForm& form) { return form.Impl()->widget()->focusWidget() != nullptr; }

bool QtBackend::FormVisible(const TForm& form) { return form.Impl()->widget()->isVisible(); }
