#pragma once

#include "engine/modelling/word_line.h"
#include "engine/render/mesh_data.h"

namespace keyhole::engine {

/// The shape that the line's first word names, taking the words that give its measures.
MeshData ReadShape(WordLine& line);

}  // namespace keyhole::engine
