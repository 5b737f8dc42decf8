/*
 * Steps a small world made from inline YAML: six agents sent to random goals on a flat yard, with
 * a chosen number of idle objects around them. The scene and the templates are put into the
 * content before anything loads or instantiates them.
 */
#include <benchmark/benchmark.h>

#include "app/types.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace keyhole::engine {
namespace {

/// The argument is the number of idle objects with colliders round them, which should not matter.
void SixAnimatedAgents(benchmark::State& state) {
    World world(app::GameTypes(), {});
    world.GetContent().Put("scenes/Yard.yaml",
                           "objects: [{BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}, NavMeshSurface: {}}]");
    world.GetContent().Put("templates/yard.yaml", R"(
idle: {BoxCollider: {}, ModelRenderer: {model: "models/pickups#coin"}}
agent: {NavMeshAgent: {}, CapsuleCollider: {}, children: [characters/robot]}
)");
    world.GetScenes().LoadNow("Yard");
    // Stays within 18 units of the middle, inside the floor, which reaches 20 each way.
    const auto somewhere = [] { return Flat(Random::InsideUnitSphere()) * 18.0f; };
    std::vector<NavMeshAgent*> agents(6);
    for (NavMeshAgent*& agent : agents) {
        agent = Template<NavMeshAgent>("yard#agent").Instantiate(somewhere(), {});
        agent->GetComponentInChildren<Animator>()->SetBool("IsRunning", true);
    }
    for (int object = 0; object < state.range(0); ++object)
        Template<>("yard#idle").Instantiate(somewhere() + kUp * 9.0f, {});

    while (state.KeepRunning()) {
        // One agent gets a new goal every 20 frames, in turn: frame 40 picks agent 2, and frame
        // 120 picks agent 0 again.
        if (Time::Frame() % 20 == 0) agents[Time::Frame() / 20 % 6]->SetDestination(somewhere());
        world.Step(1.0f / 60);
    }
}
BENCHMARK(SixAnimatedAgents)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keyhole::engine
