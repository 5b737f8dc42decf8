/*
 * Turns layer names from content into indices and bit masks, by their position in the
 * settings/layers list.
 */
#include "engine/scene/layers.h"

#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

struct LayerNames : System {
    explicit LayerNames(World& world) : names(world.GetContent().Document("settings/layers").AsList()) {}

    const std::vector<Node>& names;
};

}  // namespace

int LayerIndex(std::string_view name) {
    const auto& names = GetWorld().Use<LayerNames>().names;
    const auto found = std::ranges::find(names, name, &Node::text);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int ReadLayer(const Node& node) {
    const int layer = LayerIndex(node.AsText());
    if (layer < 0) node.Fail("there is no layer \"" + node.text + '"');
    return layer;
}

void LayerMask::Read(const Node& node, Reader& /*reader*/) {
    // `All` has its meaning only as a lone scalar; inside a list it is looked up as a layer's
    // name.
    if (node.IsScalar()) {
        *this = node.text == "All" ? All() : Of(ReadLayer(node));
        return;
    }
    // Reading replaces the old mask: layers 0 and 2 give 1 | 4 = 5, an empty list 0.
    bits = 0;
    for (const Node& name : node.AsList()) bits |= Of(ReadLayer(name)).bits;
}

}  // namespace keyhole::engine
