// 大空: a wide sky over a small figure, calm at first, then dusk, storm and cold,
// and at the end a starry universe that holds him.
#include "Art.h"
#include "Butterfly.h"
#include "Figure.h"
#include "Pictures.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <stdexcept>

namespace art {
namespace {

// A rolling hill line: the ground starts at this y for a given x.
double hill(double x, double base, double swell, uint32_t seed)
{
    // Screen y grows downward, so subtracting the swell raises the ground. The crest lies at x 55,
    // where the sine reaches 1: a base of 178 and a swell of 12 give y 166 before noise. Past x
    // 130 the sine turns negative and the ground sinks below base.
    return base - swell * std::sin((x + 20) / 150.0 * M_PI) - 3.0 * (fbm(x / 40.0, 0.5, seed, 3) - 0.5);
}

void birds(QPainter& p, std::initializer_list<QPointF> at, double size, const QColor& colour)
{
    p.setPen(QPen(colour, size * 0.18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (const QPointF& c : at) {
        QPainterPath b;
        b.moveTo(c + QPointF(-size, -size * 0.2));
        b.quadTo(c + QPointF(-size * 0.45, -size * 0.55), c);
        b.quadTo(c + QPointF(size * 0.45, -size * 0.55), c + QPointF(size, -size * 0.2));
        p.drawPath(b);
    }
}

QImage calmSky()
{
    Canvas c;
    const Rgb top = rgb(0x3F86D6), mid = rgb(0x86BDEB), low = rgb(0xDCEEFA);
    c.shade([&](double x, double y) {
        Rgb s = gradient({{0, top}, {0.55, mid}, {0.85, low}}, y / 200.0);
        // Sunlight from the upper right.
        const double dx = x - 135, dy = y - 12;
        // A Gaussian with a spread of 40 pixels: 40 pixels from the sun it has fallen to 0.61,
        // which the 0.75 below turns into a strength of about 0.45.
        const double sun = std::exp(-(dx * dx + dy * dy) / (2 * 40.0 * 40.0));
        return screen(s, scale(rgb(0xFFF6D8), 0.75 * sun));
    });
    // Big soft cumulus, lit from above, blue-grey underneath.
    c.blend([&](double x, double y, const Rgb&, double& a) {
        // Density is a function of y alone so that the same column can be sampled at two heights;
        // the difference between the samples supplies the shading.
        auto density = [&](double yy) {
            const double band = std::exp(-std::pow((yy - 100) / 42.0, 2));
            // Thinner in the middle, so open sky stays above him.
            const double open = std::exp(-std::pow((x - 75) / 28.0, 2)) * smoothstep(150, 90, yy);
            return fbm(x / 42.0, yy / 26.0, 11, 5, 0.45) * 0.9 + band * 0.28 - 0.06 * open;
        };
        // The second sample lies 4 pixels higher. Where the cloud is denser here than above, this
        // is an upper rim and turns white; where it is thinner, it is an underside and turns
        // blue-grey. Equal densities give 0.6, and a difference of about 0.07 already gives full
        // white.
        const double d = density(y), above = density(y - 4);
        a = smoothstep(0.56, 0.70, d);
        const double light = clamp01(0.6 + (d - above) * 6.0);
        return mix(rgb(0xA7BCD8), rgb(0xFFFFFF), light);
    });
    // A thin high veil.
    c.blend([&](double x, double y, const Rgb&, double& a) {
        a = 0.35 * smoothstep(0.55, 0.8, fbm(x / 70.0, y / 9.0, 12, 4)) * smoothstep(60, 10, y);
        return rgb(0xF4FAFF);
    });
    c.paint([&](QPainter& p) {
        // Far hills and a near green hill with the figure on it.
        QPainterPath far;
        far.moveTo(0, 200);
        // Passing 150 - x mirrors the hill, so the far crest falls at x 95 and does not line up
        // with the near one at x 55.
        for (int x = 0; x <= 150; x += 2)
            far.lineTo(x, hill(150 - x, 165, 6, 21));
        far.lineTo(150, 200);
        p.fillPath(far, qcolor(rgb(0x8FBBD0)));
        QPainterPath near;
        near.moveTo(0, 200);
        for (int x = 0; x <= 150; x += 2)
            near.lineTo(x, hill(x, 178, 12, 22));
        near.lineTo(150, 200);
        QLinearGradient g(0, 160, 0, 200);
        g.setColorAt(0, qcolor(rgb(0x8CCB7E)));
        g.setColorAt(1, qcolor(rgb(0x4F9A5C)));
        p.fillPath(near, g);
        // The feet use the same hill arguments as the near outline, plus one pixel to sink them
        // into the grass. Change the base, swell or seed in both places, or the figure floats or
        // is buried.
        drawFigure(p, QPointF(76, hill(76, 178, 12, 22) + 1), 19, qcolor(rgb(0x2F4E74)), Pose::LookingUp,
                   Scarf{qcolor(rgb(0xD8483A)), 1.0, 0.3});
        birds(p, {QPointF(52, 58), QPointF(61, 52), QPointF(101, 70)}, 3.2, qcolor(rgb(0x3B5C86), 0.8));
    });
    // Grain goes on after the painting so that it covers the figure and hills as well as the sky;
    // only then is the image taken from the canvas.
    grain(c, 101, 0.018);
    return c.finish();
}

QImage duskSky()
{
    Canvas c;
    // The glow, the lower edge of the clouds, the sun and the land all follow this value. The
    // gradient stops do not: the last one, at 0.74 of the height, is y 148, so it must be moved by
    // hand if the horizon moves.
    const double horizon = 152;
    c.shade([&](double x, double y) {
        Rgb s = gradient({{0, rgb(0x1E2C5C)},
                          {0.17, rgb(0x5A4A80)},
                          {0.35, rgb(0xD0708A)},
                          {0.55, rgb(0xF4964E)},
                          {0.74, rgb(0xFFD08A)}},
                         y / 200.0);
        const double dx = x - 96, dy = y - horizon;
        // Weighting the horizontal distance by 0.6 stretches the glow sideways along the horizon,
        // to a spread of about 39 pixels against 30 vertically.
        const double glow = std::exp(-(dx * dx * 0.6 + dy * dy) / (2 * 30.0 * 30.0));
        return screen(s, scale(rgb(0xFFD9A0), 0.8 * glow));
    });
    // Long stratus streaks lit from below.
    c.blend([&](double x, double y, const Rgb& under, double& a) {
        const double d = fbm(x / 75.0, y / 5.5, 31, 5);
        // Three factors limit the streaks: the noise threshold shapes them, the second fades them
        // in between y 20 and 70, and the third, with its edges reversed, fades them out from y
        // 125 down to the horizon.
        a = smoothstep(0.55, 0.72, d) * smoothstep(20, 70, y) * smoothstep(horizon, 125, y);
        const double lit = smoothstep(60, 140, y);
        return mix(mix(rgb(0x3A2A55), rgb(0xFF9E70), lit), under, 0.25);
    });
    // The first stars.
    c.paint([&](QPainter& p) {
        Rng rng(32);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 40; ++i) {
            const double x = rng.range(0, 150), y = rng.range(0, 60);
            const double r = rng.range(0.25, 0.6);
            // The first factor dims stars towards the horizon: at y 30 a drawn strength of 0.8
            // becomes 0.4, and at y 60 nothing is left.
            p.setBrush(qcolor(rgb(0xFFF3E0), (1 - y / 60.0) * rng.range(0.4, 0.9)));
            p.drawEllipse(QPointF(x, y), r, r);
        }
        // The setting sun.
        const QPointF sunAt(96, horizon + 1);
        // The halo, then the disc, then the land: the sun's centre is one pixel below the horizon,
        // so the land painted later hides its lower part and makes it look half set.
        QRadialGradient halo(sunAt, 26);
        halo.setColorAt(0, qcolor(rgb(0xFFF0C0), 0.7));
        halo.setColorAt(1, qcolor(rgb(0xFFC070), 0));
        p.setBrush(halo);
        p.drawEllipse(sunAt, 26, 26);
        QRadialGradient sun(sunAt, 11);
        sun.setColorAt(0, qcolor(rgb(0xFFFDF0)));
        sun.setColorAt(0.85, qcolor(rgb(0xFFF0B8)));
        sun.setColorAt(1, qcolor(rgb(0xFFD890)));
        p.setBrush(sun);
        p.drawEllipse(sunAt, 11, 11);
        // Dark land and the lone figure with his long shadow.
        QPainterPath land;
        land.moveTo(0, 200);
        // Left of x 40 an extra term lowers the ground by up to 7.2 pixels at the picture's edge.
        // The outline starts and ends at y 200, so the fill reaches the bottom.
        for (int x = 0; x <= 150; x += 2)
            land.lineTo(x, horizon + 2 + 4 * (fbm(x / 30.0, 3, 33, 3) - 0.5) + (x < 40 ? (40 - x) * 0.18 : 0));
        land.lineTo(150, 200);
        QLinearGradient g(0, horizon, 0, 200);
        g.setColorAt(0, qcolor(rgb(0x3A2238)));
        g.setColorAt(1, qcolor(rgb(0x160F1E)));
        p.fillPath(land, g);
        p.setBrush(qcolor(rgb(0x0C0812), 0.55));
        QPolygonF shadow;
        // The narrow end lies at the feet, y 166, and the wide end runs off the bottom to the
        // left, away from the sun at x 96. Keep it in step with the position given to the figure,
        // and paint it first so that the figure covers the join.
        shadow << QPointF(57, 166) << QPointF(64, 166) << QPointF(34, 200) << QPointF(12, 200);
        p.drawPolygon(shadow);
        drawFigure(p, QPointF(60, 166), 21, qcolor(rgb(0x0E0914)), Pose::Standing);
        birds(p, {QPointF(112, 96)}, 3.0, qcolor(rgb(0x2A1830), 0.85));
    });
    grain(c, 102, 0.02);
    vignette(c, 0.35);
    return c.finish();
}

// Builds a jagged path from one point to the other. The points must differ, because their distance
// is a divisor. The generator is passed by reference, so successive bolts continue one sequence
// and their order affects their shapes.
QPainterPath bolt(Rng& rng, QPointF from, QPointF to, int steps, double jitter)
{
    // A wandering offset that is pulled back towards the straight line: jagged, not zigzag.
    QPainterPath path;
    path.moveTo(from);
    double drift = 0;
    const QPointF dir = to - from;
    const double len = std::hypot(dir.x(), dir.y());
    const QPointF side(-dir.y() / len, dir.x() / len);
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        // Keeping 0.55 of the old offset links neighbouring points, while bounding the drift: it
        // stays below jitter / 0.45, so a jitter of 4.5 can stray at most 10 pixels from the line.
        drift = drift * 0.55 + rng.range(-jitter, jitter);
        // The last step drops the offset so that the path ends exactly on its target.
        const double pull = i < steps ? 1.0 : 0.0;
        path.lineTo(from + dir * t + side * (drift * pull));
    }
    return path;
}

QImage stormSky()
{
    Canvas c;
    // This glow centre lies about one pixel from the straight line of the main bolt, which passes
    // x 97 at y 40. Move the two together, or the clouds light up away from the lightning.
    const QPointF flash(98, 40);
    c.shade([&](double x, double y) {
        Rgb s = gradient({{0, rgb(0x3A2464)}, {0.5, rgb(0x6A48A8)}, {1, rgb(0x2E1C4C)}}, y / 200.0);
        // Churning cloud: the noise is warped by noise, so it rolls instead of spotting.
        const double wx = fbm(x / 50.0, y / 35.0, 45, 4), wy = fbm(x / 50.0 + 7, y / 35.0, 46, 4);
        const double d = fbm(x / 55.0 + wx * 1.6, y / 30.0 + wy * 1.6, 41, 6);
        // The upper sample reuses the warp computed for this pixel and shifts only y. The
        // difference therefore measures the slope of the cloud, not a change in the warp.
        const double above = fbm(x / 55.0 + wx * 1.6, (y - 4) / 30.0 + wy * 1.6, 41, 6);
        const double dx = x - flash.x(), dy = y - flash.y();
        const double glow = std::exp(-(dx * dx + dy * dy) / (2 * 45.0 * 45.0));
        // Dark bellies, violet light on the upper rims.
        const double rim = clamp01((d - above) * 9.0 + 0.3);
        Rgb cloud = mix(rgb(0x241440), rgb(0xB094F0), smoothstep(0.3, 0.8, d) * (0.4 + 0.6 * rim));
        s = mix(s, cloud, 0.9);
        return screen(s, scale(rgb(0xD0BCFF), 0.6 * glow * smoothstep(0.35, 0.7, d)));
    });
    // Rain slanting in the wind.
    c.paint([&](QPainter& p) {
        Rng rng(42);
        for (int i = 0; i < 260; ++i) {
            // Streaks may begin outside the picture because they slant left and down as they fall;
            // starting only inside would thin the rain near the top and right edges.
            const double x = rng.range(-20, 160), y = rng.range(-10, 200);
            const double len = rng.range(5, 11);
            p.setPen(QPen(qcolor(rgb(0xCFC2F2), rng.range(0.12, 0.32)), rng.range(0.3, 0.6)));
            p.drawLine(QPointF(x, y), QPointF(x - len * 0.35, y + len));
        }
        // The lightning: a wide soft glow, then the bright core, with a branch.
        Rng br(43);
        const QPainterPath main = bolt(br, QPointF(104, -2), QPointF(84, 118), 22, 4.5);
        // The branch and twig start at points measured along the finished main bolt, so it has to
        // be built first and they stay attached when its shape changes.
        const QPainterPath branch = bolt(br, main.pointAtPercent(0.4), QPointF(124, 88), 10, 3.5);
        const QPainterPath twig = bolt(br, main.pointAtPercent(0.7), QPointF(70, 96), 6, 2.5);
        p.setBrush(Qt::NoBrush);
        // The strokes run from wide and faint to narrow and white, so the core ends on top. The
        // side bolts scale each width: the 7 pixel glow becomes 4.2 on the branch and 2.8 on the
        // twig.
        for (const auto& [w, a] : {std::pair{7.0, 0.10}, std::pair{3.5, 0.25}, std::pair{1.6, 0.8},
                                   std::pair{0.7, 1.0}}) {
            const QColor col = w < 1 ? QColor(Qt::white) : qcolor(rgb(0xD9CCFF), a);
            p.setPen(QPen(col, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(main);
            p.setPen(QPen(col, w * 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(branch);
            p.setPen(QPen(col, w * 0.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(twig);
        }
        // Black ground and the figure bent against the storm.
        QPainterPath land;
        land.moveTo(0, 200);
        for (int x = 0; x <= 150; x += 2)
            land.lineTo(x, 172 + 5 * std::sin(x / 23.0) + 3 * (fbm(x / 20.0, 1, 44, 3) - 0.5));
        land.lineTo(150, 200);
        p.fillPath(land, qcolor(rgb(0x140C1E)));
        // The height repeats the sine of the ground without its noise and starts 2 pixels lower,
        // giving about y 177.6 at x 54. A change to the land's curve must be repeated here.
        drawFigure(p, QPointF(54, 174 + 5 * std::sin(54 / 23.0)), 18, qcolor(rgb(0x0A0610)), Pose::Hunched,
                   Scarf{qcolor(rgb(0x0A0610)), -1.3, 0.9});
    });
    grain(c, 103, 0.03);
    vignette(c, 0.45);
    return c.finish();
}

QImage coldSky()
{
    Canvas c;
    const QPointF moon(108, 44);
    c.shade([&](double x, double y) {
        Rgb s = gradient({{0, rgb(0x0A1A26)}, {0.55, rgb(0x1E4052)}, {0.8, rgb(0x3E6A7E)}}, y / 200.0);
        const double mist = fbm(x / 50.0, y / 12.0, 51, 5);
        s = mix(s, rgb(0x5A8498), 0.4 * smoothstep(0.45, 0.8, mist) * smoothstep(70, 160, y));
        const double dx = x - moon.x(), dy = y - moon.y();
        const double halo = std::exp(-(dx * dx + dy * dy) / (2 * 22.0 * 22.0));
        return screen(s, scale(rgb(0x9FC8DA), 0.35 * halo));
    });
    c.paint([&](QPainter& p) {
        // A small pale moon behind haze.
        QRadialGradient m(moon, 7.5);
        m.setColorAt(0, qcolor(rgb(0xEAF6FA)));
        m.setColorAt(0.8, qcolor(rgb(0xC6E0EA)));
        // The rim keeps its colour and loses only opacity, so the moon melts into the haze without
        // a hard edge.
        m.setColorAt(1, qcolor(rgb(0xC6E0EA), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(m);
        p.drawEllipse(moon, 7.5, 7.5);
        // Snow field.
        QPainterPath field;
        field.moveTo(0, 200);
        for (int x = 0; x <= 150; x += 2)
            field.lineTo(x, 164 + 3 * std::sin(x / 31.0 + 1) + 2 * (fbm(x / 25.0, 2, 52, 3) - 0.5));
        field.lineTo(150, 200);
        QLinearGradient g(0, 160, 0, 200);
        g.setColorAt(0, qcolor(rgb(0x9CBCCA)));
        g.setColorAt(1, qcolor(rgb(0x4E7082)));
        p.fillPath(field, g);
        // A bare tree, leaning away.
        Rng tr(53);
        // The lambda needs a named std::function in order to call itself. Starting at depth 5, it
        // draws 1 + 2 + 4 + 8 + 16 + 32 = 63 segments, thinning from 2.75 pixels at the trunk to
        // 0.35 at the tips.
        std::function<void(QPointF, double, double, int)> branch = [&](QPointF at, double angle, double len,
                                                                      int depth) {
            const QPointF end = at + QPointF(std::cos(angle) * len, std::sin(angle) * len);
            p.setPen(QPen(qcolor(rgb(0x05090D)), std::max(0.35, depth * 0.55), Qt::SolidLine, Qt::RoundCap));
            p.drawLine(at, end);
            // The test follows the drawing, so the outermost twigs at depth 0 are still drawn
            // before the recursion ends.
            if (depth == 0)
                return;
            branch(end, angle - tr.range(0.25, 0.6), len * tr.range(0.6, 0.78), depth - 1);
            branch(end, angle + tr.range(0.2, 0.55), len * tr.range(0.55, 0.75), depth - 1);
        };
        // An angle of minus a quarter turn points up, and the further 0.12 tips the trunk left,
        // away from the figure at x 86.
        branch(QPointF(34, 168), -M_PI / 2 - 0.12, 26, 5);
        // The figure curled up in the snow, far from the tree.
        drawFigure(p, QPointF(86, 166), 20, qcolor(rgb(0x0B141C)), Pose::Sitting);
        // Falling snow, larger and softer nearer the eye.
        Rng rng(54);
        for (int i = 0; i < 190; ++i) {
            const double x = rng.range(0, 150), y = rng.range(0, 200);
            const double near = rng.uniform();
            // Squaring keeps most flakes small: a nearness of 0.5 gives a radius of 0.65, while
            // the nearest reach 1.7.
            const double r = 0.3 + near * near * 1.4;
            // Keep the moon's face clear.
            if (std::hypot(x - moon.x(), y - moon.y()) < 9 + r)
                continue;
            // A flake skipped above never makes this draw, so moving the moon changes which flakes
            // are skipped and thereby rearranges those that follow.
            p.setBrush(qcolor(rgb(0xDCEFF7), 0.35 + 0.5 * rng.uniform() * (1 - near * 0.5)));
            p.drawEllipse(QPointF(x, y), r, r);
        }
    });
    grain(c, 104, 0.025);
    vignette(c, 0.5);
    return c.finish();
}

QImage universe()
{
    Canvas c;
    const QPointF heart(75, 104);
    c.shade([&](double x, double y) {
        Rgb s = gradient({{0, rgb(0x030618)}, {0.5, rgb(0x08102E)}, {1, rgb(0x040616)}}, y / 200.0);
        // The galaxy band, rising from lower left to upper right.
        const double u = (x * 0.8 - y * 0.6 + 55) / 30.0;
        // The factors 0.8 and 0.6 form a unit vector, so u is the distance from the band's centre
        // line in units of 30 pixels. The band is 1 on that line and 0.37 at 30 pixels from it.
        const double band = std::exp(-u * u);
        const double dust = fbm(x / 22.0, y / 22.0, 61, 6);
        const double nebula = fbm(x / 45.0 + 3, y / 45.0, 62, 5);
        s = add(s, scale(rgb(0x3060C0), 0.6 * band * smoothstep(0.3, 0.8, dust)));
        s = add(s, scale(rgb(0xA04090), 0.4 * smoothstep(0.55, 0.85, nebula)));
        // Inverting the noise keeps the two tints apart: the magenta above needs a nebula value
        // over 0.55, this teal one below 0.45.
        s = add(s, scale(rgb(0x2AA0B8), 0.30 * smoothstep(0.55, 0.9, 1 - nebula) * band));
        // Dark lanes of dust across the band.
        s = scale(s, 1 - 0.45 * band * smoothstep(0.55, 0.75, fbm(x / 12.0, y / 12.0, 63, 4)));
        // The warm light that holds him.
        const double dx = x - heart.x(), dy = y - heart.y();
        // The warm light is added after the dust lanes, so they cannot darken the glow around the
        // figure.
        const double warm = std::exp(-(dx * dx + dy * dy) / (2 * 26.0 * 26.0));
        return screen(s, scale(rgb(0xFFD9A8), 0.85 * warm));
    });
    c.paint([&](QPainter& p) {
        Rng rng(64);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 700; ++i) {
            const double x = rng.range(0, 150), y = rng.range(0, 200);
            // This must stay the same formula as in the shading above, or the stars gather beside
            // the band. On its centre line every candidate is kept; far from it about a quarter
            // are.
            const double u = (x * 0.8 - y * 0.6 + 55) / 30.0;
            // Denser along the band.
            if (rng.uniform() > 0.25 + 0.75 * std::exp(-u * u))
                continue;
            const double r = 0.2 + std::pow(rng.uniform(), 3) * 0.7;
            const Rgb tint = mix(rgb(0xCFE0FF), rgb(0xFFE8CC), rng.uniform());
            p.setBrush(qcolor(tint, rng.range(0.4, 1.0)));
            p.drawEllipse(QPointF(x, y), r, r);
        }
        // A few bright stars with soft crosses.
        for (const QPointF& s : {QPointF(28, 38), QPointF(122, 28), QPointF(118, 150), QPointF(36, 160),
                                 QPointF(64, 20)}) {
            QRadialGradient g(s, 5);
            g.setColorAt(0, QColor(255, 255, 255, 230));
            g.setColorAt(1, QColor(200, 220, 255, 0));
            p.setBrush(g);
            p.drawEllipse(s, 5, 5);
            p.setPen(QPen(QColor(230, 240, 255, 140), 0.35));
            p.drawLine(s + QPointF(-7, 0), s + QPointF(7, 0));
            p.drawLine(s + QPointF(0, -7), s + QPointF(0, 7));
            // Without this reset, the next star's disc would be outlined with the pen of this
            // cross.
            p.setPen(Qt::NoPen);
        }
        // Rings of light around him, like arms.
        p.setBrush(Qt::NoBrush);
        // The rings grow outward while fading: radii 24, 35 and 46, opacities 0.22, 0.16 and 0.10,
        // widths 1.2, 0.9 and 0.6. They share their centre with the warm light, and the figure is
        // offset from it, so moving heart moves the group.
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(qcolor(rgb(0xFFE6C0), 0.22 - i * 0.06), 1.2 - i * 0.3));
            const double r = 24 + i * 11;
            p.drawEllipse(heart, r, r * 1.15);
        }
        drawFigure(p, heart + QPointF(0, 14), 26, qcolor(rgb(0x1A1430)), Pose::Floating,
                   Scarf{qcolor(rgb(0xE8704E)), 1.1, 0.8});
        // A tiny swallowtail beside him: she is part of this ending too.
        ButterflyStyle s;
        s.outline = 0.02;
        s.seed = 65;
        drawSwallowtail(p, heart + QPointF(22, -18), 7, 20, s);
    });
    grain(c, 105, 0.02);
    return c.finish();
}

}  // namespace

// Paints the picture afresh on each call. Fixed seeds drive its noise and scattered details, and
// only stages 1 to 5 are accepted.
QImage skyPicture(int stage)
{
    switch (stage) {
    case 1: return calmSky();
    case 2: return duskSky();
    case 3: return stormSky();
    case 4: return coldSky();
    case 5: return universe();
    }
    // Reached only for a stage outside 1 to 5, since each case returns.
    throw std::invalid_argument("no sky picture " + std::to_string(stage));
}

}  // namespace art
