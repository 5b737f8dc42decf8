#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "characters/units/unit_role.h"
#include "core/saving/data_saver.h"

namespace keyhole::flow {

struct TutorialPartInfo {
    characters::UnitRole Role = characters::UnitRole::Victim;
    std::string SceneName;
    std::string SaveKey;
};

/// The tutorial's levels, and which of them comes next.
class TutorialInfoDataStorage {
public:
    void Load() {
        for (_partIndex = 0; HasPartsToComplete() && IsSaved(_partsInfos[_partIndex]);) NextPart();
    }

    bool HasPartsToComplete() const { return _partIndex < _partsInfos.size(); }
    /// The last one once all are done.
    const TutorialPartInfo& CurrentPart() const { return _partsInfos[std::min(_partIndex, _partsInfos.size() - 1)]; }
    void SavePartCompleted() const { core::DataSaver::SaveProperty(CurrentPart().SaveKey, 1); }
    void NextPart() { ++_partIndex; }

private:
    static bool IsSaved(const TutorialPartInfo& part) { return core::DataSaver::GetIntProperty(part.SaveKey, 0) == 1; }

    std::vector<TutorialPartInfo> _partsInfos{
        {characters::UnitRole::Victim, "Level_Tutorial_Victim", "tutorial_hider"}};
    std::size_t _partIndex = 0;
};

}  // namespace keyhole::flow
