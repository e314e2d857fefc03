#include "platform/qt/SubtitledButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "platform/qt/FormImpl.h"

namespace {
// Between the caption and the subtitle, and around both.
constexpr int Gap = 1;
}  // namespace

QFont ScaledFont(QFont font, int numerator, int denominator, int leastPixels, double leastPoints) {
    if (font.pixelSize() > 0) font.setPixelSize(std::max(leastPixels, font.pixelSize() * numerator / denominator));
    else font.setPointSizeF(std::max(leastPoints, font.pointSizeF() * numerator / denominator));
    return font;
}

QColor SubtitleColor(const QPalette& palette, QPalette::ColorRole text, QPalette::ColorRole background) {
    const QColor a = palette.color(text), b = palette.color(background);
    return QColor((a.red() * 3 + b.red() * 2) / 5, (a.green() * 3 + b.green() * 2) / 5, (a.blue() * 3 + b.blue() * 2) / 5);
}

QString SubtitledTitle(const QString& caption, const QString& subtitle) {
    if (subtitle.isEmpty()) return caption;
    // "[*]" in a title is Qt's mark for unsaved changes; doubled it shows as written.
    QString shown = subtitle;
    shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return caption + QStringLiteral(" — ") + shown;
}

void SubtitledButton::setSubtitle(const QString& subtitle) {
    subtitle_ = subtitle;
    setAccessibleDescription(subtitle);
    updateGeometry();
    update();
}

QFont SubtitledButton::subtitleFont() const {
    QFont small = ScaledFont(font(), 3, 4, 8, 6.0);
    small.setFamilies(subtitleFamilies(font().families()));
    return small;
}

QSize SubtitledButton::sizeHint() const {
    QSize size = QPushButton::sizeHint();
    if (subtitle_.isEmpty()) return size;
    const QFontMetrics small(subtitleFont());
    const QRect lines = small.boundingRect(QRect(0, 0, 4096, 4096), Qt::AlignCenter, subtitle_);
    size.rheight() += lines.height() + Gap;
    size.rwidth() = std::max(size.width(), lines.width() + 16);
    return size;
}

void SubtitledButton::paintEvent(QPaintEvent* event) {
    if (subtitle_.isEmpty()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    // The caption and the subtitle, centred together in the button's contents.
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QFontMetrics big(font()), small(subtitleFont());
    const QRect subtitleLines = small.boundingRect(contents, Qt::AlignHCenter | Qt::TextWordWrap, subtitle_);
    const int total = big.height() + Gap + subtitleLines.height();
    const int top = contents.top() + std::max(0, (contents.height() - total) / 2);
    const QRect captionArea(contents.left(), top, contents.width(), big.height());
    const QRect subtitleArea(contents.left(), top + big.height() + Gap, contents.width(),
                             std::max(small.height(), contents.bottom() + 1 - (top + big.height() + Gap)));

    int mnemonic = Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) mnemonic = Qt::TextHideMnemonic;
    style()->drawItemText(&painter, captionArea, Qt::AlignCenter | mnemonic, option.palette, isEnabled(), caption,
                          QPalette::ButtonText);
    // Plain text: no mnemonic, no markup.
    painter.setFont(subtitleFont());
    painter.setPen(SubtitleColor(option.palette, QPalette::ButtonText, QPalette::Button));
    painter.drawText(subtitleArea, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, subtitle_);
}
