#pragma once

#include "engine/content/asset.h"
#include "engine/content/name_hash.h"
#include "engine/events/event.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/time/tween.h"

/// The engine's everyday vocabulary, which game code uses without a prefix.
namespace keyhole {

using engine::Asset, engine::Ref, engine::Template;
using engine::Color, engine::Curve, engine::Ease, engine::Quat, engine::Vec2, engine::Vec3;
using engine::Event, engine::Subscription, engine::Subscriptions;
using engine::Frames, engine::NextFixedStep, engine::NextFrame, engine::RealSeconds, engine::Seconds;
using engine::Log, engine::Random, engine::Time;
using engine::Routine, engine::RoutineHandle, engine::Tween;
namespace tween = engine::tween;

}  // namespace keyhole
