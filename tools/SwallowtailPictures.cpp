// アゲハ: a swallowtail, bright on sunny ground at first, then torn, defiant and grey,
// and at the end in a soft light, understanding sorrow.
#include "Art.h"
#include "Butterfly.h"
#include "Pictures.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace art {
namespace {

// Five circles of radius r / 2 sit 72 degrees apart at 0.55 r from the centre, so neighbours
// overlap and the flower reaches 1.05 r. The heart goes on last to cover their meeting point. The
// turn is in radians.
void blossom(QPainter& p, QPointF c, double r, const Rgb& petal, const Rgb& heart, double turn)
{
    p.setPen(Qt::NoPen);
    p.setBrush(qcolor(petal));
    for (int i = 0; i < 5; ++i) {
        const double a = turn + i * 2 * M_PI / 5;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.55, r * 0.5, r * 0.5);
    }
    p.setBrush(qcolor(heart));
    p.drawEllipse(c, r * 0.32, r * 0.32);
}

void blade(QPainter& p, QPointF root, double len, double lean, const QColor& colour)
{
    QPainterPath b;
    b.moveTo(root + QPointF(-0.8, 0));
    b.quadTo(root + QPointF(lean * 0.4, -len * 0.6), root + QPointF(lean, -len));
    b.quadTo(root + QPointF(lean * 0.4 + 0.6, -len * 0.5), root + QPointF(0.8, 0));
    p.fillPath(b, colour);
}

QImage sunnyGround()
{
    Canvas c;
    c.shade([&](double x, double y) {
        Rgb s = gradient({{0, rgb(0xFFF4C8)}, {0.35, rgb(0xF9D66A)}, {1, rgb(0xD9962E)}}, y / 200.0);
        // Warm patches of grass and sunlit earth.
        const double m = fbm(x / 26.0, y / 18.0, 71, 5);
        // Green appears only where the noise exceeds 0.5, and strengthens from y 40 to 120, which
        // leaves the sunlit top golden.
        s = mix(s, rgb(0xA9BC45), 0.45 * smoothstep(0.5, 0.75, m) * smoothstep(40, 120, y));
        // Rays from the sun above the left corner.
        const double a = std::atan2(y + 30, x + 25);
        // The angle is measured around a point outside the top left corner, so the rays fan out
        // from there, one about every 16 degrees. The sixth power makes them narrow: halfway
        // between dark and bright, 0.5 becomes 0.016.
        const double ray = std::pow(0.5 + 0.5 * std::sin(a * 22 + 0.7), 6);
        s = screen(s, scale(rgb(0xFFF8DC), 0.35 * ray * smoothstep(190, 30, y)));
        const double dx = x + 10, dy = y + 10;
        return screen(s, scale(rgb(0xFFFBEA), 0.9 * std::exp(-(dx * dx + dy * dy) / (2 * 55.0 * 55.0))));
    });
    ButterflyStyle bf;
    bf.seed = 72;
    const QPointF centre(75, 97);
    c.paint([&](QPainter& p) {
        Rng rng(73);
        // Grass and flowers, sparse and small far off, larger in front.
        for (int i = 0; i < 150; ++i) {
            // The square root crowds blades towards the bottom: a draw of 0.25 already gives y
            // 130, so only a quarter of them land in the upper half of the range. The same y then
            // sets length and opacity, from 4 pixels far off to 13 in front.
            const double y = 60 + 140 * std::sqrt(rng.uniform());
            const double x = rng.range(-5, 155);
            const double near = (y - 60) / 140.0;
            blade(p, QPointF(x, y), 4 + 9 * near, rng.range(-3, 3), qcolor(rgb(0x7FA53A), 0.5 + 0.4 * near));
        }
        for (int i = 0; i < 110; ++i) {
            const double y = 50 + 150 * std::sqrt(rng.uniform());
            const double x = rng.range(-5, 155);
            const double near = (y - 50) / 150.0;
            const int kind = rng.below(4);
            // Kinds 2 and 3 both end up yellow, which makes it more common than white or orange.
            const Rgb petal = kind == 0 ? rgb(0xFFFFFF) : kind == 1 ? rgb(0xFF9B2E) : rgb(0xFFE03A);
            blossom(p, QPointF(x, y), 1.2 + 3.0 * near, petal, rgb(0xD8741C), rng.range(0, 6.3));
        }
        // Soft bright motes in the sunlight.
        for (int i = 0; i < 18; ++i) {
            const QPointF m(rng.range(0, 150), rng.range(0, 110));
            const double r = rng.range(1.5, 4.5);
            QRadialGradient g(m, r);
            g.setColorAt(0, QColor(255, 255, 240, 150));
            g.setColorAt(1, QColor(255, 250, 220, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(m, r, r);
        }
        // The shadow takes the same centre, size, angle and style as the butterfly, so that the
        // two outlines match; only the offset differs. It has to come first, or it would darken
        // the wings.
        drawSwallowtailShadow(p, centre, 46, -8, bf, QPointF(6, 9), QColor(90, 50, 0, 14));
        drawSwallowtail(p, centre, 46, -8, bf);
    });
    grain(c, 201, 0.015);
    return c.finish();
}

QImage tornWings()
{
    Canvas c;
    c.shade([&](double x, double y) {
        Rgb s = gradient({{0, rgb(0x14281A)}, {0.5, rgb(0x23462A)}, {1, rgb(0x10200F)}}, y / 200.0);
        const double m = fbm(x / 18.0, y / 18.0, 81, 5);
        s = mix(s, rgb(0x3F6A34), 0.5 * smoothstep(0.45, 0.8, m));
        // A pale shaft of light falling from the upper right.
        const double u = (x - 0.45 * (200 - y) - 40) / 26.0;
        // The centre line of the shaft runs from x 130 at the top to x 40 at the bottom. Its
        // strength falls to 0.37 of the peak at 26 pixels to either side.
        return screen(s, scale(rgb(0xBFD8A8), 0.22 * std::exp(-u * u)));
    });
    // One style serves the shadow, the butterfly and the torn piece on the leaf, so a change of
    // wing colour reaches the loose piece too. Fields not set here keep their defaults.
    ButterflyStyle bf;
    bf.seed = 82;
    bf.tear = 0.85;
    bf.spread = 0.93;
    bf.colours.wing = rgb(0xCDB95E);
    bf.colours.wingInner = rgb(0xE2D28C);
    bf.colours.spot = rgb(0xE2D28C);
    bf.colours.blue = rgb(0x45628E);
    bf.colours.red = rgb(0xA8442C);
    bf.colours.ink = rgb(0x12140E);
    const QPointF centre(76, 100);
    c.paint([&](QPainter& p) {
        // The broad leaf she has fallen on.
        QPainterPath leaf;
        // Two curves run from the stem to the tip and back, closing the leaf. The rib below joins
        // the same two points, and the rain beads later test against this outline, so reshape them
        // together.
        leaf.moveTo(8, 182);
        leaf.cubicTo(10, 110, 70, 40, 146, 26);
        leaf.cubicTo(140, 100, 90, 170, 8, 182);
        QLinearGradient g(20, 170, 140, 30);
        g.setColorAt(0, qcolor(rgb(0x2C5E2A)));
        g.setColorAt(0.6, qcolor(rgb(0x4F8C3C)));
        g.setColorAt(1, qcolor(rgb(0x6AA24A)));
        p.fillPath(leaf, g);
        p.setPen(QPen(qcolor(rgb(0x9CC77A), 0.7), 1.1));
        QPainterPath rib;
        rib.moveTo(8, 182);
        rib.cubicTo(50, 130, 90, 80, 146, 26);
        p.drawPath(rib);
        p.setPen(QPen(qcolor(rgb(0x8DBB6A), 0.45), 0.6));
        // Starting at 1 and stopping before 9 spaces eight pairs of veins along the rib and leaves
        // its two ends bare.
        for (int i = 1; i < 9; ++i) {
            const QPointF a = rib.pointAtPercent(i / 9.0);
            p.drawLine(a, a + QPointF(-14, -16));
            p.drawLine(a, a + QPointF(16, 12));
        }
        drawSwallowtailShadow(p, centre, 42, 12, bf, QPointF(4, 6), QColor(0, 20, 0, 22));
        drawSwallowtail(p, centre, 42, 12, bf);
        // A torn-off piece of wing lying on the leaf.
        QPainterPath piece;
        piece.moveTo(100, 150);
        piece.lineTo(105.5, 141);
        piece.quadTo(109, 139.5, 110, 142.5);
        piece.quadTo(113.5, 142.5, 113, 146.5);
        piece.lineTo(108, 149);
        piece.lineTo(109.5, 152.5);
        piece.closeSubpath();
        p.save();
        // The dark band and the blue spot are drawn larger than the piece and cut to its outline
        // by this clip.
        p.setClipPath(piece);
        p.fillPath(piece, qcolor(bf.colours.wing));
        p.setPen(QPen(qcolor(bf.colours.ink), 3.0));
        p.drawLine(QPointF(104, 139), QPointF(116, 146));
        p.setPen(Qt::NoPen);
        p.setBrush(qcolor(bf.colours.blue));
        p.drawEllipse(QPointF(108.5, 143.8), 0.9, 0.7);
        // Restoring removes the clip before the outline is stroked; otherwise the outer half of
        // that line would be lost, and the rain would show only inside the piece.
        p.restore();
        p.setPen(QPen(qcolor(bf.colours.ink), 0.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(piece);
        // Rain: streaks in the air, beads on the leaf.
        Rng rng(83);
        for (int i = 0; i < 120; ++i) {
            const double x = rng.range(0, 150), y = rng.range(0, 200);
            p.setPen(QPen(qcolor(rgb(0xC8E0C8), rng.range(0.1, 0.28)), 0.45));
            p.drawLine(QPointF(x, y), QPointF(x - 1.2, y + rng.range(5, 10)));
        }
        p.setPen(Qt::NoPen);
        // These are 26 candidates, not 26 beads: points off the leaf are dropped.
        for (int i = 0; i < 26; ++i) {
            const QPointF d(rng.range(20, 140), rng.range(40, 180));
            if (!leaf.contains(d))
                continue;
            const double r = rng.range(0.8, 2.0);
            // Each bead is a dark shadow to the lower right, a pale body, then a highlight to the
            // upper left. For a radius of 2 the highlight has radius 0.6 and sits 0.7 pixels off
            // centre on both axes.
            p.setBrush(qcolor(rgb(0x1C3A1C), 0.5));
            p.drawEllipse(d + QPointF(0.4, 0.5), r, r);
            p.setBrush(qcolor(rgb(0xB8DCB0), 0.55));
            p.drawEllipse(d, r, r);
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawEllipse(d + QPointF(-r * 0.35, -r * 0.35), r * 0.3, r * 0.3);
        }
    });
    grain(c, 202, 0.025);
    vignette(c, 0.45);
    return c.finish();
}

QImage defiance()
{
    Canvas c;
    const QPointF centre(75, 98);
    c.shade([&](double x, double y) {
        const double dx = x - centre.x(), dy = y - centre.y();
        const double r = std::sqrt(dx * dx + dy * dy);
        const double a = std::atan2(dy, dx);
        Rgb s = mix(rgb(0x6E0610), rgb(0xE8401A), std::exp(-r / 60.0));
        // The sine gives 16 rays around the centre. The noise shifts its phase with distance and
        // angle, so that the edges waver instead of running straight.
        const double ray = smoothstep(0.2, 0.9, 0.5 + 0.5 * std::sin(a * 16 + 4 * fbm(r / 40.0, a, 91, 2)));
        s = mix(s, rgb(0xFF7A22), 0.35 * ray * std::exp(-r / 90.0));
        // Smoke curling across the burst.
        const double smoke = fbm(x / 60.0, y / 45.0, 92, 4);
        // The smoke fades in between 20 and 70 pixels from the centre, which keeps the space
        // behind the butterfly's body bright.
        s = mix(s, rgb(0x3A040A), 0.5 * smoothstep(0.5, 0.85, smoke) * smoothstep(20, 70, r));
        return screen(s, scale(rgb(0xFFD070), 0.7 * std::exp(-(r * r) / (2 * 28.0 * 28.0))));
    });
    ButterflyStyle bf;
    bf.seed = 93;
    bf.tear = 0.35;
    bf.colours.wing = rgb(0xFF6A14);
    bf.colours.wingInner = rgb(0xFFC640);
    bf.colours.spot = rgb(0xFFD65A);
    bf.colours.blue = rgb(0x4A8CFF);
    bf.colours.red = rgb(0xFF2A2A);
    bf.colours.ink = rgb(0x140406);
    c.paint([&](QPainter& p) {
        // Embers flying up and out.
        Rng rng(94);
        for (int i = 0; i < 90; ++i) {
            const QPointF e(rng.range(0, 150), rng.range(0, 200));
            const double r = rng.range(0.3, 1.3);
            // The offset grows with distance from the centre, so outer embers leave longer trails:
            // at 60 pixels it is 1.5 long, and the random factor stretches that to between 1.5 and
            // 6.
            const QPointF away = (e - centre) / 40.0;
            p.setPen(QPen(qcolor(rgb(0xFFB040), rng.range(0.3, 0.8)), r, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(e, e + away * rng.range(1, 4));
        }
        // The butterfly is painted after the embers so that none of them crosses her wings.
        drawSwallowtail(p, centre, 50, 0, bf);
    });
    grain(c, 203, 0.025);
    vignette(c, 0.5);
    return c.finish();
}

QImage greyAsh()
{
    Canvas c;
    c.shade([&](double x, double y) {
        Rgb s = gradient({{0, rgb(0xA4A4A6)}, {1, rgb(0x626264)}}, y / 200.0);
        const double m = fbm(x / 14.0, y / 14.0, 101, 6);
        // A noise value of 0.5 leaves the grey unchanged, since 0.85 + 0.15 is 1; lower values
        // darken it and higher ones lighten it.
        s = scale(s, 0.85 + 0.3 * m);
        return s;
    });
    ButterflyStyle bf;
    bf.seed = 102;
    bf.tear = 0.95;
    bf.spread = 0.82;
    bf.hindSpread = 0.92;
    bf.colours.wing = rgb(0xB2B2B2);
    bf.colours.wingInner = rgb(0xCDCDCD);
    bf.colours.spot = rgb(0xD6D6D6);
    bf.colours.blue = rgb(0x7C7C84);
    bf.colours.red = rgb(0x8C8686);
    bf.colours.ink = rgb(0x2A2A2C);
    const QPointF centre(78, 104);
    c.paint([&](QPainter& p) {
        // Cracks in the dry ground, branching as they run.
        Rng rng(103);
        p.setBrush(Qt::NoBrush);
        // Walks a crack step by step and calls itself for side branches. The position and angle
        // are copies, so a branch does not disturb its parent, but the shared generator means that
        // changing one crack alters the later ones and the ash.
        std::function<void(QPointF, double, double, int)> crack = [&](QPointF at, double angle, double width,
                                                                     int steps) {
            QPainterPath dark, light;
            dark.moveTo(at);
            light.moveTo(at + QPointF(0.5, 0.5));
            for (int k = 0; k < steps; ++k) {
                angle += rng.range(-0.45, 0.45);
                at += QPointF(std::cos(angle), std::sin(angle)) * rng.range(3, 6);
                dark.lineTo(at);
                light.lineTo(at + QPointF(0.5, 0.5));
                // The limit on steps ends the recursion. A crack of 16 steps can spawn branches of
                // 8, and those can spawn branches of 4, which spawn none.
                if (steps > 4 && rng.uniform() < 0.18)
                    crack(at, angle + (rng.uniform() < 0.5 ? -1 : 1) * rng.range(0.5, 1.1), width * 0.6, steps / 2);
            }
            // The pen is set after the walk because branches drawn during it set their own. The
            // pale line lies half a pixel to the lower right and the dark one covers most of it,
            // leaving a thin lit edge.
            p.setPen(QPen(QColor(220, 220, 222, 70), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(light);
            p.setPen(QPen(QColor(38, 38, 40, 190), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(dark);
        };
        // The four cracks begin 2 pixels outside the left, right, top and bottom edges, with
        // angles pointing inward, so that no loose starting end shows.
        crack(QPointF(-2, 150), -0.5, 1.2, 16);
        crack(QPointF(152, 40), 2.6, 1.1, 14);
        crack(QPointF(20, -2), 1.2, 0.9, 10);
        crack(QPointF(130, 202), -1.9, 1.0, 10);
        drawSwallowtailShadow(p, centre, 46, 24, bf, QPointF(3, 4), QColor(20, 20, 20, 25));
        drawSwallowtail(p, centre, 46, 24, bf);
        // Ash drifting down.
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 140; ++i) {
            const QPointF a(rng.range(0, 150), rng.range(0, 200));
            const double r = rng.range(0.3, 1.1);
            // One value for all three channels keeps the ash neutral. The sums stay within the
            // colour range of 255: at most 240 here and 200 for the opacity.
            const int g = 150 + rng.below(90);
            p.setBrush(QColor(g, g, g, 90 + rng.below(110)));
            p.drawEllipse(a, r, r * 0.7);
        }
    });
    grain(c, 204, 0.03);
    vignette(c, 0.35);
    return c.finish();
}

// The tip is at the top and the rounded end lies 2.6 r below it, with the second curve mirroring
// the first. The curves do not reach their control points, so the drop is about 1.1 r wide rather
// than 2.2 r.
QPainterPath teardrop(QPointF tip, double r)
{
    QPainterPath t;
    t.moveTo(tip);
    t.cubicTo(tip + QPointF(r * 0.3, r * 1.2), tip + QPointF(r * 1.1, r * 1.6), tip + QPointF(0, r * 2.6));
    t.cubicTo(tip + QPointF(-r * 1.1, r * 1.6), tip + QPointF(-r * 0.3, r * 1.2), tip);
    return t;
}

QImage gentleLight()
{
    Canvas c;
    const QPointF centre(75, 92);
    c.shade([&](double x, double y) {
        Rgb s = gradient({{0, rgb(0xF8D2E4)}, {0.5, rgb(0xECB8D6)}, {1, rgb(0xD8C0EE)}}, y / 200.0);
        // Soft rays from above.
        const double a = std::atan2(y + 40, x - 75);
        // The light comes from a point 40 pixels above the middle of the top edge. The factor 30
        // puts a ray every 12 degrees, and the fourth power narrows them while leaving softer
        // edges than a higher power would.
        const double ray = std::pow(0.5 + 0.5 * std::sin(a * 30), 4);
        s = screen(s, scale(rgb(0xFFF6EA), 0.3 * ray * smoothstep(200, 20, y)));
        const double dx = x - centre.x(), dy = y - centre.y();
        return screen(s, scale(rgb(0xFFFBF2), 0.85 * std::exp(-(dx * dx + dy * dy) / (2 * 34.0 * 34.0))));
    });
    ButterflyStyle bf;
    bf.seed = 112;
    bf.tear = 0.3;
    bf.outline = 0.008;
    bf.opacity = 0.95;
    bf.colours.wing = rgb(0xF7E2A0);
    bf.colours.wingInner = rgb(0xFFF6DC);
    bf.colours.spot = rgb(0xFFF8E4);
    bf.colours.blue = rgb(0x9CBCF4);
    bf.colours.red = rgb(0xF2A2B4);
    bf.colours.ink = rgb(0x665478);
    c.paint([&](QPainter& p) {
        // Out-of-focus lights.
        Rng rng(113);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 34; ++i) {
            const QPointF b(rng.range(-5, 155), rng.range(-5, 205));
            const double r = rng.range(3, 13);
            const Rgb tint = mix(rgb(0xFFFFFF), rng.uniform() < 0.5 ? rgb(0xF6B8D0) : rgb(0xC8B8F4), rng.uniform());
            QRadialGradient g(b, r);
            g.setColorAt(0, qcolor(tint, 0.20));
            // Slightly stronger near the rim than in the middle, then gone at the edge: this makes
            // the circle read as a light out of focus and not as a glowing ball.
            g.setColorAt(0.85, qcolor(tint, 0.30));
            g.setColorAt(1, qcolor(tint, 0));
            p.setBrush(g);
            p.drawEllipse(b, r, r);
        }
        QRadialGradient halo(centre, 50);
        halo.setColorAt(0, QColor(255, 255, 255, 150));
        halo.setColorAt(0.6, QColor(255, 240, 246, 60));
        halo.setColorAt(1, QColor(255, 240, 246, 0));
        p.setBrush(halo);
        p.drawEllipse(centre, 50, 50);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 120), 0.6));
        // The ring lies inside the halo, which reaches 50 pixels, and the butterfly is painted
        // over both.
        p.drawEllipse(centre, 44, 44);
        drawSwallowtail(p, centre, 42, -4, bf);
        // Tears falling, catching the light.
        const QPointF drops[] = {{64, 130}, {83, 141}, {72, 156}, {93, 124}, {57, 150}};
        // The sizes pair with the drops by index, so both lists and the loop's count of 5 must
        // change together.
        const double sizes[] = {3.2, 3.6, 2.6, 2.2, 2.0};
        for (int i = 0; i < 5; ++i) {
            const QPainterPath t = teardrop(drops[i], sizes[i]);
            // The gradient spans 2.6 times the size, the height that teardrop gives the drop.
            // Change one without the other and the blue no longer ends at the bottom.
            QLinearGradient g(drops[i], drops[i] + QPointF(0, sizes[i] * 2.6));
            g.setColorAt(0, QColor(255, 255, 255, 150));
            g.setColorAt(1, qcolor(rgb(0x8FB4EC), 0.85));
            p.fillPath(t, g);
            p.setPen(QPen(qcolor(rgb(0x7E8CC8), 0.55), 0.4));
            p.drawPath(t);
            // The outline pen has to be cleared here, or the small highlight would be ringed in
            // blue.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 230));
            p.drawEllipse(drops[i] + QPointF(-sizes[i] * 0.3, sizes[i] * 1.6), sizes[i] * 0.22, sizes[i] * 0.3);
        }
        // Pale petals drifting down.
        for (int i = 0; i < 9; ++i) {
            const QPointF at(rng.range(8, 142), rng.range(10, 190));
            // The petal is shaped around the origin and then moved and turned, so it spins about
            // its own middle. Without the matching restore these moves would pile up, throwing
            // later petals and the sparkles out of place.
            p.save();
            p.translate(at);
            p.rotate(rng.range(0, 360));
            p.setPen(Qt::NoPen);
            p.setBrush(qcolor(mix(rgb(0xF8B8CC), rgb(0xFFFFFF), rng.uniform() * 0.5), 0.8));
            QPainterPath petal;
            petal.moveTo(0, -2.6);
            // The curve reaches only half of its sideways control distance, so the petal is 5.2
            // long and about 2.2 wide.
            petal.quadTo(2.2, -0.5, 0, 2.6);
            petal.quadTo(-2.2, -0.5, 0, -2.6);
            p.drawPath(petal);
            p.restore();
        }
        // Small sparkles.
        for (int i = 0; i < 12; ++i) {
            const QPointF s(rng.range(15, 135), rng.range(20, 185));
            const double r = rng.range(1.2, 2.8);
            QPainterPath star;
            star.moveTo(s + QPointF(0, -r));
            // Using the centre as the control point pulls each side inward, which turns a plain
            // diamond into a sparkle with four sharp points.
            star.quadTo(s, s + QPointF(r, 0));
            star.quadTo(s, s + QPointF(0, r));
            star.quadTo(s, s + QPointF(-r, 0));
            star.quadTo(s, s + QPointF(0, -r));
            p.fillPath(star, QColor(255, 255, 255, 210));
        }
    });
    grain(c, 205, 0.012);
    return c.finish();
}

}  // namespace

// Works like skyPicture: it paints anew on each call and accepts only stages 1 to 5.
QImage swallowtailPicture(int stage)
{
    switch (stage) {
    case 1: return sunnyGround();
    case 2: return tornWings();
    case 3: return defiance();
    case 4: return greyAsh();
    case 5: return gentleLight();
    }
    // A stage outside 1 to 5 ends here, and the message carries the number that was asked for.
    throw std::invalid_argument("no swallowtail picture " + std::to_string(stage));
}

}  // namespace art
