/*
 * Adds the audio, pool and routine types of core to the registry. The input and haptics types are
 * added by AddScreensTypes instead, and Activator by AddKitTypes, so look there before adding one
 * of those here.
 */
#include "app/types.h"
#include "core/audio/audio_controller.h"
#include "core/audio/audio_source_adapter.h"
#include "core/audio/audio_source_pool.h"
#include "core/pool/pool_animation.h"
#include "core/pool/pool_effect.h"
#include "core/pool/pool_manager.h"
#include "core/routines/routine_runner.h"
#include "core/routines/wait_for_animation.h"
#include "core/unwired/object_creators.h"

namespace keyhole::app {

void AddCoreTypes(engine::TypeRegistry& types) {
    using namespace core;
    types.Add<AudioController, AudioSourceAdapter, AudioSourcePool, AudioSourceProvider>();
    types.Add<PoolManager, PoolObject, PoolObjectsCreator, PoolObjectsManager>();
    types.Add<EmptySceneObject, HideAfterAnimation, PoolAnimation, PoolEffect, RoutineRunner>();
}

}  // namespace keyhole::app
