// The Qt side of fonts and texts. How Qt inks a text run: the designed face first, then the
// Japanese faces of this machine, unsmoothed, so every pixel of the cell is either ink or paper.
#include "platform/qt/QtTextInk.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>

#include "platform/Subtitles.h"

QFont InFaces(QFont font, const std::vector<std::string>& faces) {
    QStringList families;
    for (const std::string& face : faces) families << QString::fromStdString(face);
    font.setFamilies(families);
    return font;
}

std::vector<std::string> Strings(const QStringList& strings) {
    std::vector<std::string> converted;
    for (const QString& s : strings) converted.push_back(s.toStdString());
    return converted;
}

QFont QtFont(const TFont& f, const std::vector<std::string>& faces) {
    QFont font = InFaces(QFont(), faces);
    // A pixel size Qt can lay out without overflowing its fixed-point text metrics.
    font.setPixelSize(std::clamp(f.PixelHeight(), 1, 2048));
    font.setBold(f.Style & fsBold);
    font.setItalic(f.Style & fsItalic);
    font.setUnderline(f.Style & fsUnderline);
    font.setStrikeOut(f.Style & fsStrikeOut);
    return font;
}

QFont ScaledFont(QFont font, const TypeScale& scale) {
    if (font.pixelSize() > 0) font.setPixelSize(scale.Pixels(font.pixelSize()));
    else font.setPointSizeF(scale.Points(font.pointSizeF()));
    if (scale.bold) font.setBold(true);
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
    return InFaces(font, SubtitleFaces(Strings(given), text.toStdString(), sans));
}

QColor SubtitleColor(const QPalette& palette, QPalette::ColorRole text, QPalette::ColorRole background) {
    return QColor(QRgb(Subtitles::LineColor(palette.color(text).rgb(), palette.color(background).rgb())));
}

QString SubtitledTitle(const QString& caption, const QString& subtitle) {
    // "[*]" in a title is Qt's mark for unsaved changes; doubled it shows as written.
    const QString shown = QString(subtitle).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return QString::fromStdString(Subtitles::Titled(caption.toStdString(), shown.toStdString()));
}

TextInk QtTextInk(const TFont& f, const std::string& text) {
    // The face asked for first, then the Japanese faces (FontFaces.h). The canvas keeps the texts
    // a screen repeats inked (CanvasText.cpp), so a font is made only for a text not kept there.
    QFont font = QtFont(f, InkFaces(f.Name));
    font.setKerning(false);
    // Crisp unsmoothed glyphs, as the piece's bitmap text looked on the desktop it was made for.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    const QFontMetrics metrics(font);
    const QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    // Black on white, clipped to the cell; whatever is darker than half is ink.
    return InkedCell(metrics.horizontalAdvance(s), metrics.height(), [&](uint32_t* pixels, int width, int height) {
        QImage cell(reinterpret_cast<uchar*>(pixels), width, height, qsizetype(width) * 4, QImage::Format_RGB32);
        QPainter painter(&cell);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setClipRect(QRect(0, 0, width, height));
        painter.setFont(font);
        painter.setPen(QColor(Qt::black));
        painter.drawText(QPoint(0, metrics.ascent()), s);
    });
}
