#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "kit/maths.h"

namespace art {

/// How a file holds an image's colours: sRGB for pictures, raw for data such as lightmaps.
enum class Encoding { srgb, raw };

/// Linear colour and straight alpha, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<vec4> pixels;

    Image() = default;
    Image(int width, int height, vec4 fill = vec4(0));
    /// A picture from a function of the texture coordinates, called on several threads at once.
    static Image Painted(int width, int height, const std::function<Color(vec2 uv)>& paint);
    static Image PaintedWithAlpha(int width, int height, const std::function<vec4(vec2 uv)>& paint);
    /// Reads an sRGB PNG.
    static Image Decode(std::span<const unsigned char> png);

    vec4& At(int x, int y) { return pixels[y * width + x]; }
    const vec4& At(int x, int y) const { return pixels[y * width + x]; }
    /// Filtered, and repeating outside the unit square.
    vec4 Sample(vec2 uv) const;
    /// Lays another image over this one, with its top left corner at the pixel.
    void Draw(const Image& over, int left, int top);

    std::vector<unsigned char> EncodePng(Encoding encoding = Encoding::srgb) const;
    void WritePng(const std::filesystem::path& file, Encoding encoding = Encoding::srgb) const;
};

/// Writes a whole file, making its folder if need be; throws on failure.
void WriteFile(const std::filesystem::path& file, std::span<const unsigned char> bytes);

}  // namespace art
