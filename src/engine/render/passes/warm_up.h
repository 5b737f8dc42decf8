#pragma once

#include "engine/render/passes/post_pass.h"
#include "engine/render/passes/scene_painter.h"

namespace keyhole::engine {

/// Drivers finish a shader only when something is drawn with it, which would stutter in the middle of a round. So this
/// draws a speck in each way that the world is drawn, into the bound target; one way a step, counted from 0. False
/// when that was the last.
bool WarmUp(ScenePainter& painter, const View& view, int step);
/// The same for what is done to the finished picture, in one step.
void WarmUp(const PostPass& post);

}  // namespace keyhole::engine
