// How Qt inks a text run: the designed face first, then the Japanese faces of this machine,
// unsmoothed, so every pixel of the cell is either ink or paper.
#include "platform/qt/QtTextInk.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "platform/FontFaces.h"

namespace {

// The face asked for first, then the Japanese faces (FontFaces.h). The canvas keeps the texts
// a screen repeats inked (CanvasText.cpp), so a font is made only for a text not kept there.
QFont inkFont(const TFont& f) {
    QFont font = QtFont(f, InkFaces(f.Name));
    font.setKerning(false);
    // Crisp unsmoothed glyphs, as the piece's bitmap text looked on the desktop it was made for.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    return font;
}

}  // namespace

QStringList families(const std::vector<std::string>& faces) {
    QStringList families;
    for (const std::string& face : faces) families << QString::fromStdString(face);
    return families;
}

std::vector<std::string> Strings(const QStringList& strings) {
    std::vector<std::string> converted;
    for (const QString& s : strings) converted.push_back(s.toStdString());
    return converted;
}

QFont QtFont(const TFont& f, const std::vector<std::string>& faces) {
    QFont font;
    font.setFamilies(families(faces));
    // A pixel size Qt can lay out without overflowing its fixed-point text metrics.
    font.setPixelSize(std::clamp(f.PixelHeight(), 1, 2048));
    font.setBold(f.Style & fsBold);
    font.setItalic(f.Style & fsItalic);
    font.setUnderline(f.Style & fsUnderline);
    font.setStrikeOut(f.Style & fsStrikeOut);
    return font;
}

TextInk QtTextInk(const TFont& f, const std::string& text) {
    const QFont font = inkFont(f);
    const QFontMetrics metrics(font);
    const QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    TextInk result;
    result.width = std::max(metrics.horizontalAdvance(s), 0);
    result.height = std::max(metrics.height(), 0);
    const int64_t pixels = int64_t(result.width) * result.height;
    if (pixels <= 0 || pixels > MaxTextInkPixels) return result;

    // Black on white, clipped to the cell; whatever is darker than half is ink.
    QImage cell(result.width, result.height, QImage::Format_RGB32);
    if (cell.isNull()) return result;
    cell.fill(Qt::white);
    {
        QPainter painter(&cell);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setClipRect(QRect(0, 0, result.width, result.height));
        painter.setFont(font);
        painter.setPen(QColor(Qt::black));
        painter.drawText(QPoint(0, metrics.ascent()), s);
    }
    result.ink.resize(size_t(pixels));
    for (int y = 0; y < result.height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
        uint8_t* out = result.ink.data() + size_t(y) * size_t(result.width);
        for (int x = 0; x < result.width; ++x) out[x] = qGray(row[x]) < 128 ? 1 : 0;
    }
    return result;
}
