#include "platform/qt/SubtitledButton.h"

#include <QFontInfo>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "platform/BoxMeasures.h"
#include "platform/FontFaces.h"
#include "platform/Subtitles.h"
#include "platform/qt/QtTextInk.h"

QFont ScaledFont(QFont font, int numerator, int denominator, int leastPixels, double leastPoints) {
    if (font.pixelSize() > 0) font.setPixelSize(std::max(leastPixels, font.pixelSize() * numerator / denominator));
    else font.setPointSizeF(std::max(leastPoints, font.pointSizeF() * numerator / denominator));
    return font;
}

QFont SubtitleFace(QFont font, const QString& text) {
    // A text without kana or kanji is set in the system's sans face, with the Japanese faces
    // behind it for any other script; the faces that suit the subtitles' language first.
    QStringList families = ::families(SubtitleFaces(faces(font.families().isEmpty() ? QStringList{font.family()} : font.families())));
    if (!WantsJapaneseFace(text.toStdString())) {
        // The face fontconfig gives for "sans-serif", by its own name: Qt passes over a
        // family list's aliases and would take the Japanese face behind it.
        static const QString sans = [] {
            QFont probe(QStringLiteral("sans-serif"));
            probe.setStyleHint(QFont::SansSerif);
            return QFontInfo(probe).family();
        }();
        if (!sans.isEmpty()) {
            families.removeAll(sans);
            families.prepend(sans);
        }
    }
    font.setFamilies(families);
    return font;
}

QColor SubtitleColor(const QPalette& palette, QPalette::ColorRole text, QPalette::ColorRole background) {
    const QColor a = palette.color(text), b = palette.color(background);
    return QColor((a.red() * 3 + b.red() * 2) / 5, (a.green() * 3 + b.green() * 2) / 5, (a.blue() * 3 + b.blue() * 2) / 5);
}

QString SubtitledTitle(const QString& caption, const QString& subtitle) {
    if (subtitle.isEmpty()) return caption;
    // "[*]" in a title is Qt's mark for unsaved changes; doubled it shows as written.
    QString shown = QString::fromStdString(Subtitles::OnOneLine(subtitle.toStdString()));
    shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return caption + QStringLiteral(" — ") + shown;
}

namespace {
// Whether a text marks a key with "&" (a "&&" marks none).
bool marksKey(const QString& text) { return !QKeySequence::mnemonic(text).isEmpty(); }
}  // namespace

void SubtitledButton::setSubtitle(const QString& subtitle) {
    subtitle_ = subtitle;
    setAccessibleDescription(QString::fromStdString(Subtitles::WithoutAccessKey(subtitle.toStdString())));
    updateGeometry();
    update();
}

QKeySequence SubtitledButton::subtitleKey() const {
    if (!marksKey(text())) return QKeySequence();
    return QKeySequence::mnemonic(subtitle_);
}

QFont SubtitledButton::subtitleFont() const { return SubtitleFace(ScaledFont(font(), 3, 4, 8, 6.0), subtitle_); }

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
    int mnemonic = Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) mnemonic = Qt::TextHideMnemonic;
    // A subtitle's "&" is a key only where the caption has one.
    const int subtitleMnemonic = marksKey(caption) ? mnemonic : int(Qt::TextHideMnemonic);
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
