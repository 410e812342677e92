#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/device_resource.h"

namespace ember {

/// An image of 8-bit RGBA pixels, top row first, with straight alpha. Texture coordinate (0, 0) is its top left.
class Texture : public DeviceResource {
public:
    static constexpr int kChannels = 4;

    /// A transparent black image.
    Texture(int width, int height);
    /// `pixels` holds width * height * kChannels bytes.
    Texture(int width, int height, std::vector<std::uint8_t> pixels);
    /// An image that stays in its file below the asset folder, and so has no size or pixels here.
    explicit Texture(std::string streamedPath) : streamedPath_(std::move(streamedPath)) {}

    /// Pixels to be written into a texture, at `corner` and on.
    struct Patch {
        glm::ivec2 corner{0};
        glm::ivec2 size{0};
        std::vector<std::uint8_t> pixels;
    };
    /// An image of this size whose pixels are only on the render device that draws it, which is sent them in patches.
    /// What no patch has covered is undefined.
    static std::shared_ptr<Texture> OnDevice(int width, int height);

    bool IsStreamed() const { return !streamedPath_.empty(); }
    /// The pixels of a streamed texture, as a new one. Any thread may call this.
    std::shared_ptr<Texture> ReadStreamed() const;
    /// Some rows of a streamed texture's pixels.
    struct Band {
        glm::ivec2 imageSize{0};
        int firstRow = 0;
        int rows = 0;
        std::span<const std::uint8_t> pixels;
    };
    /// Reads a streamed texture's pixels a few rows at a time, top first, so that they are never all in memory at
    /// once. Throws a ContentError if its file is damaged.
    void ReadStreamedInBands(const std::function<void(const Band&)>& take) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::span<const std::uint8_t> Pixels() const { return pixels_; }

    /// The pixels for writing; the device takes a new copy before it next draws the texture.
    std::span<std::uint8_t> EditPixels() {
        ++version_;
        return pixels_;
    }
    /// Counts the edits.
    std::uint32_t Version() const { return version_; }

    /// For a texture made OnDevice. The patches wait for a device to draw it.
    void AddPatch(Patch patch);
    /// Forgets the patches that no device has taken.
    void DropPatches() { patches_.clear(); }
    /// For the device: the patches since it last took them, in order.
    std::vector<Patch> TakePatches() const { return std::exchange(patches_, {}); }

    /// For an image that only the GPU reads, such as a model's: the render device that first draws it keeps the only
    /// copy of its pixels, and it has none here from then on.
    void LeaveToDevice() { isLeftToDevice_ = true; }
    /// Tells it that a device has copied its pixels.
    void Uploaded() const {
        if (isLeftToDevice_) pixels_ = std::vector<std::uint8_t>();
    }

private:
    std::string streamedPath_;
    int width_ = 0;
    int height_ = 0;
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::vector<Patch> patches_;
    std::uint32_t version_ = 0;
    bool isLeftToDevice_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

/// The image at `path` below the asset folder, such as "ui/cart.png"; read once per application.
/// Throws a ContentError if it is missing or damaged.
TexturePtr LoadTexture(const std::string& path);

/// Like LoadTexture, for a huge PNG that only the GPU needs: it is decoded when it is drawn, and not kept in memory.
TexturePtr StreamTexture(const std::string& path);

/// The image in the bytes of a PNG file; throws std::runtime_error if they hold none.
TexturePtr DecodeTexture(std::span<const std::uint8_t> file);

/// Writes a PNG file; throws if it cannot.
void SavePng(const Texture& image, const std::filesystem::path& file);

}  // namespace ember
