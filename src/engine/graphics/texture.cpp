/*
 * Turns PNG files into RGBA pixels through libpng, and writes them back. Loaded and streamed
 * textures share one table by path, so whichever kind is asked for first is what later calls for
 * that path get. A streamed texture is made from its path after a quick check of the file, which
 * is read again whenever its pixels are wanted, whole or in bands. Textures made for the device
 * hold no pixels here and are filled through patches.
 */
#include "engine/graphics/texture.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <glm/vector_relational.hpp>
#include <stdexcept>

#include "engine/application.h"
#include "engine/graphics/asset_file.h"
#include "engine/graphics/graphics.h"

namespace ember {
namespace {

// Bounds what one image can ask for: 8192 by 8192 in RGBA is 256 MiB.
constexpr unsigned kMaxSide = 8192;
constexpr const char* kDamaged = "an image is damaged, or is not a PNG";

std::size_t ByteCount(int width, int height) {
    // The cast comes first so that the whole product is worked out in std::size_t.
    return static_cast<std::size_t>(width) * height * Texture::kChannels;
}

/// Finds a file that was cut short now, rather than when night falls.
void RequireWholePng(std::span<const std::uint8_t> file) {
    const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
    // Looks only at the two ends of the file, so damage in between shows up only on decoding.
    if (!bytes.starts_with("\x89PNG") || !bytes.ends_with("IEND\xAE\x42\x60\x82")) {
        throw std::runtime_error(kDamaged);
    }
}

// For an image 1024 wide, a band takes 256 KiB.
constexpr int kBandRows = 64;

// The io pointer is the `rest` span in DecodeInBands, which shrinks with each read. png_error does
// not return, so the copy never runs past the end.
void ReadFromMemory(png_structp png, png_bytep into, std::size_t count) {
    auto& rest = *static_cast<std::span<const std::uint8_t>*>(png_get_io_ptr(png));
    if (count > rest.size()) png_error(png, kDamaged);
    std::copy_n(rest.data(), count, into);
    rest = rest.subspan(count);
}

// libpng requires that an error handler never return. The jump runs no destructors, so nothing
// that needs one may be alive between the setjmp and the failing call.
void Fail(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

/// Hands out an 8-bit RGB or RGBA PNG without interlacing a band of rows at a time, as RGBA; whatever else it holds
/// is decoded whole. `band` must outlive the call, since a failure jumps back here past what is made after setjmp.
void DecodeInBands(std::span<const std::uint8_t> file, std::vector<std::uint8_t>& band,
                   const std::function<void(const Texture::Band&)>& take) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // setjmp gives 0 at first and 1 after Fail, so a failed set-up and a later decoding error
    // share this clean-up.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw std::runtime_error(kDamaged);
    }
    std::span<const std::uint8_t> rest = file;
    png_set_read_fn(png, &rest, ReadFromMemory);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const png_byte kind = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) != 8 || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE ||
        (kind != PNG_COLOR_TYPE_RGB && kind != PNG_COLOR_TYPE_RGBA) || width > kMaxSide || height > kMaxSide) {
        // Freed before the whole image is decoded, since DecodeTexture may throw.
        png_destroy_read_struct(&png, &info, nullptr);
        const TexturePtr whole = DecodeTexture(file);
        return take({{whole->Width(), whole->Height()}, 0, whole->Height(), whole->Pixels()});
    }
    // Adds an opaque alpha, so that each row fills four bytes a pixel as `band` expects.
    if (kind == PNG_COLOR_TYPE_RGB) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const glm::ivec2 size(width, height);
    band.resize(ByteCount(size.x, kBandRows));
    // A height of 150 gives bands of 64, 64 and 22 rows.
    for (int first = 0; first < size.y; first += kBandRows) {
        const int rows = std::min(kBandRows, size.y - first);
        for (int row = 0; row < rows; ++row) png_read_row(png, &band[ByteCount(size.x, row)], nullptr);
        take({size, first, rows, std::span(band).first(ByteCount(size.x, rows))});
    }
    png_destroy_read_struct(&png, &info, nullptr);
}

}  // namespace

Texture::Texture(int width, int height) : Texture(width, height, std::vector<std::uint8_t>(ByteCount(width, height))) {}

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    if (pixels_.size() != ByteCount(width, height)) throw std::invalid_argument("the pixels do not fit the texture");
}

TexturePtr Texture::OnDevice(int width, int height) {
    // Made empty, so that the constructor's size check passes without pixels, and only then given
    // its real size.
    auto texture = std::make_shared<Texture>(0, 0);
    texture->width_ = width;
    texture->height_ = height;
    return texture;
}

void Texture::AddPatch(Patch patch) {
    // Patches are only for a texture without pixels of its own, and must lie wholly inside it: on
    // a width of 100, a patch 32 wide may start at 68 at most.
    if (!pixels_.empty() || patch.pixels.size() != ByteCount(patch.size.x, patch.size.y) ||
        glm::any(glm::lessThan(patch.corner, glm::ivec2(0))) ||
        glm::any(glm::greaterThan(patch.corner + patch.size, glm::ivec2(width_, height_)))) {
        throw std::invalid_argument("the patch does not fit the texture");
    }
    patches_.push_back(std::move(patch));
    ++version_;
}

TexturePtr DecodeTexture(std::span<const std::uint8_t> file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    // Frees libpng's state on every way out, the throws included.
    const std::unique_ptr<png_image, decltype(&png_image_free)> closer(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) throw std::runtime_error(kDamaged);
    // Comes before the pixels are allocated, so a header with huge sides costs no memory.
    if (png.width > kMaxSide || png.height > kMaxSide) throw std::runtime_error("an image is too large");
    png.format = PNG_FORMAT_RGBA;
    auto texture = std::make_shared<Texture>(png.width, png.height);
    if (!png_image_finish_read(&png, nullptr, texture->EditPixels().data(), 0, nullptr)) {
        throw std::runtime_error(kDamaged);
    }
    return texture;
}

TexturePtr LoadTexture(const std::string& path) {
    TexturePtr& texture = App().GetGraphics().textures[path];
    // A failed decode leaves the entry null, so the next call tries again.
    if (!texture) texture = DecodeAsset(path, DecodeTexture);
    return texture;
}

TexturePtr Texture::ReadStreamed() const {
    return DecodeAsset(streamedPath_, DecodeTexture);
}

void Texture::ReadStreamedInBands(const std::function<void(const Band&)>& take) const {
    std::vector<std::uint8_t> band;
    DecodeAsset(streamedPath_, [&](std::span<const std::uint8_t> file) { DecodeInBands(file, band, take); });
}

TexturePtr StreamTexture(const std::string& path) {
    TexturePtr& texture = App().GetGraphics().textures[path];
    if (texture) return texture;
    // Must come before the texture is stored, or a file that fails the check would be accepted on
    // the next call.
    DecodeAsset(path, RequireWholePng);
    return texture = std::make_shared<Texture>(path);
}

void SavePng(const Texture& image, const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION, .format = PNG_FORMAT_RGBA};
    png.width = image.Width();
    png.height = image.Height();
    // The image must hold its pixels. The zero after them is the row stride, which tells libpng
    // that the rows are tightly packed.
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.Pixels().data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace ember
