/*
 * Turns PNG bytes into a PixelImage through stb_image and back through stb_image_write, with file
 * helpers that read or write a whole file at once. A failure at any step gives an empty picture or
 * an empty byte vector rather than an error.
 */
#include "png_codec.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "stb_image.h"
#include "stb_image_write.h"

PixelImage decodePng(std::span<const unsigned char> bytes)
{
    // stb takes the length as an int, so inputs too large for one are refused before the cast,
    // along with empty ones.
    if (bytes.empty() || bytes.size() > 0x7fffffff)
        return {};
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument asks stb for four channels whatever the file holds, so the buffer is
    // always width*height*4 RGBA bytes.
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!data)
        return {};
    // Copied straight in: an image zero-filled first would write every byte twice, and the editor
    // decodes megabytes of pictures at each open.
    PixelImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(data, data + static_cast<size_t>(width) * height * 4);
    // The image owns its own copy, so stb's buffer is released as soon as the copy is made.
    stbi_image_free(data);
    return image;
}

namespace {

// This is the sink for stbi_write_png_to_func; it appends each chunk the encoder emits to the
// vector passed as the context.
void appendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    auto* bytes = static_cast<unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<unsigned char> encodePng(const PixelImage& image)
{
    std::vector<unsigned char> out;
    if (image.empty())
        return out;
    // Rows are tightly packed, so the stride is width*4 bytes.
    stbi_write_png_to_func(appendBytes, &out, image.width, image.height, 4, image.rgba.data(), image.width * 4);
    return out;
}

bool writePngFile(const std::string& path, const PixelImage& image)
{
    // An empty picture encodes to no bytes, which is reported as failure before the file is
    // opened.
    const std::vector<unsigned char> bytes = encodePng(image);
    if (bytes.empty())
        return false;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream's state after the write tells whether both opening and writing succeeded.
    return static_cast<bool>(file);
}

PixelImage readPngFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as no bytes, and decodePng turns that into an empty
    // picture.
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return decodePng(bytes);
}
