#include "platform/qt/SubtitledButton.h"

#include <QFontInfo>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/BoxLayout.h"
#include "platform/BoxMeasures.h"
#include "platform/FontFaces.h"
#include "platform/Subtitles.h"
#include "platform/qt/QtTextInk.h"

QFont ScaledFont(QFont font, const TypeScale& scale) {
    if (font.pixelSize() > 0) font.setPixelSize(scale.Pixels(font.pixelSize()));
    else font.setPointSizeF(scale.Points(font.pointSizeF()));
    return font;
}

QFont SubtitleFace(QFont font, const QString& text) {
    // The face fontconfig gives for "sans-serif", by its own name: Qt passes over a family
    // list's aliases and would take the Japanese face behind it.
    static const std::string sans = [] {
        QFont probe(QStringLiteral("sans-serif"));
        probe.setStyleHint(QFont::SansSerif);
        return QFontInfo(probe).family().toStdString();
    }();
    const QStringList given = font.families().isEmpty() ? QStringList{font.family()} : font.families();
    font.setFamilies(families(SubtitleFaces(Strings(given), text.toStdString(), sans)));
    return font;
}

QColor SubtitleColor(const QPalette& palette, QPalette::ColorRole text, QPalette::ColorRole background) {
    return QColor(QRgb(Subtitles::LineColor(palette.color(text).rgb(), palette.color(background).rgb())));
}

QString SubtitledTitle(const QString& caption, const QString& subtitle) {
    // "[*]" in a title is Qt's mark for unsaved changes; doubled it shows as written.
    const QString shown = QString(subtitle).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return QString::fromStdString(Subtitles::Titled(caption.toStdString(), shown.toStdString()));
}

void SubtitledButton::setSubtitle(const QString& subtitle) {
    subtitle_ = subtitle;
    setAccessibleDescription(QString::fromStdString(Subtitles::WithoutAccessKey(subtitle.toStdString())));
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
    // A subtitle's "&" is a key only where the caption has one.
    const int subtitleMnemonic = AccessKey(caption.toStdString()).empty() ? int(Qt::TextHideMnemonic) : mnemonic;
    const QRect subtitleLines = small.boundingRect(contents, Qt::AlignHCenter | Qt::TextWordWrap | subtitleMnemonic, subtitle_);
    const ButtonLines lines = SubtitledButtonLines(contents.top(), contents.height(), big.height(), subtitleLines.height(), small.height());
    const QRect captionArea(contents.left(), lines.captionTop, contents.width(), big.height());
    const QRect subtitleArea(contents.left(), lines.subtitleTop, contents.width(), lines.subtitleHeight);

    style()->drawItemText(&painter, captionArea, Qt::AlignCenter | mnemonic, option.palette, isEnabled(), caption,
                          QPalette::ButtonText);
    // Plain text: no markup; its "&" marks a key, never shown itself.
    painter.setFont(subtitleFont());
    painter.setPen(SubtitleColor(option.palette, QPalette::ButtonText, QPalette::Button));
    painter.drawText(subtitleArea, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | subtitleMnemonic, subtitle_);
}
