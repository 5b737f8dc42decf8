/*
 * Boots the game behind a progress bar. OnStart sets the wait operations going and then runs Load,
 * which holds the initial scene back until the minimum time has passed and each operation has
 * reported itself finished.
 */
#include "flow/unwired/progress_game_loader.h"

#include "engine/widgets/widgets.h"
#include "flow/levels/scenes_loader.h"

namespace keyhole::flow {

void loading::GameLoader::Fields(engine::FieldVisitor& field) {
    field("minLoadingTime", minLoadingTime);
    field("waitOperations", waitOperations);
    field("fill", fill);
}

void loading::GameLoader::StartWaitOperations() {
    for (const auto& operation : waitOperations) operation->Activate();
}

bool loading::GameLoader::OperationsFinished() const {
    // An empty list counts as finished, so a loader without operations doesn't hang.
    return std::ranges::all_of(waitOperations, [](const auto& operation) { return operation->IsFinished; });
}

void loading::GameLoader::OnStart() {
    StartWaitOperations();
    StartRoutine(Load());
}

Routine loading::GameLoader::Load() {
    constexpr float kFinishLoadingProgress = 0.9f;
    const auto load = engine::GetWorld().GetScenes().LoadAlone(std::string(ScenesLoader::InitialSceneName));
    load->allowActivation = false;
    // With a minimum time of 0 the loop is skipped, which also avoids dividing by it.
    for (float time = 0; time < minLoadingTime;) {
        time += Time::Delta();
        // The slower share sets the bar: after 1 of 2 seconds with progress at 0.9, the shares are
        // 0.5 and 1, and the bar shows 0.5.
        fill->fillAmount = engine::Clamp01(std::min(time / minLoadingTime, load->progress / kFinishLoadingProgress));
        co_await NextFrame();
    }
    while (!OperationsFinished()) co_await NextFrame();
    load->allowActivation = true;
}

void BuildDebugLogConfigurator::Configure() {
    Log::SetFilter(engine::GetWorld().Options().developer ? engine::LogLevel::Info : engine::LogLevel::Error);
}

}  // namespace keyhole::flow
