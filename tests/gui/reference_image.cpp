/*
 * Resolves a reference PNG name inside the build-time reference directory and compares a rendered
 * PixelImage with it as a gtest assertion result. When ZEQ_UPDATE_REFERENCE_IMAGES is exactly "1",
 * no comparison is made and the rendered picture overwrites the reference. Otherwise the
 * comparison fails on a missing or empty reference, a size mismatch, or any differing pixel. On a
 * pixel mismatch the rendered picture is also saved under the working directory so it can be
 * inspected.
 */
#include "reference_image.h"

#include <cstdlib>

#include "gui/image/png_codec.h"

std::string referenceImagePath(const std::string& name)
{
    // The name is appended unchanged, so it is taken relative to ZEQ_GUI_REFERENCE_DIR.
    return std::string(ZEQ_GUI_REFERENCE_DIR) + "/" + name;
}

::testing::AssertionResult matchesReferenceImage(const PixelImage& actual, const std::string& name)
{
    const std::string path = referenceImagePath(name);
    const char* update = std::getenv("ZEQ_UPDATE_REFERENCE_IMAGES");
    // Any other value, such as "true" or "0", keeps comparison mode.
    if (update && std::string(update) == "1") {
        if (!writePngFile(path, actual))
            return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess() << "wrote " << path;
    }
    const PixelImage expected = readPngFile(path);
    if (expected.empty())
        return ::testing::AssertionFailure() << "no reference image " << path;
    // Sizes are checked first so that the loop below only visits coordinates present in both
    // images.
    if (expected.width != actual.width || expected.height != actual.height)
        return ::testing::AssertionFailure() << "size " << actual.width << "x" << actual.height << " instead of "
                                             << expected.width << "x" << expected.height;
    int differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            if (!(actual.pixel(x, y) == expected.pixel(x, y))) {
                // The post-increment tests the old count, so only the first mismatch in row order
                // (lowest y, then lowest x) is recorded.
                if (differing++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    const std::string actualPath = name + ".actual.png";
    // The result of the write is ignored, so the failure below is returned even if saving fails.
    writePngFile(actualPath, actual);
    // firstX and firstY are set here because differing is above zero.
    const CColor a = actual.pixel(firstX, firstY);
    const CColor e = expected.pixel(firstX, firstY);
    return ::testing::AssertionFailure() << differing << " pixels differ from " << path << ", first at (" << firstX
                                         << ", " << firstY << "): " << int(a.red) << "," << int(a.green) << ","
                                         << int(a.blue) << "," << int(a.alpha) << " instead of " << int(e.red)
                                         << "," << int(e.green) << "," << int(e.blue) << "," << int(e.alpha)
                                         << "; rendered picture in " << actualPath;
}
