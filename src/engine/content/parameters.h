#pragma once

#include "engine/content/node.h"

namespace keyhole::engine {

/// Takes `params` out of a template or asset and puts each parameter's value (from `with`, else its default) in the
/// place of its `$name`s.
void ApplyParameters(Node& body, const Node* with);

/// Takes an item out of a map; a null node when there is none.
Node TakeItem(Node& map, std::string_view key);

}  // namespace keyhole::engine
