#pragma once

#include "engine/content/fields.h"

namespace keyhole::engine {

class Picture;

/// What an Image shows; cheap to copy, and none by default. In content: the name of an SVG file (`icons/coin`), or a
/// Picture asset, by name or written in place.
class Sprite {
public:
    Sprite() = default;
    /// Throws a ContentError.
    explicit Sprite(std::string_view name);

    explicit operator bool() const { return !_svgFile.empty() || _picture; }
    bool operator==(const Sprite&) const = default;

    /// One of the two, at most.
    const std::string& SvgFile() const { return _svgFile; }
    Picture* GetPicture() const { return _picture; }

    void Read(const Node& node, Reader& reader);

private:
    std::string _svgFile;
    Picture* _picture = nullptr;
};

}  // namespace keyhole::engine
