#pragma once

#include "engine/engine.h"
#include "engine/widgets/sprite.h"

namespace keyhole::meta {

struct RandomPlayerInfo {
    std::string playerName;
    std::string countryName;
    engine::Sprite countrySprite;
};

/// Makes up an opponent.
class RandomNameAndCountryPicker : public engine::Component {
public:
    static inline Ref<RandomNameAndCountryPicker> Instance;

    void Fields(engine::FieldVisitor& field) override;

    RandomPlayerInfo GetRandomPlayerInfo() const;

    std::vector<engine::Sprite> countries;  ///< Flags, in files named for their countries.

private:
    void OnCreated() override;

    std::vector<std::string> _names;
};

}  // namespace keyhole::meta
