// A floating-point RGBA picture with anti-aliased shapes (signed distances sampled at pixel
// centres), gradients and text; premultiplied internally, written out as straight 8-bit RGBA.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

// 0..255 components, alpha 0..1.
constexpr Rgba rgb(int r, int g, int b, float a = 1.0f)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}
Rgba mix(const Rgba& a, const Rgba& b, float t);
Rgba withAlpha(Rgba color, float alpha);

// Colour as a function of the pixel centre.
using Paint = std::function<Rgba(float x, float y)>;
Paint solid(Rgba color);
Paint vertical(float top, Rgba topColor, float bottom, Rgba bottomColor);
Paint radial(float cx, float cy, float radius, Rgba inner, Rgba outer);

// Signed distance to a shape's edge, negative inside.
using Shape = std::function<float(float x, float y)>;
Shape circle(float cx, float cy, float r);
Shape roundedRect(float x0, float y0, float x1, float y1, float radius);
Shape capsule(float ax, float ay, float bx, float by, float halfWidth);
// An arc of the ring of radius r and width w with round ends, clockwise on screen from
// startDegrees over sweepDegrees (0 = 3 o'clock, angles grow counter-clockwise as in maths).
Shape arc(float cx, float cy, float r, float width, float startDegrees, float sweepDegrees);
Shape ring(float cx, float cy, float r, float width);
Shape triangle(float ax, float ay, float bx, float by, float cx, float cy);
Shape unite(Shape a, Shape b);
Shape subtract(Shape a, Shape b);

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return w; }
    int height() const { return h; }

    void clear(Rgba color = {0, 0, 0, 0});
    void fill(const Shape& shape, const Paint& paint);
    void fill(const Shape& shape, Rgba color) { fill(shape, solid(color)); }
    void fillRect(int x0, int y0, int x1, int y1, Rgba color);
    // Sets (blends) one pixel with a coverage.
    void blend(int x, int y, Rgba color, float coverage = 1.0f);
    // Lays another canvas over this one at (x, y).
    void draw(const Canvas& other, int x, int y, float opacity = 1.0f);
    // Copies the area (sx, sy, width, height) of other to (x, y), replacing pixels.
    void copy(const Canvas& other, int sx, int sy, int width, int height, int x, int y);
    // Restricts drawing to a rectangle until reset.
    void clip(int x0, int y0, int x1, int y1);
    void resetClip();

    // 8-bit straight RGBA rows.
    std::vector<uint8_t> rgba8() const;
    bool writePng(const std::string& path) const;

private:
    int w, h;
    std::vector<float> px;  // premultiplied
    int cx0, cy0, cx1, cy1;
};

enum class Align { Left, Center, Right };

// Text with the DejaVu faces (stb_truetype).
enum class Face { Sans, SansBold, Condensed, CondensedBold, Mono, MonoBold };

float textWidth(const std::string& text, Face face, float size, float tracking = 0);
// Draws text with its baseline at y, aligned around x; tracking adds space between letters.
void drawText(Canvas& canvas, const std::string& text, float x, float y, Face face, float size, Rgba color,
              Align align = Align::Left, float tracking = 0);
// Ascent of capitals in pixels for the face and size (to centre labels).
float capHeight(Face face, float size);
