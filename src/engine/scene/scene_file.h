#pragma once

#include "engine/content/content.h"

namespace keyhole::engine {

/// The descriptions of a scene's top objects. Throws a ContentError when there is no such scene.
const std::vector<const Node*>& SceneObjects(Content& content, std::string_view scene);

}  // namespace keyhole::engine
