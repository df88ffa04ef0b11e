// contactsheet: every picture of resources/ on one page, each with its id and size. Strips
// show their frames side by side (long strips a sample of them), the background at half size.
//   contactsheet <resources folder> <output.png>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "canvas.h"
#include "stb_image.h"
#include "style.h"

namespace {

// One manifest row: id, whole-strip width and height, frame count and the description.
struct Entry {
    int id = 0, width = 0, height = 0, frames = 1;
    std::string shows;
};

// Reads each data row of the manifest; a missing file just yields an empty list, which main
// reports.
std::vector<Entry> readManifest(const std::string& path)
{
    std::vector<Entry> entries;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Skips blank lines, '#' comments and the header row that starts with "id,".
        if (line.empty() || line[0] == '#' || line.starts_with("id,"))
            continue;
        std::stringstream fields(line);
        std::string field;
        Entry e;
        std::getline(fields, field, ',');
        // std::stoi throws on a field that is not a number, which ends the program.
        e.id = std::stoi(field);
        std::getline(fields, field, ',');
        e.width = std::stoi(field);
        std::getline(fields, field, ',');
        e.height = std::stoi(field);
        std::getline(fields, field, ',');
        e.frames = std::stoi(field);
        // Three columns after frames are not used here; the rest of the line, commas included,
        // becomes the description.
        for (int skip = 0; skip < 3; ++skip)
            std::getline(fields, field, ',');
        std::getline(fields, e.shows);
        // A quoted description loses its first and last character, the surrounding quotes.
        if (e.shows.size() >= 2 && e.shows.front() == '"')
            e.shows = e.shows.substr(1, e.shows.size() - 2);
        entries.push_back(e);
    }
    return entries;
}

// The picture as a canvas, optionally scaled down by an integer factor (box filter).
Canvas loadPicture(const std::string& path, int shrink)
{
    int w = 0, h = 0, n = 0;
    // stbi_load is asked for 4 channels, so each pixel is 4 bytes whatever the file holds; a
    // failed load gives a 1 x 1 canvas.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data)
        return Canvas(1, 1);
    // The output size truncates: 870 x 583 with shrink 2 gives 435 x 291, dropping the last source
    // row.
    Canvas c(w / shrink, h / shrink);
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < shrink; ++dy) {
                for (int dx = 0; dx < shrink; ++dx) {
                    const unsigned char* p = data + ((y * shrink + dy) * w + (x * shrink + dx)) * 4;
                    const float a = p[3] / 255.0f;
                    for (int k = 0; k < 3; ++k)
                        sum[k] += p[k] / 255.0f * a;
                    sum[3] += a;
                }
            }
            const float count = static_cast<float>(shrink * shrink);
            // Colour is the alpha-weighted mean and coverage the plain mean alpha: one opaque red
            // pixel among three transparent ones gives pure red at coverage 0.25. Blocks with no
            // alpha at all are left untouched.
            const float a = sum[3] / count;
            if (a > 0)
                c.blend(x, y, {sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3], 1.0f}, a);
        }
    }
    stbi_image_free(data);
    return c;
}

std::string captionOf(const Entry& e)
{
    return std::to_string(e.id) + "  " + std::to_string(e.width) + "x" + std::to_string(e.height) +
           (e.frames > 1 ? "/" + std::to_string(e.frames) : "");
}

// Frames shown for a strip: all of short strips, five spread over long ones. A grey checker
// under each frame shows its transparent parts.
std::vector<int> framesShown(int frames)
{
    // Strips of up to 12 frames show all of them; a 101-frame knob shows frames 0, 25, 50, 75 and
    // 100.
    if (frames <= 12) {
        std::vector<int> all(static_cast<size_t>(frames));
        for (int k = 0; k < frames; ++k)
            all[static_cast<size_t>(k)] = k;
        return all;
    }
    return {0, frames / 4, frames / 2, frames * 3 / 4, frames - 1};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: contactsheet <resources folder> <output.png>\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<Entry> entries = readManifest(folder + "/manifest.csv");
    if (entries.empty()) {
        std::fprintf(stderr, "contactsheet: no manifest in %s\n", folder.c_str());
        return 1;
    }
    // stable_sort orders by id and keeps manifest order among equal ids.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });

    constexpr int kPageWidth = 1400, kGap = 14, kCaption = 24;
    // Lay the tiles out in rows first, to know the page's height.
    struct Tile {
        Entry entry;
        std::vector<int> frames;
        int width, height, x, y;
    };
    std::vector<Tile> tiles;
    // Tiles start below the 330-pixel band kept for the half-size background, which is 291 rows
    // tall at y 36.
    int x = kGap, y = 330 + kGap, rowHeight = 0;
    for (const Entry& e : entries) {
        // The background is drawn on its own above the tiles, not as a tile.
        if (e.id == 12100)
            continue;
        Tile tile{e, framesShown(e.frames), 0, 0, 0, 0};
        const int frameHeight = e.height / e.frames;
        const std::string caption = captionOf(e);
        // A tile is as wide as its shown frames, each followed by a 3-pixel gap, or as its caption
        // plus 4 if that is wider.
        tile.width = std::max(static_cast<int>(tile.frames.size()) * (e.width + 3),
                              static_cast<int>(textWidth(caption, Face::Sans, 10)) + 4);
        tile.height = frameHeight + kCaption;
        // A tile that would pass the right margin starts a new row below the tallest tile of the
        // current one.
        if (x + tile.width > kPageWidth - kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        tile.x = x;
        tile.y = y;
        x += tile.width + kGap;
        rowHeight = std::max(rowHeight, tile.height);
        tiles.push_back(tile);
    }
    // The page height comes from the last row, so the layout pass has to finish before the canvas
    // is made.
    Canvas page(kPageWidth, y + rowHeight + kGap);
    page.clear(rgb(58, 62, 68));
    drawText(page, "Editor pictures (" + std::to_string(entries.size()) + ")", kGap, 24, Face::SansBold, 16,
             palette::labelBright);
    for (const Entry& e : entries) {
        if (e.id == 12100) {
            page.draw(loadPicture(folder + "/png/12100.png", 2), kGap, 36);
            // The label sits to the right of the 435-pixel-wide half-size picture.
            drawText(page, "12100  870 x 583 (half size)", kGap + 445, 60, Face::Sans, 11, palette::labelBright);
        }
    }
    for (const Tile& tile : tiles) {
        const Entry& e = tile.entry;
        const Canvas strip = loadPicture(folder + "/png/" + std::to_string(e.id) + ".png", 1);
        const int frameHeight = e.height / e.frames;
        int fx = tile.x;
        for (int frame : tile.frames) {
            // A checker shows transparency.
            for (int cy = 0; cy < frameHeight; ++cy) {
                for (int cx = 0; cx < e.width; ++cx)
                    page.blend(fx + cx, tile.y + cy, ((cx / 4 + cy / 4) % 2) ? rgb(150, 156, 152) : rgb(128, 134, 130));
            }
            Canvas one(e.width, frameHeight);
            // Frame k starts at row k * frameHeight of the strip; copying it into its own canvas
            // lets draw blend just that frame over the checker.
            one.copy(strip, 0, frame * frameHeight, e.width, frameHeight, 0, 0);
            page.draw(one, fx, tile.y);
            fx += e.width + 3;
        }
        drawText(page, captionOf(e), static_cast<float>(tile.x), static_cast<float>(tile.y + frameHeight + 14), Face::Sans,
                 10, palette::labelBright);
    }
    if (!page.writePng(argv[2])) {
        std::fprintf(stderr, "contactsheet: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
