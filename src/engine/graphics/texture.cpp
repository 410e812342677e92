#include "engine/graphics/texture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <stdexcept>

#include "engine/application.h"
#include "engine/graphics/asset_file.h"
#include "engine/graphics/graphics.h"

namespace ember {
namespace {

std::size_t ByteCount(int width, int height) {
    return static_cast<std::size_t>(width) * height * Texture::kChannels;
}

}  // namespace

Texture::Texture(int width, int height) : Texture(width, height, std::vector<std::uint8_t>(ByteCount(width, height))) {}

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    if (pixels_.size() != ByteCount(width, height)) throw std::invalid_argument("the pixels do not fit the texture");
}

TexturePtr DecodeTexture(std::span<const std::uint8_t> file) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, nullptr, Texture::kChannels),
        stbi_image_free);
    if (!pixels) throw std::runtime_error("an image is damaged");
    return std::make_shared<Texture>(width, height, std::vector(pixels.get(), pixels.get() + ByteCount(width, height)));
}

TexturePtr LoadTexture(const std::string& path) {
    TexturePtr& texture = App().GetGraphics().textures[path];
    if (!texture) texture = DecodeAsset(path, DecodeTexture);
    return texture;
}

void SavePng(const Texture& image, const std::filesystem::path& file) {
    if (!stbi_write_png(file.c_str(), image.Width(), image.Height(), Texture::kChannels, image.Pixels().data(), 0)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace ember
