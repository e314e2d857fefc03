// The title card and the application icon.
// The title is shown twice side by side, so it is mirror-symmetric about its centre column
// and its border pattern repeats every 25 pixels: the two copies join without a seam.
#include "Art.h"
#include "Butterfly.h"
#include "Pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace art {
namespace {

const double Centre = (Width - 1) / 2.0 + 0.5;  // 75: column i mirrors column 149 - i

QFont titleFont(double pixels)
{
    QFont f(QStringLiteral("IPAPGothic"));
    f.setPixelSize(int(pixels));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void centredText(QPainter& p, const QString& text, double baseline, double pixels, const QColor& colour,
                 double spacing = 0)
{
    QFont f = titleFont(pixels * Supersample);
    f.setLetterSpacing(QFont::AbsoluteSpacing, spacing * Supersample);
    // Text goes in at the canvas's own resolution so the glyphs are not scaled after hinting.
    p.save();
    p.resetTransform();
    p.setFont(f);
    const QFontMetricsF m(f);
    const double w = m.horizontalAdvance(text) - spacing * Supersample;
    p.setPen(colour);
    p.drawText(QPointF(Centre * Supersample - w / 2, baseline * Supersample), text);
    p.restore();
}

void border(QPainter& p, double y, const QColor& gold)
{
    p.setPen(QPen(gold, 0.6));
    p.drawLine(QPointF(0, y - 2.5), QPointF(Width, y - 2.5));
    p.drawLine(QPointF(0, y + 2.5), QPointF(Width, y + 2.5));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    for (int x = 0; x <= Width; x += 25) {
        QPolygonF d;
        d << QPointF(x, y - 2) << QPointF(x + 2, y) << QPointF(x, y + 2) << QPointF(x - 2, y);
        p.drawPolygon(d);
        p.drawEllipse(QPointF(x + 12.5, y), 0.7, 0.7);
    }
}

}  // namespace

QImage titlePicture()
{
    Canvas c;
    const QPointF emblem(Centre, 92);
    const double ring = 34;
    c.shade([&](double x, double y) {
        const double mx = std::abs(x - Centre);   // symmetric
        Rgb s = gradient({{0, rgb(0xF0E4C8)}, {0.5, rgb(0xFAF3E2)}, {1, rgb(0xEEDFC0)}}, y / 200.0);
        s = scale(s, 0.97 + 0.05 * fbm(mx / 9.0, y / 9.0, 1, 4));
        // A faint wash of sky blue above and butterfly gold below the emblem.
        const double dy = y - emblem.y();
        const double halo = std::exp(-(mx * mx + dy * dy) / (2 * 48.0 * 48.0));
        s = mix(s, mix(rgb(0xD6E6F4), rgb(0xF6E6B8), smoothstep(-30, 30, dy)), 0.6 * halo);
        // Inside the ring: a small sky with clouds.
        const double r = std::sqrt(mx * mx + dy * dy);
        if (r < ring) {
            Rgb sky = gradient({{0, rgb(0x3F86D6)}, {0.6, rgb(0x8CC4EE)}, {1, rgb(0xE2F1FB)}},
                               (y - (emblem.y() - ring)) / (2 * ring));
            const double cl = smoothstep(0.5, 0.68, fbm(mx / 14.0, y / 9.0, 2, 5)) * smoothstep(70, 115, y);
            sky = mix(sky, rgb(0xFFFFFF), cl * 0.95);
            s = mix(s, sky, smoothstep(ring, ring - 0.8, r));
        }
        return s;
    });
    c.paint([&](QPainter& p) {
        const QColor gold = qcolor(rgb(0xB8923A));
        const QColor navy = qcolor(rgb(0x22345C));
        border(p, 12, gold);
        border(p, 188, gold);
        // The emblem: double gold ring with small rays, and the swallowtail over it.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(gold, 1.6));
        p.drawEllipse(emblem, ring, ring);
        p.setPen(QPen(gold, 0.5));
        p.drawEllipse(emblem, ring + 3, ring + 3);
        for (int i = 0; i < 24; ++i) {
            const double a = i * M_PI / 12;
            const QPointF dir(std::sin(a), -std::cos(a));
            p.setPen(QPen(gold, i % 2 ? 0.4 : 0.7));
            p.drawLine(emblem + dir * (ring + 4.5), emblem + dir * (ring + (i % 2 ? 6.5 : 8.5)));
        }
        ButterflyStyle bf;
        bf.seed = 3;
        bf.tear = 0;
        drawSwallowtail(p, emblem + QPointF(0, 4), 40, 0, bf);
        // Sparkles placed in mirrored pairs.
        for (const QPointF& s : {QPointF(14, 40), QPointF(24, 64), QPointF(10, 120), QPointF(30, 142)}) {
            for (double side : {-1.0, 1.0}) {
                const QPointF at(Centre + side * (Centre - s.x()), s.y());
                QPainterPath star;
                const double r = 2.2;
                star.moveTo(at + QPointF(0, -r));
                star.quadTo(at, at + QPointF(r, 0));
                star.quadTo(at, at + QPointF(0, r));
                star.quadTo(at, at + QPointF(-r, 0));
                star.quadTo(at, at + QPointF(0, -r));
                p.fillPath(star, gold);
            }
        }
        centredText(p, QStringLiteral("ぽろねか"), 45, 13, qcolor(rgb(0x5E4E86)), 3);
        centredText(p, QStringLiteral("ＶＥＬＭ３"), 160, 21, navy, 1);
        p.setPen(QPen(gold, 0.6));
        p.drawLine(QPointF(Centre - 36, 166), QPointF(Centre + 36, 166));
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        p.drawEllipse(QPointF(Centre, 166), 1.1, 1.1);
    });
    // The outer columns of the two copies meet on screen: make them exact mirror images.
    QImage img = c.finish();
    for (int y = 0; y < Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < 30; ++x)
            line[Width - 1 - x] = line[x];
    }
    return img;
}

const std::vector<uint32_t>& iconPalette()
{
    // Index 0 is black: transparent pixels are written as black under a set mask bit.
    static const std::vector<uint32_t> palette = {
        0x000000, 0x1E2E5A, 0x2F6FC8, 0x5A9BE6, 0x94C6F2, 0xD2E8FA, 0xFFFFFF, 0xF4CF3A,
        0xFFEE96, 0xC08E28, 0x7A5C18, 0x3A2C14, 0xE04A2A, 0xF08C30, 0x6A7A9A, 0xA8B490,
    };
    return palette;
}

QImage iconPicture()
{
    constexpr int Scale = 8;
    QImage big(32 * Scale, 32 * Scale, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Scale, Scale);
        // A rounded tile of sky with a cloud and a strip of green.
        QPainterPath tile;
        tile.addRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
        QLinearGradient sky(0, 0, 0, 32);
        sky.setColorAt(0, QColor(0x2F6FC8));
        sky.setColorAt(0.55, QColor(0x5A9BE6));
        sky.setColorAt(1, QColor(0xA8D2F6));
        p.fillPath(tile, sky);
        p.setClipPath(tile);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(7, 8), 4, 2.6);
        p.drawEllipse(QPointF(10.5, 7), 3.6, 3.2);
        p.drawEllipse(QPointF(13.5, 8.5), 3, 2.2);
        p.setClipping(false);
        p.setPen(QPen(QColor(0x1E2E5A), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tile);
        ButterflyStyle bf;
        bf.seed = 5;
        bf.outline = 0.05;
        bf.simple = true;
        drawSwallowtail(p, QPointF(17, 17), 14.5, -12, bf);
    }
    // Box down to 32 x 32.
    QImage small(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < Scale; ++j)
                for (int i = 0; i < Scale; ++i) {
                    const QRgb px = big.pixel(x * Scale + i, y * Scale + j);   // unpremultiplied
                    const int al = qAlpha(px);
                    r += qRed(px) * al;
                    g += qGreen(px) * al;
                    b += qBlue(px) * al;
                    a += al;
                }
            const int n = Scale * Scale;
            small.setPixel(x, y, a == 0 ? qRgba(0, 0, 0, 0) : qRgba(r / a, g / a, b / a, a / n));
        }
    return small;
}

}  // namespace art
