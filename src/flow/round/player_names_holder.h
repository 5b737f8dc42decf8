#pragma once

#include <string>
#include <vector>

namespace keyhole::flow {

/// The bots' names, from TextFiles/names.txt.
class PlayerNamesHolder {
public:
    void Initialize();
    /// At random and without repeats, until the list runs out; then it starts over.
    std::vector<std::string> GetNames(int count) const;

private:
    std::vector<std::string> _names;
};

}  // namespace keyhole::flow
