#pragma once

#include <map>

#include "engine/content/fields.h"

namespace keyhole::engine {

/// The groups that sources play through, each under some named volumes. The one in use is settings/mixer.
class AudioMixer {
public:
    static constexpr float kSilence = -80;

    void Fields(FieldVisitor& field);

    /// Volumes are decibels and start at 0. False, or none, for a name that the mixer does not expose.
    bool SetFloat(std::string_view volume, float decibels);
    std::optional<float> GetFloat(std::string_view volume) const;

    /// The factor that a group's volumes come to; none for an unknown group.
    std::optional<float> GainOf(std::string_view group) const;

private:
    std::vector<std::pair<std::string, std::vector<std::string>>> _groups;
    std::map<std::string, float, std::less<>> _volumes;
};

}  // namespace keyhole::engine
