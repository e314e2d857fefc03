/*
 * Colours are computed in floating point per sub-pixel, stored as 8-bit opaque values in one
 * enlarged image, and averaged down at the end. The drawing calls change that image in place, so
 * their order decides what covers what, while finish() reads it without altering it. Noise and
 * random numbers depend on nothing but the seeds and coordinates passed in, which makes a picture
 * repeatable.
 */
#include "Art.h"

#include <algorithm>
#include <cmath>

namespace art {

// The state is a plain counter that wraps at 64 bits; the mixing works on a copy, so the output
// never feeds back into the state.
uint64_t Rng::next()
{
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Dropping 11 bits leaves 53, which a double holds exactly, and the divisor is 2^53. The largest
// result therefore stays below 1 instead of rounding up to it.
double Rng::uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
// n must be above zero: zero would divide by zero, and a negative n would turn into a huge
// unsigned divisor.
int Rng::below(int n) { return int(next() % uint64_t(n)); }

double Rng::gauss()
{
    double s = 0;
    for (int i = 0; i < 6; ++i)
        s += uniform();
    // Six uniforms have mean 3 and variance 6/12 = 0.5, so the factor sqrt(2) brings the deviation
    // to 1. Results stay within about 4.24 of zero.
    return (s - 3.0) * std::sqrt(2.0);
}

static double lattice(int x, int y, uint32_t seed)
{
    uint64_t h = uint64_t(uint32_t(x)) * 0x8DA6B343ull ^ uint64_t(uint32_t(y)) * 0xD8163841ull
                 ^ uint64_t(seed) * 0xCB1AB31Full;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return double(h >> 11) * (1.0 / 9007199254740992.0);
}

double noise(double x, double y, uint32_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    // Taking the floor before the cast keeps negative coordinates in the right cell: x = -0.5
    // gives cell -1 and tx = 0.5, where a bare cast would give cell 0 and a negative tx.
    const int ix = int(fx), iy = int(fy);
    double tx = x - fx, ty = y - fy;
    // This curve has zero first and second derivatives at 0 and 1, so no crease shows where cells
    // meet.
    tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fbm(double x, double y, uint32_t seed, int octaves, double gain)
{
    double sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * noise(x, y, seed + uint32_t(i) * 101u);
        norm += amp;
        amp *= gain;
        // Rotate a little between octaves so the lattice never lines up.
        const double nx = x * 1.6 + y * 1.2 + 17.3, ny = -x * 1.2 + y * 1.6 + 5.1;
        // The step has length sqrt(1.6² + 1.2²) = 2, so it also doubles the frequency. Both new
        // values need the old x and y, hence the temporaries.
        x = nx;
        y = ny;
    }
    // Dividing by the summed weights keeps the result in the range of noise(). It needs at least
    // one octave, or this is 0/0.
    return sum / norm;
}

double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

double smoothstep(double e0, double e1, double x)
{
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

Rgb rgb(int hex)
{
    return {((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0};
}

Rgb mix(const Rgb& a, const Rgb& b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scale(const Rgb& a, double k) { return {a.r * k, a.g * k, a.b * k}; }
Rgb add(const Rgb& a, const Rgb& b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }

Rgb screen(const Rgb& a, const Rgb& b)
{
    return {1 - (1 - a.r) * (1 - b.r), 1 - (1 - a.g) * (1 - b.g), 1 - (1 - a.b) * (1 - b.b)};
}

QColor qcolor(const Rgb& c, double alpha)
{
    return QColor(int(std::lround(clamp01(c.r) * 255)), int(std::lround(clamp01(c.g) * 255)),
                  int(std::lround(clamp01(c.b) * 255)), int(std::lround(clamp01(alpha) * 255)));
}

// Stops must be non-empty and in ascending order; t outside them takes the end colour. With stops
// at 0, 0.5 and 1, t = 0.75 mixes the last two equally. Two stops at one position make a hard
// edge, and their zero width is never divided by.
Rgb gradient(std::initializer_list<Stop> stops, double t)
{
    const Stop* prev = stops.begin();
    if (t <= prev->at)
        return prev->colour;
    for (const Stop* s = stops.begin() + 1; s != stops.end(); ++s) {
        if (t <= s->at)
            return mix(prev->colour, s->colour, (t - prev->at) / (s->at - prev->at));
        prev = s;
    }
    return prev->colour;
}

Canvas::Canvas() : image_(Width * Supersample, Height * Supersample, QImage::Format_ARGB32_Premultiplied)
{
    image_.fill(Qt::black);
}

static Rgb unpack(QRgb p) { return {qRed(p) / 255.0, qGreen(p) / 255.0, qBlue(p) / 255.0}; }
// The result has full alpha, so it is valid in the premultiplied image without conversion.
static QRgb pack(const Rgb& c) { return qcolor(c).rgb(); }

void Canvas::shade(const std::function<Rgb(double, double)>& f)
{
    for (int j = 0; j < image_.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(j));
        for (int i = 0; i < image_.width(); ++i)
            line[i] = pack(f((i + 0.5) / Supersample, (j + 0.5) / Supersample));
    }
}

void Canvas::blend(const std::function<Rgb(double, double, const Rgb&, double&)>& f)
{
    for (int j = 0; j < image_.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(j));
        for (int i = 0; i < image_.width(); ++i) {
            const Rgb under = unpack(line[i]);
            double alpha = 0;
            const Rgb over = f((i + 0.5) / Supersample, (j + 0.5) / Supersample, under, alpha);
            // Pixels with no opacity are skipped, which spares them a needless round trip through
            // floating point.
            if (alpha > 0)
                line[i] = pack(mix(under, over, clamp01(alpha)));
        }
    }
}

void Canvas::paint(const std::function<void(QPainter&)>& f)
{
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(Supersample, Supersample);
    f(p);
}

QImage Canvas::finish() const
{
    QImage out(Width, Height, QImage::Format_RGB32);
    const int n = Supersample * Supersample;
    for (int y = 0; y < Height; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            int r = 0, g = 0, b = 0;
            for (int j = 0; j < Supersample; ++j) {
                const auto* src = reinterpret_cast<const QRgb*>(image_.constScanLine(y * Supersample + j));
                for (int i = 0; i < Supersample; ++i) {
                    const QRgb p = src[x * Supersample + i];
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            }
            // Adding n / 2 rounds to nearest: with n = 9, a sum of 14 gives 2 rather than 1.
            dst[x] = qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n);
        }
    }
    return out;
}

void grain(Canvas& c, uint32_t seed, double amount)
{
    Rng rng(seed);
    QImage& img = c.image();
    for (int j = 0; j < img.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(j));
        for (int i = 0; i < img.width(); ++i) {
            // One offset serves all three channels, so brightness shifts by up to half of amount
            // while the hue largely holds. pack() clamps the result.
            const double d = (rng.uniform() - 0.5) * amount;
            Rgb p = unpack(line[i]);
            line[i] = pack({p.r + d, p.g + d, p.b + d});
        }
    }
}

void vignette(Canvas& c, double strength, double cx, double cy)
{
    c.blend([&](double x, double y, const Rgb&, double& a) {
        const double dx = (x - cx) / 95.0, dy = (y - cy) / 120.0;
        // From the default centre, a corner lies at distance 1.15, which gives about 94% of
        // strength.
        a = strength * smoothstep(0.55, 1.25, std::sqrt(dx * dx + dy * dy));
        return Rgb{0, 0, 0};
    });
}

}  // namespace art
