#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "characters/units/unit_role.h"
#include "core/saving/data_saver.h"
#include "engine/engine.h"

namespace keyhole::flow {

struct TutorialPartInfo {
    void Fields(engine::FieldVisitor& field) {
        field("role", Role);
        field("sceneName", SceneName);
        field("saveKey", SaveKey);
    }

    characters::UnitRole Role = characters::UnitRole::Victim;
    std::string SceneName;
    std::string SaveKey;
};

/// The tutorial's levels, and which of them comes next.
class TutorialInfoDataStorage {
public:
    /// A designer may replace the parts; there is always at least one.
    void Load(std::vector<TutorialPartInfo> parts) {
        if (!parts.empty()) _partsInfos = std::move(parts);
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
