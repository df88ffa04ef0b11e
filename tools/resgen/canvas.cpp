/*
 * Rasterizes generated images in software. Shapes are signed-distance callables, negative inside,
 * and paints are color callables of position; both are built by the free functions here and
 * combined by unite and subtract. Canvas stores premultiplied RGBA floats. It fills a shape by
 * turning each pixel-centre distance into coverage and blending the paint within a clip rectangle,
 * and it can also composite or copy other canvases. It converts to straight 8-bit RGBA for PNG
 * output through stb_image_write. Text is drawn with stb_truetype from faces loaded once each and
 * cached for the life of the process.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "stb_image_write.h"
#include "stb_truetype.h"

Rgba mix(const Rgba& a, const Rgba& b, float t)
{
    // Linear interpolation per channel: t 0 gives a, t 1 gives b, and 0.25 lies a quarter of the
    // way.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba withAlpha(Rgba color, float alpha)
{
    color.a = alpha;
    return color;
}

Paint solid(Rgba color)
{
    return [color](float, float) { return color; };
}

Paint vertical(float top, Rgba topColor, float bottom, Rgba bottomColor)
{
    return [=](float, float y) {
        // Maps y to 0 at top and 1 at bottom, clamped. The 0.001 floor on the span keeps the
        // division finite when bottom is at or above top; equal values give a hard switch between
        // the colors.
        const float t = std::clamp((y - top) / std::max(0.001f, bottom - top), 0.0f, 1.0f);
        return mix(topColor, bottomColor, t);
    };
}

Paint radial(float cx, float cy, float radius, Rgba inner, Rgba outer)
{
    return [=](float x, float y) {
        // Distance from the centre over radius, clamped, so pixels at or beyond radius get outer.
        const float t = std::clamp(std::hypot(x - cx, y - cy) / radius, 0.0f, 1.0f);
        return mix(inner, outer, t);
    };
}

Shape circle(float cx, float cy, float r)
{
    // Negative inside, zero on the edge: with r 10, a point at distance 4 gives -6.
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Shape roundedRect(float x0, float y0, float x1, float y1, float radius)
{
    return [=](float x, float y) {
        const float hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
        // The corner radius is capped at half the smaller side: radius 20 on a 30 by 10 rectangle
        // becomes 5, which gives round ends.
        const float r = std::min({radius, hx, hy});
        const float qx = std::abs(x - (x0 + hx)) - (hx - r);
        const float qy = std::abs(y - (y0 + hy)) - (hy - r);
        // q is the offset from the inner rectangle shrunk by r. Outside it, the length of q's
        // positive parts is used; inside, the larger negative component gives the distance to the
        // nearest side; r is then subtracted.
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
    };
}

Shape capsule(float ax, float ay, float bx, float by, float halfWidth)
{
    return [=](float x, float y) {
        const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        const float length2 = dx * dx + dy * dy;
        // t projects the point onto segment a-b and is clamped to its ends; a zero-length segment
        // gives t 0, so the shape becomes a circle of halfWidth around a.
        const float t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(px - dx * t, py - dy * t) - halfWidth;
    };
}

Shape arc(float cx, float cy, float r, float width, float startDegrees, float sweepDegrees)
{
    // Angles are in degrees counted counter-clockwise on screen, hence the minus on sin with y
    // pointing down. The sweep runs clockwise from start, so the end point uses start - sweep.
    const float start = startDegrees * std::numbers::pi_v<float> / 180;
    const float sweep = sweepDegrees * std::numbers::pi_v<float> / 180;
    const float ax = cx + r * std::cos(start), ay = cy - r * std::sin(start);
    const float bx = cx + r * std::cos(start - sweep), by = cy - r * std::sin(start - sweep);
    return [=](float x, float y) {
        float angle = std::atan2(cy - y, x - cx);
        // travelled is how far clockwise from start the pixel lies, wrapped into [0, 2π); start 90
        // with sweep 180 covers the right half.
        float travelled = start - angle;
        while (travelled < 0)
            travelled += 2 * std::numbers::pi_v<float>;
        while (travelled >= 2 * std::numbers::pi_v<float>)
            travelled -= 2 * std::numbers::pi_v<float>;
        if (travelled <= sweep)
            return std::abs(std::hypot(x - cx, y - cy) - r) - width / 2;
        // Outside the sweep the distance is to the nearer end point, which gives round caps of
        // radius width / 2.
        return std::min(std::hypot(x - ax, y - ay), std::hypot(x - bx, y - by)) - width / 2;
    };
}

Shape ring(float cx, float cy, float r, float width)
{
    return [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - width / 2; };
}

Shape triangle(float ax, float ay, float bx, float by, float cx, float cy)
{
    return [=](float x, float y) {
        auto edge = [&](float x0, float y0, float x1, float y1) {
            const float ex = x1 - x0, ey = y1 - y0, length = std::hypot(ex, ey);
            // Distance from the edge's line, divided by the edge length so it is in pixels.
            return ((x - x0) * ey - (y - y0) * ex) / length;
        };
        // Inside, every edge function has the sign opposite to the winding.
        const float s = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax) > 0 ? 1.0f : -1.0f;
        // The largest of the three edge distances is negative only when the point is inside all
        // three edges.
        return std::max({s * edge(ax, ay, bx, by), s * edge(bx, by, cx, cy), s * edge(cx, cy, ax, ay)});
    };
}

Shape unite(Shape a, Shape b)
{
    // Union takes the nearer surface.
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Shape subtract(Shape a, Shape b)
{
    // Subtraction keeps a where b is outside, by intersecting a with b's negated distance.
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

// Four floats per pixel, all zero (transparent black), row-major from the top.
Canvas::Canvas(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height * 4, 0.0f)
{
    resetClip();
}

void Canvas::clip(int x0, int y0, int x1, int y1)
{
    // The clip is clamped to the canvas, so pixels drawn through it lie within px; an inverted
    // rectangle leaves nothing drawable.
    cx0 = std::max(0, x0);
    cy0 = std::max(0, y0);
    cx1 = std::min(w, x1);
    cy1 = std::min(h, y1);
}

void Canvas::resetClip()
{
    cx0 = cy0 = 0;
    cx1 = w;
    cy1 = h;
}

void Canvas::clear(Rgba color)
{
    // Writes every pixel regardless of the clip, premultiplied: (1, 0, 0, 0.5) is stored as (0.5,
    // 0, 0, 0.5).
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = color.r * color.a;
            p[1] = color.g * color.a;
            p[2] = color.b * color.a;
            p[3] = color.a;
        }
    }
}

void Canvas::blend(int x, int y, Rgba color, float coverage)
{
    if (x < cx0 || y < cy0 || x >= cx1 || y >= cy1)
        return;
    // The effective alpha is the color's alpha times coverage, clamped to [0, 1]; when it is zero,
    // blend returns early.
    const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (a <= 0)
        return;
    float* p = &px[(static_cast<size_t>(y) * w + x) * 4];
    // Source-over in premultiplied form: the straight incoming color is scaled by a, and the
    // stored pixel by 1 - a.
    p[0] = color.r * a + p[0] * (1 - a);
    p[1] = color.g * a + p[1] * (1 - a);
    p[2] = color.b * a + p[2] * (1 - a);
    p[3] = a + p[3] * (1 - a);
}

void Canvas::fill(const Shape& shape, const Paint& paint)
{
    for (int y = cy0; y < cy1; ++y) {
        for (int x = cx0; x < cx1; ++x) {
            // Shapes and paints are sampled at pixel centres.
            const float fx = x + 0.5f, fy = y + 0.5f;
            // Coverage 0.5 - distance gives a one-pixel soft edge. A distance of -0.5 or less is
            // fully covered, 0 is half covered, and 0.5 or more is skipped.
            const float coverage = std::clamp(0.5f - shape(fx, fy), 0.0f, 1.0f);
            if (coverage > 0)
                blend(x, y, paint(fx, fy), coverage);
        }
    }
}

void Canvas::fillRect(int x0, int y0, int x1, int y1, Rgba color)
{
    // The rectangle is half-open (x1 and y1 excluded) and intersected with the clip.
    for (int y = std::max(y0, cy0); y < std::min(y1, cy1); ++y) {
        for (int x = std::max(x0, cx0); x < std::min(x1, cx1); ++x)
            blend(x, y, color);
    }
}

void Canvas::draw(const Canvas& other, int x, int y, float opacity)
{
    for (int sy = 0; sy < other.h; ++sy) {
        for (int sx = 0; sx < other.w; ++sx) {
            const int tx = x + sx, ty = y + sy;
            if (tx < cx0 || ty < cy0 || tx >= cx1 || ty >= cy1)
                continue;
            const float* s = &other.px[(static_cast<size_t>(sy) * other.w + sx) * 4];
            // Source pixels are already premultiplied, so their color is scaled only by opacity,
            // not by alpha again; the clip applies at the target position.
            const float a = s[3] * opacity;
            if (a <= 0)
                continue;
            float* p = &px[(static_cast<size_t>(ty) * w + tx) * 4];
            for (int c = 0; c < 3; ++c)
                p[c] = s[c] * opacity + p[c] * (1 - a);
            p[3] = a + p[3] * (1 - a);
        }
    }
}

void Canvas::copy(const Canvas& other, int sx, int sy, int width, int height, int x, int y)
{
    // Replaces pixels without blending, ignores the clip, and skips any position outside either
    // canvas.
    for (int dy = 0; dy < height; ++dy) {
        for (int dx = 0; dx < width; ++dx) {
            const int fx = sx + dx, fy = sy + dy, tx = x + dx, ty = y + dy;
            if (fx < 0 || fy < 0 || fx >= other.w || fy >= other.h || tx < 0 || ty < 0 || tx >= w || ty >= h)
                continue;
            std::copy_n(&other.px[(static_cast<size_t>(fy) * other.w + fx) * 4], 4,
                        &px[(static_cast<size_t>(ty) * w + tx) * 4]);
        }
    }
}

std::vector<uint8_t> Canvas::rgba8() const
{
    std::vector<uint8_t> out(px.size());
    for (size_t i = 0; i < px.size(); i += 4) {
        const float a = std::clamp(px[i + 3], 0.0f, 1.0f);
        for (int c = 0; c < 3; ++c) {
            // Undoes the premultiplication: stored (0.25, 0, 0, 0.5) becomes red 0.5, and both 0.5
            // values round to 128.
            const float straight = a > 0 ? px[i + c] / a : 0.0f;
            out[i + c] = static_cast<uint8_t>(std::lround(std::clamp(straight, 0.0f, 1.0f) * 255));
        }
        out[i + 3] = static_cast<uint8_t>(std::lround(a * 255));
        // A pixel whose alpha rounds to 0 is written as transparent black.
        if (out[i + 3] == 0)
            out[i] = out[i + 1] = out[i + 2] = 0;
    }
    return out;
}

bool Canvas::writePng(const std::string& path) const
{
    const std::vector<uint8_t> bytes = rgba8();
    // Rows are w * 4 bytes apart; returns false when the writer fails.
    return stbi_write_png(path.c_str(), w, h, 4, bytes.data(), w * 4) != 0;
}

namespace {

// The font bytes sit beside the parsed info, because stbtt_InitFont keeps pointers into the data;
// the unique_ptr keeps both at one address.
struct LoadedFace {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

const LoadedFace& loadFace(Face face)
{
    // The cache lives for the whole process: the first call for a face reads and parses its file,
    // and later calls return the same object. A file that cannot be opened leaves the slot empty,
    // so a later call tries again.
    static std::map<Face, std::unique_ptr<LoadedFace>> faces;
    auto& slot = faces[face];
    if (slot)
        return *slot;
    static const std::map<Face, const char*> files = {
        {Face::Sans, "DejaVuSans.ttf"},
        {Face::SansBold, "DejaVuSans-Bold.ttf"},
        {Face::Condensed, "DejaVuSansCondensed.ttf"},
        {Face::CondensedBold, "DejaVuSansCondensed-Bold.ttf"},
        {Face::Mono, "DejaVuSansMono.ttf"},
        {Face::MonoBold, "DejaVuSansMono-Bold.ttf"},
    };
    // ZEQ_DEJAVU_DIR is defined at build time; files.at throws for a face with no entry.
    const std::string path = std::string(ZEQ_DEJAVU_DIR) + "/" + files.at(face);
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    slot = std::make_unique<LoadedFace>();
    slot->data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (!stbtt_InitFont(&slot->info, slot->data.data(), 0))
        throw std::runtime_error("not a font: " + path);
    return *slot;
}

}  // namespace

float capHeight(Face face, float size)
{
    const LoadedFace& f = loadFace(face);
    const float scale = stbtt_ScaleForMappingEmToPixels(&f.info, size);
    int x0, y0, x1, y1;
    // The box of 'H' in font units, with y pointing up; y1 scaled to pixels is the cap height at
    // this size.
    stbtt_GetCodepointBox(&f.info, 'H', &x0, &y0, &x1, &y1);
    return y1 * scale;
}

float textWidth(const std::string& text, Face face, float size, float tracking)
{
    const LoadedFace& f = loadFace(face);
    const float scale = stbtt_ScaleForMappingEmToPixels(&f.info, size);
    float width = 0;
    // Adds kerning and tracking only between characters, so a 3-character string gets 2 tracking
    // gaps. Each byte is measured as one code point.
    for (size_t i = 0; i < text.size(); ++i) {
        int advance, bearing;
        stbtt_GetCodepointHMetrics(&f.info, static_cast<unsigned char>(text[i]), &advance, &bearing);
        width += advance * scale;
        if (i + 1 < text.size())
            width += stbtt_GetCodepointKernAdvance(&f.info, static_cast<unsigned char>(text[i]),
                                                   static_cast<unsigned char>(text[i + 1])) * scale + tracking;
    }
    return width;
}

void drawText(Canvas& canvas, const std::string& text, float x, float y, Face face, float size, Rgba color,
              Align align, float tracking)
{
    const LoadedFace& f = loadFace(face);
    const float scale = stbtt_ScaleForMappingEmToPixels(&f.info, size);
    const float width = textWidth(text, face, size, tracking);
    // Alignment sets where the pen starts: Center starts half the measured width left of x, Right
    // a full width.
    float pen = align == Align::Left ? x : align == Align::Center ? x - width / 2 : x - width;
    // y is the baseline, rounded to a whole row.
    const int baseline = static_cast<int>(std::lround(y));
    for (size_t i = 0; i < text.size(); ++i) {
        const int code = static_cast<unsigned char>(text[i]);
        // The pen is split into whole pixels and a fraction so the glyph is rasterized at its
        // subpixel position: pen 10.3 gives column 10 with shift 0.3.
        const float whole = std::floor(pen);
        const float shift = pen - whole;
        int x0, y0, x1, y1;
        stbtt_GetCodepointBitmapBoxSubpixel(&f.info, code, scale, scale, shift, 0, &x0, &y0, &x1, &y1);
        const int gw = x1 - x0, gh = y1 - y0;
        if (gw > 0 && gh > 0) {
            std::vector<unsigned char> glyph(static_cast<size_t>(gw) * gh);
            stbtt_MakeCodepointBitmapSubpixel(&f.info, glyph.data(), gw, gh, gw, scale, scale, shift, 0, code);
            for (int gy = 0; gy < gh; ++gy) {
                for (int gx = 0; gx < gw; ++gx) {
                    const unsigned char c = glyph[static_cast<size_t>(gy) * gw + gx];
                    // Glyph bytes become coverage from 0 to 1 through blend, so the clip applies
                    // to text too.
                    if (c)
                        canvas.blend(static_cast<int>(whole) + x0 + gx, baseline + y0 + gy, color, c / 255.0f);
                }
            }
        }
        // The pen moves by the same advance, kerning and tracking that textWidth adds, so the
        // drawn text matches the width used for alignment.
        int advance, bearing;
        stbtt_GetCodepointHMetrics(&f.info, code, &advance, &bearing);
        pen += advance * scale;
        if (i + 1 < text.size())
            pen += stbtt_GetCodepointKernAdvance(&f.info, code, static_cast<unsigned char>(text[i + 1])) * scale +
                   tracking;
    }
}
