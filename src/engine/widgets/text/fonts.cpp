/*
 * Measures characters and turns them into distance fields, with Fontconfig finding the font files
 * and FreeType loading the glyphs. Both public calls go through Faces::Load, which tries the fonts
 * in table order and falls back to a question mark. Glyphs are loaded at one fixed pixel size, and
 * lengths are divided by it to fit a text size of 1. Advances are cached here, while a field is
 * built anew at each call.
 */
#include "engine/widgets/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include "engine/platform/log.h"
#include "engine/widgets/text/distance_field.h"

namespace keyhole::engine {

namespace {

constexpr int kFieldSize = 64;
// 0.15625 * 64 is exactly 10 pixels, so the cast loses nothing.
constexpr int kFieldSpread = static_cast<int>(GlyphField::kSpread * kFieldSize);
// FreeType gives advances in 64ths of a pixel.
constexpr float kFixedPointOne = 64;

struct FontName {
    const char* family;
    int weight;
    const char* package;
    float thickening;  ///< Brings its strokes to the weight of the first font's.
};

constexpr FontName kFonts[] = {
    {"Quicksand", FC_WEIGHT_BOLD, "fonts-quicksand", 0},
    {"WenQuanYi Micro Hei", FC_WEIGHT_REGULAR, "fonts-wqy-microhei", 0.008f},
};

template <auto Destroy, class T>
auto Owned(T* handle) {
    return std::unique_ptr<T, decltype(Destroy)>(handle, Destroy);
}

/// The best match, which is another family when this one is missing.
FT_Face OpenFace(FT_Library library, const FontName& name) {
    const auto* family = reinterpret_cast<const FcChar8*>(name.family);
    static const auto config = Owned<FcConfigDestroy>(FcInitLoadConfigAndFonts());
    const auto wanted = Owned<FcPatternDestroy>(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger, name.weight, nullptr));
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const auto match = Owned<FcPatternDestroy>(FcFontMatch(config.get(), wanted.get(), &result));

    FcChar8* found = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (match) {
        // Both strings belong to `match`, which therefore has to outlive their use below.
        FcPatternGetString(match.get(), FC_FAMILY, 0, &found);
        FcPatternGetString(match.get(), FC_FILE, 0, &file);
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    }
    FT_Face face = nullptr;
    const bool opened = file && FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) == 0;
    // Fontconfig answers with its closest font, so only the family name reveals a substitute. The
    // substitute is reported, but still opened and used.
    if (!opened || !found || FcStrCmpIgnoreCase(found, family) != 0) {
        Log::Error("The font {} is missing: install the package {}", name.family, name.package);
    }
    if (opened) FT_Set_Pixel_Sizes(face, 0, kFieldSize);
    return opened ? face : nullptr;
}

}  // namespace

struct Fonts::Faces {
    struct Loaded {
        FT_GlyphSlot glyph = nullptr;
        float thickening = 0;
    };

    Faces() { FT_Init_FreeType(&library); }
    // This closes the faces as well, so they need no release of their own.
    ~Faces() { FT_Done_FreeType(library); }

    /// From the first font that has the character; a font is opened when it is first needed.
    Loaded Load(char32_t code) {
        for (std::size_t i = 0; i < std::size(kFonts); ++i) {
            // A font that fails to open is stored as null, which keeps `faces` in step with the
            // table and prevents another attempt.
            if (i == faces.size()) faces.push_back(OpenFace(library, kFonts[i]));
            const FT_UInt index = faces[i] ? FT_Get_Char_Index(faces[i], code) : 0;
            if (index && FT_Load_Glyph(faces[i], index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
                // The slot belongs to the face, and the next load from that face overwrites it.
                return {faces[i]->glyph, kFonts[i].thickening};
            }
        }
        Log::Warning("No font has the character U+{:04X}", static_cast<unsigned>(code));
        // When even the question mark is missing, the null glyph ends the recursion.
        return code == U'?' ? Loaded() : Load(U'?');
    }

    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
};

Fonts::Fonts() : _faces(std::make_unique<Faces>()) {}

Fonts::~Fonts() = default;

float Fonts::Advance(char32_t code) {
    // A new entry starts at 0 and keeps that if no glyph loads, so the search and its warning are
    // not repeated here.
    const auto [known, isNew] = _advances.try_emplace(code, 0);
    if (const FT_GlyphSlot glyph = isNew ? _faces->Load(code).glyph : nullptr) {
        // An advance of 2048 is 32 pixels, or 0.5 of the size.
        known->second = static_cast<float>(glyph->advance.x) / (kFixedPointOne * kFieldSize);
    }
    return known->second;
}

GlyphField Fonts::Field(char32_t code) {
    const auto [glyph, thickening] = _faces->Load(code);
    // The library's own fields are wrong where strokes overlap, or else so slow that a new word stalls a frame.
    if (!glyph || FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0 || glyph->bitmap.rows == 0) return {};

    const FT_Bitmap& source = glyph->bitmap;
    const Vec2i inked(source.width, source.rows);
    const Vec2i size = inked + 2 * kFieldSpread;
    std::vector<float> cover(static_cast<std::size_t>(size.x) * size.y);
    for (int y = 0; y < inked.y; ++y) {
        for (int x = 0; x < inked.x; ++x) {
            // Rows are stepped by pitch, which may differ from the width in pixels.
            cover[(y + kFieldSpread) * size.x + x + kFieldSpread] = source.buffer[y * source.pitch + x] / 255.0f;
        }
    }

    // The lower left corner, with y upwards from the baseline: bitmap_top is the height of the top
    // row, so subtracting the rows gives the bottom.
    const Vec2 corner = Vec2i(glyph->bitmap_left, glyph->bitmap_top - inked.y) - kFieldSpread;
    GlyphField field{{size}, {corner / float{kFieldSize}, (corner + Vec2(size)) / float{kFieldSize}}};
    for (const float inside : DistanceField(cover, size, kFieldSpread)) {
        // The outline maps to 0.5 and 10 pixels outside it to 0. A thickening of 0.008 adds 0.512
        // pixels, or about 0.026; without the condition, that would lift the empty surroundings
        // above 0 too.
        const float value = inside > -kFieldSpread ? 0.5f + (inside + thickening * kFieldSize) / (2 * kFieldSpread) : 0;
        field.bitmap.pixels.insert(field.bitmap.pixels.end(), 4, std::lround(Clamp01(value) * 255));
    }
    return field;
}

}  // namespace keyhole::engine
