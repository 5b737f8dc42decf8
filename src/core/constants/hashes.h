/*
 * Gives code one spelling for the names that animators, state graphs and materials go by, with a
 * namespace for each. Every entry but IdleName is a NameHash built at compile time, and `inline`
 * makes it a single object across all files that include it. The text in braces is what gets
 * hashed, not the identifier, so a changed text still compiles but no longer matches content that
 * uses the old name.
 */
#pragma once

#include "engine/content/name_hash.h"

namespace keyhole::core {

/// The parameters and states that the game's animators share.
namespace AnimatorHash {
inline constexpr engine::NameHash Idle{"Idle"};
inline constexpr engine::NameHash Run{"Run"};
// Run and IsRunning are separate names, as are Walk and IsWalking, so one cannot stand in for the
// other.
inline constexpr engine::NameHash IsRunning{"IsRunning"};
inline constexpr engine::NameHash IsWalking{"IsWalking"};
inline constexpr engine::NameHash Victory{"Victory"};
inline constexpr engine::NameHash Lose{"Lose"};
inline constexpr engine::NameHash Die{"Die"};
inline constexpr engine::NameHash Reset{"Reset"};
inline constexpr engine::NameHash Use{"Use"};
inline constexpr engine::NameHash TakeScanner{"TakeScanner"};
inline constexpr engine::NameHash HideScanner{"HideScanner"};
inline constexpr engine::NameHash HasScanner{"HasScanner"};
inline constexpr engine::NameHash IsScanning{"IsScanning"};
inline constexpr engine::NameHash Standing{"Standing"};
inline constexpr engine::NameHash IsAlive{"IsAlive"};
inline constexpr engine::NameHash Close{"Close"};
inline constexpr engine::NameHash Attack{"Attack"};
inline constexpr engine::NameHash Jump{"Jump"};
inline constexpr engine::NameHash Walk{"Walk"};
inline constexpr engine::NameHash Moving{"Moving"};
inline constexpr engine::NameHash Pursuit{"Pursuit"};
inline constexpr engine::NameHash MoveSpeed{"MoveSpeed"};
inline constexpr engine::NameHash Deactivate{"Deactivate"};
inline constexpr engine::NameHash Offset{"Offset"};
inline constexpr engine::NameHash Activate{"Activate"};
inline constexpr engine::NameHash MoveToRepair{"MoveToRepair"};
inline constexpr engine::NameHash StartRepair{"StartRepair"};
inline constexpr engine::NameHash Freeze{"Freeze"};
inline constexpr engine::NameHash Unfreeze{"Unfreeze"};
inline constexpr engine::NameHash Claim{"Claim"};
inline constexpr engine::NameHash RunToHunter{"RunToHunter"};
inline constexpr engine::NameHash WaitForHunter{"WaitForHunter"};
inline constexpr engine::NameHash RunAwayFromHunter{"RunAwayFromHunter"};
inline constexpr engine::NameHash StartWandering{"StartWandering"};
inline constexpr engine::NameHash RunToPlayer{"RunToPlayer"};
inline constexpr engine::NameHash TakeDamage{"TakeDamage"};
inline constexpr engine::NameHash LookAround{"LookAround"};
inline constexpr engine::NameHash LookBackAtHunter{"LookBackAtHunter"};
// The text of Idle, for uses that need a string and not a hash. The two are written separately, so
// change them together.
inline constexpr std::string_view IdleName = "Idle";
}  // namespace AnimatorHash

/// The triggers of the characters' state graphs.
namespace StateMachineHash {
// Seven of these texts, such as Attack and Reset, are also in AnimatorHash. Keep the namespace in
// front when using them: with both namespaces opened by `using`, a plain Attack would be
// ambiguous.
inline constexpr engine::NameHash Attack{"Attack"};
inline constexpr engine::NameHash Move{"Move"};
inline constexpr engine::NameHash Die{"Die"};
inline constexpr engine::NameHash Victory{"Victory"};
// Win and Victory are two different triggers here, while AnimatorHash has Victory alone.
inline constexpr engine::NameHash Win{"Win"};
inline constexpr engine::NameHash Lose{"Lose"};
inline constexpr engine::NameHash Start{"Start"};
inline constexpr engine::NameHash Activate{"Activate"};
inline constexpr engine::NameHash Jump{"Jump"};
inline constexpr engine::NameHash Wander{"Wander"};
inline constexpr engine::NameHash Resume{"Resume"};
inline constexpr engine::NameHash Reset{"Reset"};
}  // namespace StateMachineHash

/// The names of material properties.
namespace MaterialHashes {
// The texts begin with an underscore and the identifiers do not; hashing a bare "FrontColor" would
// name something else.
inline constexpr engine::NameHash FrontColor{"_FrontColor"};
inline constexpr engine::NameHash TopColor{"_TopColor"};
inline constexpr engine::NameHash BottomColor{"_BottomColor"};
inline constexpr engine::NameHash RightColor{"_RightColor"};
inline constexpr engine::NameHash RimColor{"_RimColor"};
inline constexpr engine::NameHash Alpha{"_Alpha"};
inline constexpr engine::NameHash FogColor{"_FogColor"};
}  // namespace MaterialHashes

}  // namespace keyhole::core
