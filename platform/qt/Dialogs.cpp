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
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "platform/Backend.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/qt/FormImpl.h"
#include "platform/qt/FrameExtents.h"
#include "platform/qt/Presents.h"
#include "platform/qt/WindowChoice.h"
#include "platform/qt/SubtitledButton.h"

namespace {

class BoxDialog : public QDialog {
public:
    BoxDialog(QWidget* parent, TModalResult escape) : QDialog(parent), escape_(escape) {}
    void addButton(QPushButton* button) { buttons_.push_back(button); }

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
            for (QPushButton* button : buttons_) {
                const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
                if (!mnemonic.isEmpty() && mnemonic[0].key() == Qt::Key(event->key())) {
                    button->click();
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
    std::vector<QPushButton*> buttons_;
};

// The width a title bar needs for the whole caption: window managers draw it in a title font
// that is often bold and a little larger, beside the window's icon, its close box and room
// for a button or two more.
int captionWidth(const QWidget& dialog, const QString& caption) {
    QFont title = dialog.font();
    title.setBold(true);
    if (title.pixelSize() > 0) title.setPixelSize(title.pixelSize() + 1);
    else title.setPointSizeF(title.pointSizeF() + 1);
    const int button = std::max(20, dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog));
    return QFontMetrics(title).horizontalAdvance(caption) + 4 * button + 16;
}

QScreen* boxScreen() {
    if (Application && Application->MainForm()) {
        QWidget* w = Application->MainForm()->Impl()->widget();
        if (w && w->isVisible() && w->screen()) return w->screen();
    }
    return QGuiApplication::primaryScreen();
}

// A label of plain text that takes no clicks and no selection.
QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// As wide as its longest line in its font, wrapped at `limit` where that is wider.
void wrapAt(QLabel* label, int limit) {
    const QFontMetrics metrics(label->font());
    int natural = 0;
    for (const QString& line : label->text().split(QLatin1Char('\n')))
        natural = std::max(natural, metrics.horizontalAdvance(line) + 2);
    if (natural > limit) {
        label->setWordWrap(true);
        label->setFixedWidth(limit);
    }
}

// Boxes are drawn at the main window's scale (its chosen one before it shows).
int boxScale() {
    if (Application && Application->MainForm()) return Application->MainForm()->Impl()->scale();
    return CurrentWindowChoice().scale;
}

class QtDialogPresenter : public DialogPresenter {
public:
    TModalResult Present(const BoxRequest& box) override {
        if (!qApp) {
            std::fprintf(stderr, "%s: %s\n", box.Caption.c_str(), box.Text.c_str());
            return box.Kind == BoxKind::Confirmation ? mrCancel : mrOk;
        }
        QWidget* parent = nullptr;
        if (Application && Application->MainForm()) {
            QWidget* w = Application->MainForm()->Impl()->widget();
            if (w && w->isVisible()) parent = w;
        }
        BoxDialog dialog(parent, EscapeResult(box.Buttons));
        dialog.setObjectName(QStringLiteral("box"));
        dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        const QString title = SubtitledTitle(QString::fromStdString(box.Caption), QString::fromStdString(box.CaptionSubtitle));
        dialog.setWindowTitle(title);
        dialog.setWindowModality(Qt::ApplicationModal);
        QFont font = dialog.font();
        font.setFamilies(japaneseFamilies(font.family().toStdString()));
        dialog.setFont(font);
        // The title bar is the window manager's, in its own font at its own size.
        const int captionMinimum = captionWidth(dialog, title);
        // Its texts, spacing and buttons at the window's scale.
        const int k = boxScale();
        if (k > 1) dialog.setFont(ScaledFont(font, k, 1));

        auto* grid = new QGridLayout(&dialog);
        grid->setSizeConstraint(QLayout::SetFixedSize);
        grid->setContentsMargins(16 * k, 16 * k, 16 * k, 12 * k);
        grid->setHorizontalSpacing(14 * k);
        grid->setVerticalSpacing(16 * k);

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

        QScreen* screen = boxScreen();
        const QString text = QString::fromStdString(box.Text);
        QLabel* label = plainLabel(&dialog, QStringLiteral("text"), text);
        // Wrapped at half the screen's width.
        const int limit = screen ? screen->geometry().width() / 2 : 640;
        wrapAt(label, limit);

        // The subtitle, on its own lines beneath the text, smaller and in a softer colour; a
        // screen reader reads the text's label as the original, then the translation.
        if (!box.TextSubtitle.empty()) {
            const QString subtitle = QString::fromStdString(box.TextSubtitle);
            QLabel* second = plainLabel(&dialog, QStringLiteral("subtitle"), subtitle);
            QFont small = ScaledFont(label->font(), 9, 10, 8, 0.0);
            small.setFamilies(subtitleFamilies(label->font().families()));
            second->setFont(small);
            QPalette palette = second->palette();
            palette.setColor(QPalette::WindowText, SubtitleColor(palette, QPalette::WindowText, QPalette::Window));
            second->setPalette(palette);
            wrapAt(second, limit);
            label->setAccessibleName(text + QLatin1Char('\n') + subtitle);
            // The text and its subtitle read as one block.
            auto* texts = new QVBoxLayout;
            texts->setSpacing(4);
            texts->addWidget(label, 0, Qt::AlignLeft);
            texts->addWidget(second, 0, Qt::AlignLeft);
            grid->addLayout(texts, 0, textColumn, Qt::AlignVCenter | Qt::AlignLeft);
        } else {
            grid->addWidget(label, 0, textColumn, Qt::AlignVCenter | Qt::AlignLeft);
        }

        auto* row = new QHBoxLayout;
        row->addStretch(1);
        QPushButton* first = nullptr;
        for (size_t i = 0; i < box.Buttons.size(); ++i) {
            const std::string& caption = box.Buttons[i];
            auto* button = new SubtitledButton(QString::fromStdString(caption), &dialog);
            if (i < box.ButtonSubtitles.size()) button->setSubtitle(QString::fromStdString(box.ButtonSubtitles[i]));
            button->setObjectName(QString::fromStdString(caption));
            button->setMinimumWidth(75 * k);
            const TModalResult result = ResultOfCaption(caption);
            QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, result] { dialog.done(result); });
            dialog.addButton(button);
            row->addWidget(button);
            if (!first) first = button;
        }
        row->addStretch(1);
        grid->addLayout(row, 1, 0, 1, textColumn + 1);
        // Never narrower than its caption needs to show whole in the title bar.
        const QMargins margins = grid->contentsMargins();
        grid->setColumnMinimumWidth(textColumn, std::max(0, captionMinimum - margins.left() - margins.right() - iconColumnWidth));

        // The first button is the default and has the focus.
        if (first) {
            first->setDefault(true);
            first->setFocus(Qt::OtherFocusReason);
        }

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

DialogPresenter& RealDialogPresenter() {
    static QtDialogPresenter presenter;
    return presenter;
}

// A box runs its own event loop: what a tick drew before it opened is on screen first, and
// while it is open the windows behind it present at once again.
TModalResult RunBox(const BoxRequest& box, DialogPresenter& presenter) {
    Presents::LoopScope loop;
    return presenter.Present(box);
}
