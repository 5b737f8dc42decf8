#include "engine/widgets/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include "engine/platform/log.h"

namespace keyhole::engine {

namespace {

constexpr int kFieldSize = 64;
constexpr int kFieldSpread = static_cast<int>(GlyphField::kSpread * kFieldSize);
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
    static FcConfig* const config = FcInitLoadConfigAndFonts();
    const auto wanted = Owned<FcPatternDestroy>(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger, name.weight, nullptr));
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const auto match = Owned<FcPatternDestroy>(FcFontMatch(config, wanted.get(), &result));

    FcChar8* found = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (match) {
        FcPatternGetString(match.get(), FC_FAMILY, 0, &found);
        FcPatternGetString(match.get(), FC_FILE, 0, &file);
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    }
    FT_Face face = nullptr;
    const bool opened = file && FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) == 0;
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

    Faces() {
        FT_Init_FreeType(&library);
        FT_Property_Set(library, "bsdf", "spread", &kFieldSpread);
    }
    ~Faces() { FT_Done_FreeType(library); }

    /// From the first font that has the character; a font is opened when it is first needed.
    Loaded Load(char32_t code) {
        for (std::size_t i = 0; i < std::size(kFonts); ++i) {
            if (i == faces.size()) faces.push_back(OpenFace(library, kFonts[i]));
            const FT_UInt index = faces[i] ? FT_Get_Char_Index(faces[i], code) : 0;
            if (index && FT_Load_Glyph(faces[i], index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
                return {faces[i]->glyph, kFonts[i].thickening};
            }
        }
        Log::Warning("No font has the character U+{:04X}", static_cast<unsigned>(code));
        return code == U'?' ? Loaded() : Load(U'?');
    }

    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
};

Fonts::Fonts() : _faces(std::make_unique<Faces>()) {}

Fonts::~Fonts() = default;

float Fonts::Advance(char32_t code) {
    const auto [known, isNew] = _advances.try_emplace(code, 0);
    if (const FT_GlyphSlot glyph = isNew ? _faces->Load(code).glyph : nullptr) {
        known->second = static_cast<float>(glyph->advance.x) / (kFixedPointOne * kFieldSize);
    }
    return known->second;
}

GlyphField Fonts::Field(char32_t code) {
    const auto [glyph, thickening] = _faces->Load(code);
    // By way of a plain bitmap: fields taken straight from outlines are wrong where strokes overlap.
    if (!glyph || FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0 || glyph->bitmap.rows == 0 ||
        FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF) != 0) {
        return {};
    }

    const FT_Bitmap& source = glyph->bitmap;
    const Vec2i size(source.width, source.rows);
    const Vec2 corner(glyph->bitmap_left, glyph->bitmap_top - size.y);
    GlyphField field{{size}, {corner / float{kFieldSize}, (corner + Vec2(size)) / float{kFieldSize}}};
    const int lift = static_cast<int>(thickening / GlyphField::kSpread * 128);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const int value = source.buffer[y * source.pitch + x];
            field.bitmap.pixels.insert(field.bitmap.pixels.end(), 4, value ? std::min(value + lift, 255) : 0);
        }
    }
    return field;
}

}  // namespace keyhole::engine
