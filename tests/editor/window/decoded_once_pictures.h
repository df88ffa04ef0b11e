// The window's pictures decoded once and handed to every open of any window that uses this
// source, each time with a reference of its own, as a fresh load would be: for tests that open
// windows by the hundred, where decoding the same pictures again would be nearly all the work.
#pragma once

#include <cstdint>
#include <map>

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
        CBitmap*& bitmap = decoded[pictureId];
        if (!bitmap)
            bitmap = new CBitmap(CResourceDescription(pictureId));
        bitmap->remember();
        return bitmap;
    }

private:
    std::map<int32_t, CBitmap*> decoded;
};
