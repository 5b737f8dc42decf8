#pragma once

#include "engine/modelling/word_line.h"
#include "engine/render/mesh_data.h"

namespace keyhole::engine {

/// The shape that the line's first word names, taking the words that give its measures. Above zero, `cell` makes the
/// shape for a coarser form, with the fewest sides that keep it within a third of that size of its full form.
MeshData ReadShape(WordLine& line, float cell = 0);

}  // namespace keyhole::engine
