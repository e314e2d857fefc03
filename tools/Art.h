#pragma once
// Shared drawing helpers for the generated pictures: a seeded random source, value noise,
// colour arithmetic and a supersampled canvas that is boxed down to the final 150 x 200.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace art {

constexpr int Width = 150;
constexpr int Height = 200;
constexpr int Supersample = 3;

// splitmix64: small, fast and the same sequence on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next();
    double uniform();                       // [0, 1)
    double range(double lo, double hi);     // [lo, hi)
    int below(int n);                       // 0 .. n-1
    double gauss();                         // roughly normal, mean 0, deviation 1

private:
    uint64_t state_;
};

// Value noise in [0, 1] with smooth interpolation; fbm sums octaves of it.
double noise(double x, double y, uint32_t seed);
double fbm(double x, double y, uint32_t seed, int octaves = 5, double gain = 0.5);

struct Rgb {
    double r = 0, g = 0, b = 0;   // 0..1
};
Rgb rgb(int hex);                                    // 0xRRGGBB
Rgb mix(const Rgb& a, const Rgb& b, double t);
Rgb scale(const Rgb& a, double k);
Rgb add(const Rgb& a, const Rgb& b);
Rgb screen(const Rgb& a, const Rgb& b);             // the "screen" blend: lightens
QColor qcolor(const Rgb& c, double alpha = 1.0);
double clamp01(double v);
double smoothstep(double e0, double e1, double x);

// A gradient through evenly spaced or placed stops.
struct Stop {
    double at;
    Rgb colour;
};
Rgb gradient(std::initializer_list<Stop> stops, double t);

// The working canvas: Supersample times the final size, addressed in final-size units.
class Canvas {
public:
    Canvas();
    // Sets every pixel from a function of its centre (x in 0..150, y in 0..200).
    void shade(const std::function<Rgb(double x, double y)>& f);
    // Blends over every pixel: f returns the colour and writes its opacity into alpha.
    void blend(const std::function<Rgb(double x, double y, const Rgb& under, double& alpha)>& f);
    // A painter already scaled to final-size units, antialiased.
    void paint(const std::function<void(QPainter&)>& f);
    QImage& image() { return image_; }
    // The 150 x 200 result, each pixel the mean of its Supersample x Supersample block.
    QImage finish() const;

private:
    QImage image_;
};

// Light film grain and a soft vignette, seeded so the result never changes.
void grain(Canvas& c, uint32_t seed, double amount);
void vignette(Canvas& c, double strength, double cx = 75, double cy = 100);

}  // namespace art
