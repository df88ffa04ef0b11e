// The pictures of the product's controls, loaded together before the first control is made and
// let go after the last: one bitmap serves every control that shows it, and afterwards only the
// controls hold them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class CBitmap;

// Makes the window's bitmaps; tests count what is made and released through their own source.
class EditorImageSource {
public:
    virtual ~EditorImageSource() = default;
    virtual CBitmap* load(int32_t pictureId) = 0;
};

class EditorImageSet {
public:
    static constexpr size_t kCount = 117;
    // The load order; 164 comes twice, once for each of the two lamps that show it.
    static const std::array<int32_t, kCount> kLoadOrder;

    explicit EditorImageSet(EditorImageSource& source);
    // Releases whatever is still held.
    ~EditorImageSet();
    EditorImageSet(const EditorImageSet&) = delete;
    EditorImageSet& operator=(const EditorImageSet&) = delete;

    // The picture with this id; occurrence 1 is the second bitmap of an id loaded twice.
    // Null for an id outside the set.
    CBitmap* get(int32_t pictureId, int occurrence = 0) const;
    // Drops the set's reference on every bitmap, once.
    void release();

private:
    std::array<CBitmap*, kCount> bitmaps{};
};

// The kit's resources, as the window normally loads them.
EditorImageSource& resourceImageSource();
