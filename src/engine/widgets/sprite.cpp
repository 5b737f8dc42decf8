/*
 * Resolves a content node to an SVG file name or a Picture pointer, clearing the sprite first so
 * that a second Read keeps nothing of the earlier choice.
 */
#include "engine/widgets/sprite.h"

#include "engine/render/picture.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

Sprite::Sprite(std::string_view name) {
    Reader reader{&GetWorld().GetContent()};
    Read(reader.content->Keep(Node::Scalar(std::string(name))), reader);
}

void Sprite::Read(const Node& node, Reader& reader) {
    *this = {};
    if (node.IsNull()) return;
    // A `#` or an existing .yaml file sends the name to Picture; with neither, `icons/coin`
    // becomes `icons/coin.svg`.
    if (node.IsScalar() && node.text.find('#') == std::string::npos && !reader.content->HasFile(node.text + ".yaml")) {
        _svgFile = node.text + ".svg";
        if (!reader.content->HasFile(_svgFile)) node.Fail("there is no icon or picture \"" + node.text + '"');
    } else {
        _picture = &reader.content->Load<Picture>(node);
    }
}

}  // namespace keyhole::engine
