#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <tuple>

#include "engine/ui/geometry.h"

namespace ember {

class Font;
class Texture;

/// One texture that holds every glyph, shape and small picture in use, each made at the very size it is shown at. So
/// the interface is crisp in any window and takes next to no draw calls. Its pixels are on the GPU alone, which is sent
/// each entry as it is added. Lengths are in pixels.
class Atlas {
public:
    struct Entry {
        Rect uv;
        Vec2 size{0};
        Vec2 offset{0};  ///< Of a glyph's top left corner from the pen.
    };

    Atlas();

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

    const Entry& Glyph(const Font& font, std::uint32_t index, float size, float outline);
    const Entry& Picture(const Texture& source, glm::ivec2 size);
    /// A white disc whose edge fades over `softness`; with a `ringWidth`, only that much of its rim. Two rows and
    /// columns through its middle are alike, so that its quarters can be the corners of a rectangle.
    const Entry& Disc(int radius, int softness, int ringWidth);

    /// Whether something has found no room since the last Clear, and was given an empty entry.
    bool IsFull() const { return full_; }
    void Clear();
    /// Clears it and doubles its side, up to what every device can hold.
    void Grow();

private:
    enum class Kind { glyph, picture, disc };
    using Key = std::tuple<Kind, std::uint64_t, int, int, int>;

    template <class Make>
    const Entry& Find(const Key& key, const Make& make);
    Entry AddCoverage(glm::ivec2 size, std::span<const std::uint8_t> coverage);
    Entry Add(glm::ivec2 size, std::span<const std::uint8_t> rgba);

    std::shared_ptr<Texture> texture_;
    std::map<Key, Entry> entries_;
    std::multimap<int, glm::ivec2> shelves_;  ///< By height: where the next entry on each shelf goes.
    int shelvesEnd_ = 0;
    bool full_ = false;
};

}  // namespace ember
