/*
 * Paints, samples, layers and stores pictures, keeping pixels in memory as linear floats.
 * Conversion to and from 8-bit values happens only in Decode and EncodePng, so the drawing and
 * filtering between them work on linear light.
 */
#include "kit/image.h"

#include <png.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "kit/parallel.h"

namespace art {
Image::Image(int width, int height, vec4 fill) : width(width), height(height), pixels(width * height, fill) {}

Image Image::Painted(int width, int height, const std::function<Color(vec2)>& paint) {
    return PaintedWithAlpha(width, height, [&](vec2 uv) { return vec4(paint(uv), 1); });
}

Image Image::PaintedWithAlpha(int width, int height, const std::function<vec4(vec2)>& paint) {
    Image image(width, height);
    // Each call writes only its own row, so the threads never share a pixel. The half pixel moves
    // the sample to the pixel's centre: in an image 4 wide, x = 0 is painted at 0.125.
    ParallelFor(height, [&](int y) {
        for (int x = 0; x < width; ++x) image.At(x, y) = paint((vec2(x, y) + 0.5f) / vec2(width, height));
    });
    return image;
}

Image Image::Decode(std::span<const unsigned char> png) {
    int width = 0, height = 0;
    unsigned char* bytes = stbi_load_from_memory(png.data(), png.size(), &width, &height, nullptr, 4);
    if (!bytes) throw std::runtime_error("Cannot decode an image");
    Image image(width, height);
    for (int i = 0; i < width * height * 4; ++i) {
        const float value = bytes[i] / 255.f;
        // Alpha is not gamma-coded, so it is only scaled.
        image.pixels[i / 4][i % 4] = i % 4 == 3 ? value : SrgbToLinear(value);
    }
    stbi_image_free(bytes);
    return image;
}

vec4 Image::Sample(vec2 uv) const {
    const vec2 size(width, height);
    // Adding the size keeps the point positive, so that truncation rounds down and the remainders
    // below wrap properly. With a width of 4 and u = 0 the point is 3.5, an even blend of columns
    // 3 and 0. The image must have at least one pixel.
    const vec2 point = glm::fract(uv) * size + size - 0.5f;
    const glm::ivec2 low(point);
    const vec2 blend = point - vec2(low);
    const auto row = [&](int y) { return glm::mix(At(low.x % width, y), At((low.x + 1) % width, y), blend.x); };
    return glm::mix(row(low.y % height), row((low.y + 1) % height), blend.y);
}

void Image::Draw(const Image& over, int left, int top) {
    for (int y = std::max(top, 0); y < std::min(top + over.height, height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + over.width, width); ++x) {
            const vec4 above = over.At(x - left, y - top);
            // Also keeps alpha above zero for the division below.
            if (above.a <= 0) continue;
            const float alpha = above.a + At(x, y).a * (1 - above.a);
            // Half-covering ink gets weight 0.5 over an opaque pixel, but 1 over an empty one,
            // whose colour must not show through.
            At(x, y) = vec4(glm::mix(vec3(At(x, y)), vec3(above), above.a / alpha), alpha);
        }
    }
}

std::vector<unsigned char> Image::EncodePng(Encoding encoding) const {
    // Opaque images drop their alpha channel.
    const int channels = std::ranges::all_of(pixels, [](vec4 pixel) { return pixel.a >= 1; }) ? 3 : 4;
    std::vector<unsigned char> bytes;
    for (const vec4 pixel : pixels) {
        for (int channel = 0; channel < channels; ++channel) {
            const float value = std::clamp(pixel[channel], 0.f, 1.f);
            // The added half turns truncation into rounding: a raw 0.5 becomes 128.
            bytes.push_back(255 * (encoding == Encoding::srgb && channel < 3 ? LinearToSrgb(value) : value) + 0.5f);
        }
    }
    // Far tighter than the usual image library's packing, which matters for the lightmaps.
    png_image png{.version = PNG_IMAGE_VERSION, .format = channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA};
    png.width = width;
    png.height = height;
    png_alloc_size_t size = 0;
    const auto write = [&](void* to) {
        return png_image_write_to_memory(&png, to, &size, 0, bytes.data(), 0, nullptr) != 0;
    };
    std::vector<unsigned char> file;
    // The first call, without memory, only finds the size; the second writes the file.
    if (write(nullptr)) {
        file.resize(size);
        if (write(file.data())) return file;
    }
    throw std::runtime_error(std::string("Cannot encode an image: ") + png.message);
}

void Image::WritePng(const std::filesystem::path& file, Encoding encoding) const {
    WriteFile(file, EncodePng(encoding));
}

void WriteFile(const std::filesystem::path& file, std::span<const unsigned char> bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // An earlier failure to open or write also shows up here, as the stream stays failed.
    if (!stream.flush()) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace art
