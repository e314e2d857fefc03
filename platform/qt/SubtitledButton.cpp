#include "platform/qt/SubtitledButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/BoxLayout.h"
#include "platform/BoxMeasures.h"
#include "platform/Subtitles.h"
#include "platform/qt/BitmapImage.h"

void SubtitledButton::setSubtitle(const QString& subtitle, const std::optional<QString>& description) {
    subtitle_ = subtitle;
    setAccessibleDescription(description ? *description
                                         : QString::fromStdString(Subtitles::WithoutAccessKey(subtitle.toStdString())));
    updateGeometry();
    update();
}

QFont SubtitledButton::subtitleFont() const { return SubtitleFace(ScaledFont(font(), ButtonSubtitleType), subtitle_); }

QSize SubtitledButton::sizeHint() const {
    QSize size = QPushButton::sizeHint();
    if (subtitle_.isEmpty()) return size;
    const QFontMetrics small(subtitleFont());
    const QRect lines = small.boundingRect(QRect(0, 0, 4096, 4096), Qt::AlignCenter | Qt::TextShowMnemonic, subtitle_);
    AddSubtitle(size.rwidth(), size.rheight(), lines.width(), lines.height());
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
    const int mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    const int subtitleMnemonic = SubtitleMarksKey(caption.toStdString()) ? mnemonic : int(Qt::TextHideMnemonic);
    const QRect subtitleLines = small.boundingRect(contents, Qt::AlignHCenter | Qt::TextWordWrap | subtitleMnemonic, subtitle_);
    const ButtonLines lines = SubtitledButtonLines(LayerRect(contents), big.height(), subtitleLines.height(), small.height());

    style()->drawItemText(&painter, QtRect(lines.caption), Qt::AlignCenter | mnemonic, option.palette, isEnabled(), caption,
                          QPalette::ButtonText);
    // Plain text: no markup; its "&" marks a key, never shown itself.
    painter.setFont(subtitleFont());
    painter.setPen(SubtitleColor(option.palette, QPalette::ButtonText, QPalette::Button));
    painter.drawText(QtRect(lines.subtitle), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | subtitleMnemonic, subtitle_);
}
