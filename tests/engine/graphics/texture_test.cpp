/*
 * Reads streamed images once whole and once in bands, and checks that the bands, joined in the
 * order they arrive, give the same pixels.
 */
#include "engine/graphics/texture.h"

#include <algorithm>

#include "support/engine_test.h"

namespace ember {
namespace {

using TextureTest = EngineTest;

TEST_F(TextureTest, AStreamedImageReadInBandsHasThePixelsOfOneReadWhole) {
    for (const char* path : {"lighting/day_color_0.png", "ui/logo.png"}) {  // Without alpha and with it.
        const TexturePtr streamed = StreamTexture(path);
        const TexturePtr whole = streamed->ReadStreamed();
        std::vector<std::uint8_t> pixels;
        int rows = 0;
        streamed->ReadStreamedInBands([&](const Texture::Band& band) {
            EXPECT_EQ(band.imageSize, glm::ivec2(whole->Width(), whole->Height())) << path;
            // Bands must come from the top without gaps or overlaps, so a band starts at the sum
            // of the rows before it.
            EXPECT_EQ(band.firstRow, rows) << path;
            EXPECT_LT(band.rows, whole->Height()) << path << " is never in memory whole";
            rows += band.rows;
            pixels.insert(pixels.end(), band.pixels.begin(), band.pixels.end());
        });
        EXPECT_EQ(rows, whole->Height()) << path;
        // Also compares lengths, so missing or surplus bytes fail as well.
        EXPECT_TRUE(std::ranges::equal(pixels, whole->Pixels())) << path;
    }
}

}  // namespace
}  // namespace ember
