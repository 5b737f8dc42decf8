#include "engine/widgets/drawing/texture_store.h"

#include "engine/platform/log.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "engine/widgets/text/fonts.h"

namespace keyhole::engine {

namespace {

constexpr int kPageSize = 2048;
constexpr int kGap = 2;
constexpr float kSmallestIcon = 16;
constexpr float kLargestIcon = 1024;

/// Two sizes to an octave, so that an icon which grows is drawn anew only a few times.
int IconSizeFor(float pixels) {
    const float halfOctaves = std::ceil(2 * std::log2(std::clamp(pixels, kSmallestIcon, kLargestIcon)));
    return static_cast<int>(std::exp2(halfOctaves / 2));
}

/// Tells whether every pixel is opaque.
bool Premultiply(Bitmap& bitmap) {
    bool opaque = true;
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        const int alpha = bitmap.pixels[i + 3];
        if (alpha == 255) continue;
        opaque = false;
        for (std::size_t channel = i; channel < i + 3; ++channel)
            bitmap.pixels[channel] = bitmap.pixels[channel] * alpha / 255;
    }
    return opaque;
}

}  // namespace

const TextureRegion* TextureStore::Find(const Sprite& sprite, float pixels) {
    return sprite.GetPicture() ? FindPicture(*sprite.GetPicture()) : FindIcon(sprite.SvgFile(), pixels);
}

const TextureRegion* TextureStore::FindIcon(const std::string& file, float pixels) {
    const auto [icon, isNew] = _icons[file].try_emplace(IconSizeFor(pixels));
    if (isNew) {
        Bitmap bitmap = RasterizeSvg(_world.GetContent().ReadText(file), Vec2i(icon->first));
        if (bitmap.pixels.empty()) Log::Error("content/{}: not an SVG picture", file);
        Premultiply(bitmap);
        icon->second = Pack(bitmap);
    }
    return icon->second.texture ? &icon->second : nullptr;
}

const TextureRegion* TextureStore::FindPicture(Picture& picture) {
    if (const auto known = _pictures.find(&picture); known != _pictures.end()) return &known->second;
    const Bitmap* made = picture.Get();
    if (!made || made->pixels.empty()) return nullptr;
    Bitmap bitmap = *made;
    const bool opaque = Premultiply(bitmap);
    const gl::Texture& texture = _textures.emplace_back(bitmap, gl::TextureOptions{.mipmaps = true});
    return &(_pictures[&picture] = {&texture, {{0, 1}, {1, 0}}, bitmap.size, opaque});
}

const Glyph& TextureStore::FindGlyph(char32_t code) {
    const auto [glyph, isNew] = _glyphs.try_emplace(code);
    if (isNew) {
        const GlyphField field = _world.Use<Fonts>().Field(code);
        glyph->second = {Pack(field.bitmap), field.box};
    }
    return glyph->second;
}

TextureRegion TextureStore::Pack(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    const Vec2i room = bitmap.size + kGap;
    if (_shelfCorner.x + room.x > kPageSize) _shelfCorner = {kGap, _shelfCorner.y + std::exchange(_shelfHeight, 0)};
    if (!_page || _shelfCorner.y + room.y > kPageSize) {
        _page = &_textures.emplace_back(Vec2i(kPageSize), nullptr);
        _shelfCorner = Vec2i(kGap);
        _shelfHeight = 0;
    }
    _page->Update(_shelfCorner, bitmap.size, bitmap.pixels.data());
    const Vec2 first = Vec2(_shelfCorner) / float{kPageSize};
    const Vec2 last = Vec2(_shelfCorner + bitmap.size) / float{kPageSize};
    _shelfCorner.x += room.x;
    _shelfHeight = std::max(_shelfHeight, room.y);
    return {_page, {{first.x, last.y}, {last.x, first.y}}, bitmap.size};
}

}  // namespace keyhole::engine
