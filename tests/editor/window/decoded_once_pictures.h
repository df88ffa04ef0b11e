// The window's pictures decoded once and handed to every open of any window that uses this
// source, each time with a reference of its own, as a fresh load would be: for tests that open
// windows by the hundred, where decoding the same pictures again would be nearly all the work.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "editor/window/editor_image_set.h"
#include "gui/image/cbitmap.h"

class DecodedOncePictures : public EditorImageSource {
public:
    DecodedOncePictures() = default;
    DecodedOncePictures(const DecodedOncePictures&) = delete;
    DecodedOncePictures& operator=(const DecodedOncePictures&) = delete;
    // Lets go of the source's own references; the controls of an open window keep theirs.
    ~DecodedOncePictures() override
    {
        for (auto& [id, bitmap] : decoded)
            bitmap->forget();
    }

    CBitmap* load(int32_t pictureId) override
    {
        // A picture the window loads twice, one for each of two controls, stays two bitmaps,
        // handed out in turn.
        const auto copies = std::count(EditorImageSet::kLoadOrder.begin(), EditorImageSet::kLoadOrder.end(), pictureId);
        const int64_t copy = copies > 1 ? loads[pictureId]++ % copies : 0;
        CBitmap*& bitmap = decoded[{pictureId, copy}];
        if (!bitmap)
            bitmap = new CBitmap(CResourceDescription(pictureId));
        bitmap->remember();
        return bitmap;
    }

private:
    std::map<std::pair<int32_t, int64_t>, CBitmap*> decoded;
    std::map<int32_t, int64_t> loads;
};

// One source for the whole test program: the pictures never change, so every window of every test
// may share them.
inline DecodedOncePictures& picturesDecodedOnce()
{
    static DecodedOncePictures pictures;
    return pictures;
}
