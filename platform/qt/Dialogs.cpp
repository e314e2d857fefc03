// The real Qt boxes: the presenter that builds them, and the loop scope a box runs in.
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/Backend.h"
#include "platform/BoxMeasures.h"
#include "platform/Dialogs.h"
#include "platform/FontFaces.h"
#include "platform/Forms.h"
#include "platform/WindowChoice.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/FormImpl.h"
#include "platform/qt/FrameExtents.h"
#include "platform/qt/QtTextInk.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/SubtitledButton.h"

namespace {

class BoxDialog : public QDialog {
public:
    BoxDialog(QWidget* parent, TModalResult escape) : QDialog(parent), escape_(escape) {}
    void addButton(SubtitledButton* button) { buttons_.push_back(button); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
        if (event->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
            done(escape_);
            return;
        }
        // A button's underlined letter presses it, with Alt or, as in the desktop's own
        // boxes, without; Alt is caught here too when no shortcut took it first (a box the
        // window system has not yet made active).
        if (mods == Qt::NoModifier || mods == Qt::AltModifier) {
            // The captions' keys first, then those the subtitles mark.
            for (bool subtitles : {false, true}) {
                for (SubtitledButton* button : buttons_) {
                    const QKeySequence mnemonic = subtitles ? button->subtitleKey() : QKeySequence::mnemonic(button->text());
                    if (!mnemonic.isEmpty() && mnemonic[0].key() == Qt::Key(event->key())) {
                        button->click();
                        return;
                    }
                }
            }
        }
        QDialog::keyPressEvent(event);
    }
    // The close box or Alt+F4: the box gives mrCancel whatever its buttons.
    void reject() override { done(mrCancel); }

private:
    TModalResult escape_;
    std::vector<SubtitledButton*> buttons_;
};

// The width a title bar needs for the whole caption: window managers draw it in a title font
// that is often bold and a little larger.
int captionWidth(const QWidget& dialog, const QString& caption) {
    QFont title = dialog.font();
    title.setBold(true);
    if (title.pixelSize() > 0) title.setPixelSize(title.pixelSize() + 1);
    else title.setPointSizeF(title.pointSizeF() + 1);
    return TitleBarWidth(QFontMetrics(title).horizontalAdvance(caption),
                         dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog));
}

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

// As wide as its longest line in its font, wrapped at `limit` where that is wider.
void wrapAt(QLabel* label, int limit) {
    const QFontMetrics metrics(label->font());
    int longest = 0;
    for (const QString& line : label->text().split(QLatin1Char('\n'))) longest = std::max(longest, metrics.horizontalAdvance(line));
    if (Wraps(longest, limit)) {
        label->setWordWrap(true);
        label->setFixedWidth(limit);
    }
}

// Boxes are drawn at the scale the main window takes; before there is one, at the chosen scale,
// or the largest below it at which the box fits the screen.
const TForm* mainForm() { return Application ? Application->MainForm() : nullptr; }

// The main window while it shows: the box's parent, on whose screen it opens.
QWidget* shownMainWindow() {
    QWidget* w = mainForm() ? mainForm()->Impl()->widget() : nullptr;
    return w && w->isVisible() ? w : nullptr;
}

// Where a box may lie: the screen's available area less the frame the window manager puts
// around it.
QSize roomFor(QWidget* dialog, QScreen* screen) {
    if (!screen) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QMargins frame = WindowFrame(dialog, true);
    const QRect area = screen->availableGeometry();
    return QSize(std::max(1, area.width() - frame.left() - frame.right()), std::max(1, area.height() - frame.top() - frame.bottom()));
}

struct BuiltBox {
    std::unique_ptr<BoxDialog> dialog;
    QWidget* texts = nullptr;       // the text and its subtitle
    QGridLayout* grid = nullptr;
    int textColumn = 0;
    SubtitledButton* first = nullptr;
};

BuiltBox build(const BoxRequest& box, QWidget* parent, int k, QScreen* screen) {
    BuiltBox built;
    built.dialog = std::make_unique<BoxDialog>(parent, EscapeResult(box.Buttons));
    BoxDialog& dialog = *built.dialog;
    dialog.setObjectName(QStringLiteral("box"));
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const QString title = SubtitledTitle(QString::fromStdString(box.Caption), QString::fromStdString(box.CaptionSubtitle));
    dialog.setWindowTitle(title);
    dialog.setWindowModality(Qt::ApplicationModal);
    QFont font = dialog.font();
    font.setFamilies(families(JapaneseFaces(font.family().toStdString())));
    dialog.setFont(font);
    // The title bar is the window manager's, in its own font at its own size.
    const int captionMinimum = captionWidth(dialog, title);
    // Its texts, spacing and buttons at the window's scale.
    if (k > 1) dialog.setFont(ScaledFont(font, k, 1));

    auto* grid = new QGridLayout(&dialog);
    built.grid = grid;
    grid->setSizeConstraint(QLayout::SetFixedSize);
    const BoxMeasures measures(k);
    grid->setContentsMargins(measures.left, measures.top, measures.right, measures.bottom);
    grid->setHorizontalSpacing(measures.column);
    grid->setVerticalSpacing(measures.row);

    QStyle::StandardPixmap icon = QStyle::SP_CustomBase;
    if (box.Kind == BoxKind::Confirmation) icon = QStyle::SP_MessageBoxQuestion;
    if (box.Kind == BoxKind::Error) icon = QStyle::SP_MessageBoxCritical;
    int textColumn = 0;
    int iconColumnWidth = 0;
    if (icon != QStyle::SP_CustomBase) {
        auto* iconLabel = new QLabel(&dialog);
        iconLabel->setObjectName(QStringLiteral("icon"));
        const int size = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog) * k;
        iconLabel->setPixmap(dialog.style()->standardIcon(icon, nullptr, &dialog).pixmap(size, size));
        iconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        grid->addWidget(iconLabel, 0, 0, Qt::AlignTop);
        textColumn = 1;
        iconColumnWidth = size + grid->horizontalSpacing();
    }
    built.textColumn = textColumn;

    // The text and its subtitle read as one block, in a widget of their own that a scroll
    // area can take where they are taller than the screen.
    auto* texts = new QWidget(&dialog);
    texts->setObjectName(QStringLiteral("texts"));
    built.texts = texts;
    auto* column = new QVBoxLayout(texts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(measures.lines);
    const QString text = QString::fromStdString(box.Text);
    QLabel* label = plainLabel(texts, QStringLiteral("text"), text);
    // Wrapped at half the screen's width.
    const int limit = BoxWrapWidth(screen ? screen->geometry().width() : 0);
    wrapAt(label, limit);
    column->addWidget(label, 0, Qt::AlignLeft);

    // The subtitle, on its own lines beneath the text, smaller, in a softer colour and in the
    // face of its script. A screen reader hears the text's label as the original and then the
    // translation, once: the subtitle's own label is not read again.
    if (!box.TextSubtitle.empty()) {
        const QString subtitle = QString::fromStdString(box.TextSubtitle);
        QLabel* second = plainLabel<QuietLabel>(texts, QStringLiteral("subtitle"), subtitle);
        second->setFont(SubtitleFace(ScaledFont(dialog.font(), 9, 10, 8, 0.0), subtitle));
        QPalette palette = second->palette();
        palette.setColor(QPalette::WindowText, SubtitleColor(palette, QPalette::WindowText, QPalette::Window));
        second->setPalette(palette);
        wrapAt(second, limit);
        label->setAccessibleName(text + QLatin1Char('\n') + subtitle);
        column->addWidget(second, 0, Qt::AlignLeft);
    }
    grid->addWidget(texts, 0, textColumn, Qt::AlignVCenter | Qt::AlignLeft);

    // The buttons as wide as the scale makes them, unless the screen is narrower.
    // (The frame is asked for only once the box has its fixed size: a window manager frames a
    // window it may resize differently.)
    const int widest = screen ? screen->availableGeometry().width() - 16 : QWIDGETSIZE_MAX;
    const int buttonWidth = measures.ButtonWidth(int(box.Buttons.size()), widest);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (size_t i = 0; i < box.Buttons.size(); ++i) {
        const std::string& caption = box.Buttons[i];
        auto* button = new SubtitledButton(QString::fromStdString(caption), &dialog);
        if (i < box.ButtonSubtitles.size()) button->setSubtitle(QString::fromStdString(box.ButtonSubtitles[i]));
        button->setObjectName(QString::fromStdString(caption));
        button->setMinimumWidth(buttonWidth);
        const TModalResult result = ResultOfCaption(caption);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, result] { dialog.done(result); });
        dialog.addButton(button);
        row->addWidget(button);
        if (!built.first) built.first = button;
    }
    row->addStretch(1);
    grid->addLayout(row, 1, 0, 1, textColumn + 1);
    // Never narrower than its caption needs to show whole in the title bar (nor than the screen).
    grid->setColumnMinimumWidth(textColumn, measures.TextsWidth(captionMinimum, widest, iconColumnWidth));
    dialog.adjustSize();
    return built;
}

// Where the texts are taller than the room, they scroll inside the box, its buttons in view.
void scrollTexts(BuiltBox& built, const QSize& room) {
    BoxDialog& dialog = *built.dialog;
    built.grid->activate();
    const int excess = dialog.height() - room.height();
    if (excess <= 0) return;
    const QSize texts = built.texts->size();
    auto* scroll = new QScrollArea(&dialog);
    scroll->setObjectName(QStringLiteral("scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setFocusPolicy(Qt::NoFocus);
    built.grid->removeWidget(built.texts);
    scroll->setWidget(built.texts);
    built.texts->resize(texts);
    const int bar = scroll->verticalScrollBar()->sizeHint().width();
    scroll->setFixedSize(std::min(texts.width() + bar, std::max(1, room.width() - bar)), std::max(1, texts.height() - excess));
    built.grid->addWidget(scroll, 0, built.textColumn, Qt::AlignVCenter | Qt::AlignLeft);
    dialog.adjustSize();
    // What the layout adds around the scroll area comes off it too.
    built.grid->activate();
    if (const int more = dialog.height() - room.height(); more > 0) {
        scroll->setFixedHeight(std::max(1, scroll->height() - more));
        dialog.adjustSize();
    }
}

class QtDialogPresenter : public DialogPresenter {
public:
    TModalResult Present(const BoxRequest& box) override {
        if (!qApp) {
            std::fprintf(stderr, "%s: %s\n", box.Caption.c_str(), box.Text.c_str());
            return box.Kind == BoxKind::Confirmation ? mrCancel : mrOk;
        }
        QWidget* parent = shownMainWindow();
        QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
        // At the window's scale; before a window, the chosen one down to the one that fits.
        // A text taller than the screen scrolls.
        int k = mainForm() ? mainForm()->Impl()->boxScale() : CurrentWindowChoice().scale;
        BuiltBox built = build(box, parent, k, screen);
        QSize room = roomFor(built.dialog.get(), screen);
        while (!mainForm() && k > 1 && (built.dialog->width() > room.width() || built.dialog->height() > room.height())) {
            built = build(box, parent, --k, screen);
            room = roomFor(built.dialog.get(), screen);
        }
        scrollTexts(built, room);
        BoxDialog& dialog = *built.dialog;

        // The first button is the default and has the focus.
        if (built.first) {
            built.first->setDefault(true);
            built.first->setFocus(Qt::OtherFocusReason);
        }

        // Its final size, the text's wrapping included, before it is centred.
        dialog.ensurePolished();
        built.grid->activate();
        dialog.adjustSize();
        if (screen) {
            dialog.setGeometry(CentredClientArea(&dialog, screen->availableGeometry()));
        }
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

TModalResult QtBackend::RunBox(const BoxRequest& box, DialogPresenter& presenter) { return presenter.Present(box); }
