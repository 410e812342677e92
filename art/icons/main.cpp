// Turns each SVG drawing named on the command line into ui/<name>.png, at the size that the drawing states.

#include <librsvg/rsvg.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace art {
namespace {

constexpr int kChannels = 4;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface has the drawing's own size in whole pixels, with fractions dropped: 24.5 becomes 24.
// Throws if the file cannot be loaded, states no usable size or fails to draw.
Surface Render(const std::filesystem::path& drawing) {
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_file(drawing.c_str(), nullptr), g_object_unref);
    RsvgRectangle area{};
    if (!svg || !rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &area.width, &area.height)) {
        throw std::runtime_error(drawing.string() + ": not an SVG drawing with a width and a height");
    }
    Surface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(area.width), static_cast<int>(area.height)),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &area, nullptr)) {
        throw std::runtime_error(drawing.string() + ": cannot be drawn");
    }
    // Cairo may hold back drawing until a flush, and WritePng reads the pixels directly.
    cairo_surface_flush(surface.get());
    return surface;
}

/// Cairo keeps colours multiplied by their alpha; PNG does not.
void WritePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    // Each pixel is one 32-bit word in the machine's byte order, hence the shifts below. Rows of
    // such words have no padding, so a single index can run through the whole image. The surface
    // still owns the memory.
    const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) {
        const std::uint32_t alpha = argb[i] >> 24;
        // A stored 64 at alpha 128 becomes 64 * 255 / 128 = 127. Clear pixels would divide by
        // zero, so they turn white instead.
        for (const int shift : {16, 8, 0}) rgba.push_back(alpha == 0 ? 0xFF : (argb[i] >> shift & 0xFF) * 0xFF / alpha);
        rgba.push_back(alpha);
    }
    if (!stbi_write_png(file.c_str(), width, height, kChannels, rgba.data(), width * kChannels)) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

}  // namespace
}  // namespace art

// The first failure ends the run with status 1; icons written before it stay.
int main(int argc, char** argv) try {
    if (argc < 2) throw std::runtime_error("usage: art_icons <assets folder> <drawing.svg>...");
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "ui";
    std::filesystem::create_directories(folder);
    for (const std::filesystem::path drawing : std::vector(argv + 2, argv + argc)) {
        // The temporary surface lives until this statement ends, so the bare pointer stays valid
        // throughout WritePng. Only the stem is kept: a/b.svg becomes ui/b.png, and a later
        // drawing with the same stem replaces it.
        art::WritePng(art::Render(drawing).get(), folder / drawing.stem().concat(".png"));
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
