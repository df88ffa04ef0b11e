/*
 * Loads the bitmap for every id in kLoadOrder through one source into a parallel array, and looks
 * them up by id and occurrence for the layout. The set holds one reference per bitmap until
 * release() or the destructor forgets each once.
 */
#include "editor_image_set.h"

#include "gui/image/cbitmap.h"

const std::array<int32_t, EditorImageSet::kCount> EditorImageSet::kLoadOrder{
    219, 220, 197, 196, 237, 195, 133, 238, 240, 131, 222, 225, 226, 227, 228, 229, 223, 224, 141, 194,
    135, 138, 137, 211, 212, 213, 214, 215, 216, 217, 218, 198, 203, 204, 143, 249, 250, 251, 252, 142,
    201, 134, 232, 233, 234, 235, 236, 231, 132, 193, 199, 144, 210, 241, 242, 171, 172, 188, 163, 165,
    166, 164, 164, 192, 178, 177, 176, 154, 185, 155, 156, 181, 180, 184, 167, 168, 145, 146, 147, 148,
    149, 150, 151, 152, 179, 169, 187, 191, 158, 189, 186, 182, 183, 160, 170, 190, 153, 159, 161, 157,
    162, 208, 248, 207, 209, 205, 206, 221, 129, 174, 173, 175, 243, 244, 245, 246, 247};

namespace {

class ResourceImageSource : public EditorImageSource {
public:
    CBitmap* load(int32_t pictureId) override { return new CBitmap(CResourceDescription(pictureId)); }
};

}  // namespace

EditorImageSource& resourceImageSource()
{
    static ResourceImageSource source;
    return source;
}

EditorImageSet::EditorImageSet(EditorImageSource& source)
{
    // A half-made set runs no destructor: a load that throws lets go of the ones before it here.
    try {
        for (size_t i = 0; i < kCount; ++i)
            bitmaps[i] = source.load(kLoadOrder[i]);
    } catch (...) {
        // Slots not yet reached are still null from the value-initialised array, so release skips
        // them.
        release();
        throw;
    }
}

EditorImageSet::~EditorImageSet()
{
    release();
}

CBitmap* EditorImageSet::get(int32_t pictureId, int occurrence) const
{
    for (size_t i = 0; i < kCount; ++i) {
        // occurrence counts down only on matching ids: get(164, 1) passes index 61 (1 becomes 0)
        // and returns bitmaps[62].
        if (kLoadOrder[i] == pictureId && occurrence-- == 0)
            return bitmaps[i];
    }
    return nullptr;
}

void EditorImageSet::release()
{
    for (CBitmap*& bitmap : bitmaps) {
        if (bitmap)
            bitmap->forget();
        // Nulled so a later release or the destructor forgets nothing twice.
        bitmap = nullptr;
    }
}
