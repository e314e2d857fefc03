// The form: a fixed top-level window whose close requests all go through Close().
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QScreen>
#include <algorithm>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Subtitles.h"
#include "platform/qt/ControlImpl.h"
#include "platform/qt/FormImpl.h"
#include "platform/qt/FrameExtents.h"
#include "platform/qt/Presents.h"
#include "platform/qt/SubtitledButton.h"

namespace {
QScreen* screenFor(const QWidget* widget) {
    if (widget && widget->screen()) return widget->screen();
    return QGuiApplication::primaryScreen();
}
}  // namespace

QStringList japaneseFamilies(const std::string& face) {
    QStringList families;
    if (!face.empty()) families << QString::fromStdString(face);
    families << QStringLiteral("IPAPGothic") << QStringLiteral("IPAGothic") << QStringLiteral("IPAexGothic")
             << QStringLiteral("VL PGothic") << QStringLiteral("VL Gothic") << QStringLiteral("TakaoPGothic")
             << QStringLiteral("Noto Sans CJK JP") << QStringLiteral("Noto Sans JP")
             << QStringLiteral("Source Han Sans JP") << QStringLiteral("Droid Sans Japanese");
    return families;
}

bool& sessionEnding() {
    static bool ending = false;
    return ending;
}

void FormWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (sessionEnding()) {
        // The play is neither counted nor saved when the session ends under it.
        event->accept();
        if (Application) Application->Terminate();
        return;
    }
    // While a box is open every other window is out of reach, close requests included.
    if (QApplication::activeModalWidget()) return;
    owner_->Close();
}

FormImpl::FormImpl(TForm* owner) : widget_(new FormWidget(owner)) {
    widget_->setAttribute(Qt::WA_DeleteOnClose, false);
    const QIcon icon = programIcon();
    if (!icon.isNull()) widget_->setWindowIcon(icon);
}

FormImpl::~FormImpl() {
    Presents::forget(this);
    delete widget_;
}

void FormImpl::destroyOwned() {
    FormMembers::destroyOwned();
    images_.clear();
}

void FormImpl::updateTabOrder() {
    const std::vector<TBitBtn*> ordered = buttonsInTabOrder();
    for (size_t i = 1; i < ordered.size(); ++i) {
        QWidget* a = ordered[i - 1]->Impl()->widget;
        QWidget* b = ordered[i]->Impl()->widget;
        if (a && b) QWidget::setTabOrder(a, b);
    }
}

void FormImpl::addImage(ImageWidget* image) { images_.push_back(image); }

void FormImpl::removeImage(ImageWidget* image) {
    if (destroying()) return;
    images_.erase(std::remove(images_.begin(), images_.end(), image), images_.end());
}

void FormImpl::repaintPending() {
    if (!widget_->isVisible()) return;
    // Every changed part is painted in one go, with one flush of the window: the others are
    // marked, and the synchronous repaint of the last paints them all.
    ImageWidget* last = nullptr;
    for (ImageWidget* image : images_) {
        if (!image->hasPending()) continue;
        if (last) last->markPendingDirty();
        last = image;
    }
    if (last) last->repaintPending();
}

void FormImpl::applyFrame() {
    Qt::WindowFlags flags = Qt::Window;
    const bool menu = borderIcons & biSystemMenu;
    switch (borderStyle) {
    case bsNone:
        flags |= Qt::FramelessWindowHint;
        break;
    case bsDialog:
        // A dialog frame shows the system menu and the close box only.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (menu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    case bsSingle:
    case bsSizeable:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (menu) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (borderIcons & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
            if (borderIcons & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
        }
        break;
    }
    const bool wasVisible = widget_->isVisible();
    widget_->setWindowFlags(flags);
    if (borderStyle == bsSizeable) {
        widget_->setMinimumSize(0, 0);
        widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        widget_->resize(clientWidth, clientHeight);
    } else {
        widget_->setFixedSize(clientWidth, clientHeight);
    }
    if (wasVisible) widget_->show();
}

void FormImpl::placeOnScreen() {
    if (position == poScreenCenter) {
        const QScreen* screen = screenFor(widget_);
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        widget_->setGeometry(CentredClientArea(widget_, area));
    } else {
        widget_->move(designLeft, designTop);
    }
}

TForm::TForm() : impl_(std::make_unique<FormImpl>(this)) {
    impl_->applyFrame();
    ApplyFont();
}

TForm::~TForm() { impl_->destroyOwned(); }

void TForm::SetDesignBounds(int left, int top) {
    impl_->designLeft = left;
    impl_->designTop = top;
    if (impl_->position == poDesigned) impl_->widget()->move(left, top);
}

void TForm::SetClientSize(int width, int height) {
    impl_->clientWidth = width;
    impl_->clientHeight = height;
    impl_->applyFrame();
}

int TForm::ClientWidth() const { return impl_->clientWidth; }
int TForm::ClientHeight() const { return impl_->clientHeight; }

void TForm::SetPosition(TPosition position) { impl_->position = position; }

void TForm::SetBorderStyle(TFormBorderStyle style) {
    impl_->borderStyle = style;
    impl_->applyFrame();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    impl_->borderIcons = icons;
    impl_->applyFrame();
}

// The title bar shows the caption and its subtitle; the caption itself is kept as given.
void TForm::SetCaption(const std::string& caption) {
    QWidget* w = impl_->widget();
    w->setProperty("caption", QString::fromStdString(caption));
    w->setWindowTitle(SubtitledTitle(QString::fromStdString(caption), QString::fromStdString(Subtitles::Of(caption))));
}

std::string TForm::Caption() const { return impl_->widget()->property("caption").toString().toStdString(); }

void TForm::ApplyFont() {
    QFont font;
    font.setFamilies(japaneseFamilies(Font.Name));
    font.setPixelSize(std::max(1, Font.PixelHeight()));
    font.setBold(Font.Style & fsBold);
    font.setItalic(Font.Style & fsItalic);
    font.setUnderline(Font.Style & fsUnderline);
    font.setStrikeOut(Font.Style & fsStrikeOut);
    QWidget* w = impl_->widget();
    w->setFont(font);
    QPalette palette = w->palette();
    if (Font.Color != clWindowText) {
        const QColor color(GetRValue(Font.Color), GetGValue(Font.Color), GetBValue(Font.Color));
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::ButtonText, color);
        w->setPalette(palette);
    }
}

void TForm::Hide(TCloseAction action) {
    if (action == caMinimize)
        impl_->widget()->showMinimized();
    else
        impl_->widget()->hide();
}

void TForm::Update() {
    // Inside a tick the frame reaches the screen when the tick's handler returns, before
    // anything else runs: a fill and the text drawn on it straight after are shown together.
    if (Presents::gathering())
        Presents::request(impl_.get());
    else
        impl_->repaintPending();
}

void TForm::Show() {
    if (!impl_->placed) {
        impl_->placeOnScreen();
        impl_->placed = true;
    }
    impl_->updateTabOrder();
    QWidget* w = impl_->widget();
    w->show();
    if (!w->focusWidget())
        if (TBitBtn* first = impl_->firstTabStop()) first->SetFocus();
}

bool TForm::Visible() const { return impl_->widget()->isVisible(); }
