/*
 * Loads a pool with one name per line, then draws from it through a shrinking list of indexes.
 */
#include "flow/round/player_names_holder.h"

#include <sstream>

#include "core/selection/random_indexes_list.h"
#include "engine/engine.h"

namespace keyhole::flow {

void PlayerNamesHolder::Initialize() {
    constexpr std::string_view kFile = "TextFiles/names.txt";
    const engine::Content& content = engine::GetWorld().GetContent();
    std::istringstream lines(content.HasFile(kFile) ? content.ReadText(kFile) : "");
    for (std::string name; std::getline(lines, name);) _names.push_back(name);
}

std::vector<std::string> PlayerNamesHolder::GetNames(int count) const {
    std::vector<std::string> names(std::max(count, 0));
    // Without a pool the caller still gets `count` entries, all empty.
    if (_names.empty()) return names;
    core::RandomIndexesList unused;
    for (std::string& name : names) {
        // With 3 names and a count of 5, the fourth draw starts a new list, so repeats begin
        // there.
        if (unused.Count() == 0) unused = core::RandomIndexesList(static_cast<int>(_names.size()));
        name = _names[unused.Value()];
    }
    return names;
}

}  // namespace keyhole::flow
