/*
 * Opens typefaces with FreeType and HarfBuzz, picks one for a character, shapes runs of text and
 * draws single glyphs. The fonts of the fallback chains are made at the first lookup and shared
 * from then on, so callers may keep references to them and compare their addresses. Shape gives
 * lengths in ems that hold for any size, while Rasterize works in pixels. Rasterize sets the size
 * and glyph slot of the shared face, so two calls on one font must not overlap.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include <hb.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/application.h"
#include "engine/content_error.h"
#include "engine/text/utf8.h"

namespace ember {
namespace {

/// The rounded face has no weight above the one that body text uses, so bold is made by thickening it. In ems; much
/// more closes the eye of the "e".
constexpr float kBoldWeight = 0.014f;

// Lets a unique_ptr own a handle of a C library. The release function is part of the type, so the
// deleter has no state.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <typename T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

/// FreeType measures in 64ths of a pixel.
FT_F26Dot6 ToFixed(float pixels) {
    // 12.5 pixels become 800.
    return std::lround(pixels * 64);
}

FT_Library Library() {
    // A static font finishes this static inside its own constructor. At exit it is therefore
    // destroyed before the library that its face belongs to.
    static const Handle<FT_LibraryRec_, FT_Done_FreeType> library([] {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("FreeType cannot start");
        return opened;
    }());
    return library.get();
}

using FallbackChain = std::array<const Font*, 3>;

const FallbackChain& ChainOf(FontStyle style) {
    static const Font rounded("Quicksand-Bold.ttf");
    static const Font roundedBold("Quicksand-Bold.ttf", kBoldWeight);
    static const Font script("LobsterTwo-BoldItalic.otf");
    static const Font arabic("NotoSansArabic-Regular.ttf", kBoldWeight / 2);  // More runs the dots together.
    static const Font arabicBold("NotoSansArabic-Bold.ttf");
    static const Font general("NotoSans-Bold.ttf");
    // The rows follow the order of FontStyle, whose value is the index below.
    static const std::array<FallbackChain, 3> chains{
        {{&rounded, &arabic, &general}, {&roundedBold, &arabicBold, &general}, {&script, &arabicBold, &general}}};
    return chains[static_cast<std::size_t>(style)];
}

// Grows the glyph by `pixels` on each side. If no stroker can be made, the glyph stays as it was.
void Thicken(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // On success this frees the old glyph and puts the new one in its place, which is why the
    // glyph comes in by reference.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    // FreeType counts `top` upwards from the baseline, and offsets here run down, hence the minus.
    GlyphBitmap copy{.size = {source.width, source.rows}, .offset = {glyph.left, -glyph.top}};
    for (int y = 0; y < copy.size.y; ++y) {
        // Rows in the source may be padded, so they are stepped by the pitch, while only `width`
        // bytes of each are copied.
        const std::uint8_t* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
        copy.coverage.insert(copy.coverage.end(), row, row + source.width);
    }
    return copy;
}

}  // namespace

struct Font::Handles {
    Handle<FT_FaceRec_, FT_Done_Face> face;
    Handle<hb_font_t, hb_font_destroy> shaper;
};

Font::Font(const std::string& fileName, float extraWeight)
    : handles_(std::make_unique<Handles>()), extraWeight_(extraWeight) {
    const std::string path = App().ContentPath("fonts/" + fileName);
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), path.c_str(), 0, &face) != 0) throw ContentError(path + ": not a readable font");
    handles_->face.reset(face);

    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both
    // local handles may go at the end.
    const Handle<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
    handles_->shaper.reset(hb_font_create(tables.get()));
}

// Defined where Handles is complete, as the unique_ptr needs in order to delete it.
Font::~Font() = default;

const Font& Font::For(FontStyle style, char32_t character) {
    const FallbackChain& chain = ChainOf(style);
    const auto found = std::ranges::find_if(chain, [&](const Font* font) { return font->Has(character); });
    return found != chain.end() ? **found : *chain.front();
}

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(handles_->face.get(), character) != 0;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text, std::size_t begin, std::size_t end,
                                     bool rightToLeft) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // The shaper gets the whole text with the run marked in it, so that letters at the run's edges
    // can join to their neighbours outside. Clusters then count from the start of the text, which
    // makes them usable as character indices.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), begin, static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // The guess below fills in only what is unset. Without a language here it would take that of
    // the process's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles_->shaper.get(), buffer.get(), nullptr, 0);
    // HarfBuzz returns a right-to-left run from left to right, so it is turned back into reading
    // order.
    if (rightToLeft) hb_buffer_reverse(buffer.get());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // No scale is set on the shaper, so it answers in font units. At 1000 units an em, an advance
    // of 600 becomes 0.6.
    const float emsPerUnit = 1.0f / static_cast<float>(handles_->face->units_per_EM);
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index and no longer a character.
        glyphs.push_back({.index = infos[i].codepoint,
                          .character = infos[i].cluster,
                          .advance = static_cast<float>(positions[i].x_advance) * emsPerUnit,
                          .offset = glm::vec2(positions[i].x_offset, -positions[i].y_offset) * emsPerUnit});
    }
    return glyphs;
}

GlyphBitmap Font::Rasterize(std::uint32_t glyph, float size, float outline) const {
    FT_Face face = handles_->face.get();
    FT_Glyph picture = nullptr;
    if (FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(face->glyph, &picture) != 0) {
        return {};
    }
    // The outline is in pixels, but the weight grows with the size: at 50 pixels an em, a weight
    // of 0.014 and an outline of 2 add 2.7 pixels on each side.
    if (const float growth = outline + extraWeight_ * size; growth > 0) Thicken(picture, growth);
    const bool drawn = FT_Glyph_To_Bitmap(&picture, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0;
    // Ownership starts only now, because a successful conversion frees the outline and replaces
    // the pointer. After a failure it still names the outline, which is then freed here.
    const Handle<FT_GlyphRec_, FT_Done_Glyph> owner(picture);
    return drawn ? CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(picture)) : GlyphBitmap{};
}

bool IsInvisible(char32_t character) {
    // ICU counts format characters and line separators as controls too, which takes in joiners and
    // direction marks.
    return u_iscntrl(static_cast<UChar32>(character)) != 0;
}

bool FontsCover(std::string_view text) {
    return std::ranges::all_of(DecodeUtf8(text), [](char32_t character) {
        // For falls back to a font that may lack the character, so the font has to be asked again.
        const auto drawable = [&](FontStyle style) { return Font::For(style, character).Has(character); };
        return IsInvisible(character) ||
               std::ranges::all_of(std::array{FontStyle::regular, FontStyle::bold, FontStyle::script}, drawable);
    });
}

}  // namespace ember
