/*
 * Makes bitmaps on demand, packs them into one texture and remembers where each went. A lookup by
 * key comes first; on a miss the bitmap is rasterized, resized or computed, then placed on a
 * shelf, a row of the texture with a fixed height. Space is only ever given back all at once, by
 * Clear or Grow, which also make the entries handed out before invalid.
 */
#include "engine/ui/atlas.h"

#include <stb/stb_image_resize.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/text/font.h"

namespace ember {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 4096;
/// Shelf heights are multiples of this, so that entries of like height share one.
constexpr int kShelfStep = 8;
/// Sizes are told apart down to this fraction of a pixel.
constexpr float kSizeSteps = 8;
constexpr int kChannels = Texture::kChannels;
constexpr int kAlpha = 3;

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255));
}

// Coverage is worked out from each pixel's depth inside the rim, measured from a core of two by
// two pixels. With radius 4 the side is 10, and columns 4 and 5 both lie at distance 0 from the
// core. Along the middle rows column 0 has depth 0.5, so a hard edge gives it full coverage. A
// ring of width 2 keeps columns 0 and 1 and leaves column 2, at depth 2.5, empty.
std::vector<std::uint8_t> DiscCoverage(int radius, int softness, int ringWidth) {
    const int side = 2 * radius + 2;
    const auto outer = static_cast<float>(radius);
    std::vector<std::uint8_t> coverage;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 fromCore = glm::max(glm::abs(Vec2(x, y) - outer - 0.5f) - 1.0f, 0.0f);
            const float depth = outer - glm::length(fromCore);
            float alpha = softness > 0 ? glm::smoothstep(0.0f, static_cast<float>(softness), depth) : depth + 0.5f;
            if (ringWidth > 0) alpha = std::min(alpha, static_cast<float>(ringWidth) - depth + 0.5f);
            coverage.push_back(ToByte(alpha));
        }
    }
    return coverage;
}

}  // namespace

Atlas::Atlas() : texture_(Texture::OnDevice(kFirstSide, kFirstSide)) {}

template <class Make>
const Atlas::Entry& Atlas::Find(const Key& key, const Make& make) {
    // An empty entry is remembered too, so what found no room stays empty until the next Clear.
    // References into the map survive later insertions.
    const auto found = entries_.find(key);
    return found != entries_.end() ? found->second : entries_.emplace(key, make()).first->second;
}

const Atlas::Entry& Atlas::Glyph(const Font& font, std::uint32_t index, float size, float outline) {
    // The products are cut to whole numbers: sizes 12.25 and 12.3 both give 98 and share the glyph
    // made for whichever came first. The font is told apart by its address.
    const Key key{Kind::glyph, reinterpret_cast<std::uintptr_t>(&font), index, size * kSizeSteps, outline * kSizeSteps};
    return Find(key, [&] {
        const GlyphBitmap bitmap = font.Rasterize(index, size, outline);
        Entry entry = AddCoverage(bitmap.size, bitmap.coverage);
        entry.offset = bitmap.offset;
        return entry;
    });
}

const Atlas::Entry& Atlas::Picture(const Texture& source, glm::ivec2 size) {
    // A new version of the source makes a new entry, while the old one keeps its room until Clear.
    return Find({Kind::picture, source.Id(), size.x, size.y, source.Version()}, [&] {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * kChannels);
        stbir_resize_uint8_generic(source.Pixels().data(), source.Width(), source.Height(), 0, pixels.data(), size.x,
                                   size.y, 0, kChannels, kAlpha, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_CATMULLROM,
                                   STBIR_COLORSPACE_LINEAR, nullptr);
        return Add(size, pixels);
    });
}

const Atlas::Entry& Atlas::Disc(int radius, int softness, int ringWidth) {
    return Find({Kind::disc, 0, radius, softness, ringWidth},
                [&] { return AddCoverage(glm::ivec2(2 * radius + 2), DiscCoverage(radius, softness, ringWidth)); });
}

void Atlas::Clear() {
    texture_->DropPatches();
    entries_.clear();
    shelves_.clear();
    shelvesEnd_ = 0;
    full_ = false;
}

void Atlas::Grow() {
    // At the largest side the texture stays as it is and is merely cleared. Otherwise it is a new
    // object, so a pointer taken from GetTexture earlier still refers to the old one.
    const int side = std::min(texture_->Width() * 2, kLargestSide);
    if (side > texture_->Width()) texture_ = Texture::OnDevice(side, side);
    Clear();
}

Atlas::Entry Atlas::AddCoverage(glm::ivec2 size, std::span<const std::uint8_t> coverage) {
    // Colour is white throughout and only alpha carries the coverage, so a vertex colour can tint
    // it.
    std::vector<std::uint8_t> rgba(coverage.size() * kChannels, 0xFF);
    for (std::size_t i = 0; i < coverage.size(); ++i) rgba[i * kChannels + kAlpha] = coverage[i];
    return Add(size, rgba);
}

Atlas::Entry Atlas::Add(glm::ivec2 size, std::span<const std::uint8_t> rgba) {
    // A bitmap without pixels takes no room and does not mark the atlas as full.
    if (rgba.empty()) return {};
    // A rim of repeated pixels keeps filtering from reaching the neighbours.
    const glm::ivec2 cell = size + 2;
    const int side = texture_->Width();
    // Rounds up to the next step: a picture 13 high has a cell of 15 and goes on a shelf of 16,
    // while one 15 high needs 17 and gets 24.
    const int height = (cell.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto [first, last] = shelves_.equal_range(height);
    auto shelf = std::find_if(first, last, [&](const auto& candidate) { return candidate.second.x + cell.x <= side; });
    if (shelf == last) {
        if (shelvesEnd_ + height > side || cell.x > side) {
            full_ = true;
            return {};
        }
        shelf = shelves_.emplace(height, glm::ivec2(0, shelvesEnd_));
        shelvesEnd_ += height;
    }
    Texture::Patch patch{.corner = shelf->second, .size = cell};
    shelf->second.x += cell.x;

    patch.pixels.resize(static_cast<std::size_t>(cell.x) * cell.y * kChannels);
    for (int y = 0; y < cell.y; ++y) {
        for (int x = 0; x < cell.x; ++x) {
            // Cell columns 0 and 1 both read source column 0, and the last two both read the last
            // one; rows work alike.
            const std::size_t from = std::clamp(y - 1, 0, size.y - 1) * size.x + std::clamp(x - 1, 0, size.x - 1);
            std::copy_n(&rgba[from * kChannels], kChannels, &patch.pixels[(y * cell.x + x) * kChannels]);
        }
    }
    // The entry covers the picture without its rim, in fractions of the texture's side.
    const glm::ivec2 corner = patch.corner + 1;
    texture_->AddPatch(std::move(patch));
    return {.uv = Rect::At(corner, size).Scaled(1 / static_cast<float>(side)), .size = size};
}

}  // namespace ember
