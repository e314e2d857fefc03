// The real Qt boxes: the presenter that builds, lays out and shows them.
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <memory>

#include "platform/Backend.h"
#include "platform/BoxLayout.h"
#include "platform/BoxMeasures.h"
#include "platform/Dialogs.h"
#include "platform/FontFaces.h"
#include "platform/Forms.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/BitmapImage.h"
#include "platform/qt/FormImpl.h"
#include "platform/qt/FrameExtents.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/SubtitledButton.h"

namespace {

// A label of plain text that takes no clicks and no selection.
template <typename Label = QLabel>
QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

BoxSize sizeOf(const QSize& size) { return {size.width(), size.height()}; }

// Its size: as wide as its longest line in its font, wrapped at `limit` where that is wider.
BoxSize wrapAt(QLabel* label, int limit) {
    const QSize natural = label->sizeHint();
    if (!Wraps(natural.width(), limit)) return sizeOf(natural);
    label->setWordWrap(true);
    return {limit, label->heightForWidth(limit)};
}

// A box's window at the scale k, its widgets made and measured (`parts`), placed by place().
class BoxDialog : public QDialog {
public:
    BoxDialog(const BoxRequest& box, QWidget* parent, int k, QScreen* screen);
    void place(const BoxLayout& layout);
    BoxParts parts;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const Qt::KeyboardModifiers mods = HeldModifiers(event);
        if (event->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
            done(escape_);
            return;
        }
        // A button's underlined letter presses it, with Alt or, as in the desktop's own
        // boxes, without; Alt is caught here too when no shortcut took it first (a box the
        // window system has not yet made active).
        if (mods == Qt::NoModifier || mods == Qt::AltModifier) {
            for (const BoxKey& key : keys_) {
                if (QKeySequence::mnemonic(QLatin1Char('&') + QString::fromStdString(key.key))[0].key() == Qt::Key(event->key())) {
                    buttons_[size_t(key.button)]->click();
                    return;
                }
            }
        }
        QDialog::keyPressEvent(event);
    }
    // The close box or Alt+F4: the box gives mrCancel whatever its buttons.
    void reject() override { done(mrCancel); }

private:
    TModalResult escape_;
    std::vector<BoxKey> keys_;
    QLabel* icon_ = nullptr;
    QWidget* texts_ = nullptr;  // the text and its subtitle
    QLabel* text_ = nullptr;
    QLabel* subtitle_ = nullptr;
    std::vector<SubtitledButton*> buttons_;
};

BoxDialog::BoxDialog(const BoxRequest& box, QWidget* parent, int k, QScreen* screen)
    : QDialog(parent), escape_(EscapeResult(box.Buttons)), keys_(BoxKeys(box.Buttons, box.ButtonSubtitles)) {
    setObjectName(QStringLiteral("box"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    const QString title = SubtitledTitle(QString::fromStdString(box.Caption), QString::fromStdString(box.CaptionSubtitle));
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    setFont(InFaces(font(), JapaneseFaces(font().family().toStdString())));
    // The title bar is the window manager's, in its own font at its own size.
    parts.caption = TitleBarWidth(QFontMetrics(ScaledFont(this->font(), TitleBarType)).horizontalAdvance(title),
                                  style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    // Its texts, spacing and buttons at the window's scale.
    if (k > 1) setFont(ScaledFont(font(), {k, 1}));

    if (const BoxIcon icon = IconOf(box.Kind); icon != BoxIcon::None) {
        icon_ = new QLabel(this);
        icon_->setObjectName(QStringLiteral("icon"));
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this) * k;
        const auto shown = icon == BoxIcon::Question ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxCritical;
        icon_->setPixmap(style()->standardIcon(shown, nullptr, this).pixmap(size, size));
        icon_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    }

    // The text and its subtitle read as one block, in a widget of their own that a scroll
    // area can take where they are taller than the screen.
    texts_ = new QWidget(this);
    texts_->setObjectName(QStringLiteral("texts"));
    const QString text = QString::fromStdString(box.Text);
    text_ = plainLabel(texts_, QStringLiteral("text"), text);
    // The subtitle, on its own lines beneath the text, smaller, in a softer colour and in the
    // face of its script. A screen reader hears the text's label as the original and then the
    // translation, once: the subtitle's own label is not read again.
    if (!box.TextSubtitle.empty()) {
        const QString subtitle = QString::fromStdString(box.TextSubtitle);
        subtitle_ = plainLabel<QuietLabel>(texts_, QStringLiteral("subtitle"), subtitle);
        subtitle_->setFont(SubtitleFace(ScaledFont(this->font(), LineSubtitleType), subtitle));
        QPalette palette = subtitle_->palette();
        palette.setColor(QPalette::WindowText, SubtitleColor(palette, QPalette::WindowText, QPalette::Window));
        subtitle_->setPalette(palette);
        text_->setAccessibleName(text + QLatin1Char('\n') + subtitle);
    }

    for (size_t i = 0; i < box.Buttons.size(); ++i) {
        const std::string& caption = box.Buttons[i];
        auto* button = new SubtitledButton(QString::fromStdString(caption), this);
        if (i < box.ButtonSubtitles.size()) button->setSubtitle(QString::fromStdString(box.ButtonSubtitles[i]));
        button->setObjectName(QString::fromStdString(caption));
        const TModalResult result = ResultOfCaption(caption);
        QObject::connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        buttons_.push_back(button);
    }

    // Measured as they will show: polished, the texts wrapped at half the screen's width.
    ensurePolished();
    if (icon_) parts.icon = sizeOf(icon_->sizeHint());
    const int limit = BoxWrapWidth(screen ? screen->geometry().width() : 0);
    parts.text = wrapAt(text_, limit);
    if (subtitle_) parts.subtitle = wrapAt(subtitle_, limit);
    for (SubtitledButton* button : buttons_) parts.buttons.push_back(sizeOf(button->sizeHint()));
    parts.scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The first button is the default and has the focus.
    if (!buttons_.empty()) {
        buttons_.front()->setDefault(true);
        buttons_.front()->setFocus(Qt::OtherFocusReason);
    }
    // Where a box may lie: the screen's available area less the frame the window manager puts
    // around it, asked once the box has a fixed size (a window manager frames a window it may
    // resize differently); place() gives it its own.
    if (screen) {
        setFixedSize(size());
        parts.screen = sizeOf(screen->availableGeometry().size());
        parts.frame = WindowFrame(this, true);
    }
}

void BoxDialog::place(const BoxLayout& layout) {
    if (icon_) icon_->setGeometry(QtRect(layout.icon));
    text_->setGeometry(QtRect(layout.text));
    if (subtitle_) subtitle_->setGeometry(QtRect(layout.subtitle));
    texts_->resize(layout.block.width, layout.block.height);
    if (layout.scrolls) {
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidget(texts_);
        scroll->setGeometry(QtRect(layout.texts));
    } else {
        texts_->setGeometry(QtRect(layout.texts));
    }
    for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setGeometry(QtRect(layout.buttons[i]));
    setFixedSize(layout.client.width, layout.client.height);
}

class QtDialogPresenter : public DialogPresenter {
public:
    TModalResult Present(const BoxRequest& box) override {
        if (!qApp) return UnshownBox(box);
        FormImpl* main = Application && Application->MainForm() ? Application->MainForm()->Impl() : nullptr;
        // The main window while it shows: the box's parent, on whose screen it opens.
        QWidget* parent = main && main->widget()->isVisible() ? main->widget() : nullptr;
        QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
        // At the window's scale (LayOutBoxOver); a text taller than the screen scrolls.
        std::unique_ptr<BoxDialog> built;
        const BoxLayout layout = LayOutBoxOver(main, [&](int k) {
            built = std::make_unique<BoxDialog>(box, parent, k, screen);
            return built->parts;
        });
        BoxDialog& dialog = *built;
        dialog.place(layout);

        if (screen) dialog.setGeometry(QtRect(PlacedBox(layout, LayerRect(screen->availableGeometry()), dialog.parts.frame)));
        QPointer<QWidget> before = QApplication::activeWindow();
        if (!before) before = parent;
        // The box takes the keyboard as soon as it shows, also where no window manager
        // hands it over.
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.raise();
            dialog.activateWindow();
        });
        const TModalResult result = dialog.exec();
        // Give the keyboard back to the window behind the box, as the desktop's own boxes
        // do; a bare X server would otherwise leave no window with the focus.
        if (before && before->isVisible()) before->activateWindow();
        return result;
    }
};

}  // namespace

DialogPresenter& QtBackend::Boxes() {
    static QtDialogPresenter presenter;
    return presenter;
}
