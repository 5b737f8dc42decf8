/*
 * Turns sprites and glyphs into texture regions, making each when it is first asked for. Icons and
 * glyphs are packed in rows on shared pages and stay, so what points to them remains valid.
 * Pictures get a texture each, and those not shown lately are dropped when a new one comes in over
 * budget, so their regions should be looked up anew each frame.
 */
#include "engine/widgets/drawing/texture_store.h"

#include "engine/platform/log.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "engine/widgets/text/fonts.h"

namespace keyhole::engine {

namespace {

constexpr int kPageSize = 1024;
/// Anything larger has a texture to itself.
constexpr int kLargestPacked = 400;
/// Room for a chapter's cards and a few icons, besides what is on the screen.
constexpr float kMostPicturePixels = 2e6f;
// Free texels round each packed bitmap, so that sampling at its border doesn't pick up a
// neighbour.
constexpr int kGap = 2;
constexpr float kSmallestIcon = 16;
constexpr float kLargestIcon = 1024;
const Rect kWholeTexture{{0, 1}, {1, 0}};

/// Two sizes to an octave, so that an icon which grows is drawn anew only a few times.
int IconSizeFor(float pixels) {
    // Rounds up to the next half octave: 80 pixels give 12.6, then 13, and so a size of 90; 100
    // pixels give 14 and so 128.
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
        // Rounds down: a channel of 200 under an alpha of 128 becomes 100.
        for (std::size_t channel = i; channel < i + 3; ++channel)
            bitmap.pixels[channel] = bitmap.pixels[channel] * alpha / 255;
    }
    return opaque;
}

}  // namespace

const TextureRegion* TextureStore::Find(const Sprite& sprite, float pixels) {
    return sprite.GetPicture() ? FindPicture(*sprite.GetPicture()) : FindIcon(sprite.SvgFile(), pixels);
}

void TextureStore::Prepare(const Sprite& sprite) {
    Picture* picture = sprite.GetPicture();
    if (!picture || _pictures.contains(picture) || std::ranges::count(_prepared, picture) > 0) return;
    picture->Get();
    _prepared.push_back(picture);
}

void TextureStore::MakePrepared() {
    // The test does the work: FindPicture makes the texture if it can, and a picture that isn't
    // ready stays listed for the next call.
    std::erase_if(_prepared, [this](Picture* picture) { return FindPicture(*picture) != nullptr; });
}

const TextureRegion* TextureStore::FindIcon(const std::string& file, float pixels) {
    const auto [icon, isNew] = _icons[file].try_emplace(IconSizeFor(pixels));
    if (isNew) {
        Bitmap bitmap = RasterizeSvg(_world.GetContent().ReadText(file), Vec2i(icon->first));
        if (bitmap.pixels.empty()) Log::Error("content/{}: not an SVG picture", file);
        Premultiply(bitmap);
        // A failed icon is kept too, as a region without a texture, so that its file isn't read
        // and reported again for this size.
        icon->second = Pack(bitmap);
    }
    return icon->second.texture ? &icon->second : nullptr;
}

const TextureRegion* TextureStore::FindPicture(Picture& picture) {
    if (const auto known = _pictures.find(&picture); known != _pictures.end()) {
        known->second.lastShown = _world.GetClock().frame;
        return &known->second.region;
    }
    const Bitmap* made = picture.Get();
    if (!made || made->pixels.empty()) return nullptr;
    // Premultiply needs pixels that it may change, and the copy outlasts Forget.
    Bitmap bitmap = *made;
    picture.Forget();
    const bool opaque = Premultiply(bitmap);
    DropOldPictures();
    KeptPicture fresh{gl::Texture(bitmap, {.mipmaps = true}), {}, _world.GetClock().frame};
    KeptPicture& kept = _pictures.emplace(&picture, std::move(fresh)).first->second;
    // Set only now that the texture has reached its final place in the map; a pointer taken from
    // `fresh` would dangle.
    kept.region = {&kept.texture, kWholeTexture, bitmap.size, opaque};
    return &kept.region;
}

/// Those that are on the screen stay, however many they are.
void TextureStore::DropOldPictures() {
    float pixels = 0;
    for (const auto& [picture, kept] : _pictures) pixels += kept.region.size.x * kept.region.size.y;
    while (pixels > kMostPicturePixels) {
        const auto oldest = std::ranges::min_element(_pictures, {}, [](auto& entry) { return entry.second.lastShown; });
        // The previous frame counts as on the screen, since this one may not have looked up all
        // its pictures yet. The oldest being that recent, the others are too.
        if (oldest->second.lastShown >= _world.GetClock().frame - 1) return;
        pixels -= oldest->second.region.size.x * oldest->second.region.size.y;
        _pictures.erase(oldest);
    }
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
    if (std::max(bitmap.size.x, bitmap.size.y) > kLargestPacked) {
        return {&_textures.emplace_back(bitmap), kWholeTexture, bitmap.size};
    }
    const Vec2i room = bitmap.size + kGap;
    // Starts a new shelf above the tallest bitmap of the full one: after a 100 by 50 bitmap at (2,
    // 2), the next goes to x 104, or to y 54 on a new shelf.
    if (_shelfCorner.x + room.x > kPageSize) _shelfCorner = {kGap, _shelfCorner.y + std::exchange(_shelfHeight, 0)};
    if (!_page || _shelfCorner.y + room.y > kPageSize) {
        // The full page stays in the deque, which doesn't move its elements as it grows, so
        // regions on it keep their pointers.
        _page = &_textures.emplace_back(Vec2i(kPageSize), nullptr);
        _shelfCorner = Vec2i(kGap);
        _shelfHeight = 0;
    }
    _page->Update(_shelfCorner, bitmap.size, bitmap.pixels.data());
    const Vec2 first = Vec2(_shelfCorner) / float{kPageSize};
    const Vec2 last = Vec2(_shelfCorner + bitmap.size) / float{kPageSize};
    _shelfCorner.x += room.x;
    _shelfHeight = std::max(_shelfHeight, room.y);
    // The rows run from the top down, so the bottom left corner takes the larger v.
    return {_page, {{first.x, last.y}, {last.x, first.y}}, bitmap.size};
}

}  // namespace keyhole::engine
