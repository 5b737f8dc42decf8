#pragma once

#include <deque>
#include <map>

#include "engine/render/gl/gl.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/sprite.h"

namespace keyhole::engine {

class World;

/// A part of a texture, whose colours are premultiplied.
struct TextureRegion {
    const gl::Texture* texture = nullptr;
    Rect uv;  ///< `min` is the picture's bottom left.
    Vec2 size{1};
    bool opaque = false;
};

struct Glyph {
    TextureRegion region;
    Rect box;  ///< Around its origin, for a size of 1.
};

/// The textures behind widgets. Glyphs and icons share pages, so that most of a screen is one batch.
class TextureStore {
public:
    explicit TextureStore(World& world) : _world(world) {}

    /// An icon is drawn for about that many pixels along its longer side. None for a picture that is not made yet.
    const TextureRegion* Find(const Sprite& sprite, float pixels);
    /// Has a sprite's picture made, and its texture, before it is first shown, unless it is at hand already.
    void Prepare(const Sprite& sprite);
    /// Makes the textures of the prepared pictures that are made by now: a frame that shows several new ones at
    /// once would stutter.
    void MakePrepared();
    const Glyph& FindGlyph(char32_t code);

private:
    struct KeptPicture {
        gl::Texture texture;
        TextureRegion region;
        long lastShown = 0;  ///< A frame.
    };

    const TextureRegion* FindIcon(const std::string& file, float pixels);
    const TextureRegion* FindPicture(Picture& picture);
    void DropOldPictures();
    TextureRegion Pack(const Bitmap& bitmap);

    World& _world;
    std::deque<gl::Texture> _textures;
    gl::Texture* _page = nullptr;
    Vec2i _shelfCorner{0};
    int _shelfHeight = 0;
    std::map<std::string, std::map<int, TextureRegion>> _icons;
    std::map<const Picture*, KeptPicture> _pictures;
    std::vector<Picture*> _prepared;  ///< Pictures are assets, which live as long as the store.
    std::map<char32_t, Glyph> _glyphs;
};

}  // namespace keyhole::engine
