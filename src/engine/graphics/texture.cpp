#include "engine/graphics/texture.h"

#include <png.h>

#include <glm/vector_relational.hpp>
#include <stdexcept>

#include "engine/application.h"
#include "engine/graphics/asset_file.h"
#include "engine/graphics/graphics.h"

namespace ember {
namespace {

constexpr unsigned kMaxSide = 8192;
constexpr const char* kDamaged = "an image is damaged, or is not a PNG";

std::size_t ByteCount(int width, int height) {
    return static_cast<std::size_t>(width) * height * Texture::kChannels;
}

/// Finds a file that was cut short now, rather than when night falls.
void RequireWholePng(std::span<const std::uint8_t> file) {
    const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
    if (!bytes.starts_with("\x89PNG") || !bytes.ends_with("IEND\xAE\x42\x60\x82")) {
        throw std::runtime_error(kDamaged);
    }
}

}  // namespace

Texture::Texture(int width, int height) : Texture(width, height, std::vector<std::uint8_t>(ByteCount(width, height))) {}

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    if (pixels_.size() != ByteCount(width, height)) throw std::invalid_argument("the pixels do not fit the texture");
}

TexturePtr Texture::OnDevice(int width, int height) {
    auto texture = std::make_shared<Texture>(0, 0);
    texture->width_ = width;
    texture->height_ = height;
    return texture;
}

void Texture::AddPatch(Patch patch) {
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
    const std::unique_ptr<png_image, decltype(&png_image_free)> closer(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) throw std::runtime_error(kDamaged);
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
    if (!texture) texture = DecodeAsset(path, DecodeTexture);
    return texture;
}

TexturePtr Texture::ReadStreamed() const {
    return DecodeAsset(streamedPath_, DecodeTexture);
}

TexturePtr StreamTexture(const std::string& path) {
    TexturePtr& texture = App().GetGraphics().textures[path];
    if (texture) return texture;
    DecodeAsset(path, RequireWholePng);
    return texture = std::make_shared<Texture>(path);
}

void SavePng(const Texture& image, const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION, .format = PNG_FORMAT_RGBA};
    png.width = image.Width();
    png.height = image.Height();
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.Pixels().data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace ember
