/*
 * Turns named decibel volumes into one linear factor per group. The volumes sit in one shared map,
 * so a volume listed under two groups moves both.
 */
#include "engine/audio/audio_mixer.h"

namespace keyhole::engine {

void AudioMixer::Fields(FieldVisitor& field) {
    field.Required("groups", _groups);
    for (const auto& [group, volumes] : _groups) {
        // A level that is already there stays as it is when the fields are read again.
        for (const std::string& volume : volumes) _volumes.try_emplace(volume, 0);
    }
}

bool AudioMixer::SetFloat(std::string_view volume, float decibels) {
    const auto found = _volumes.find(volume);
    if (found != _volumes.end()) found->second = decibels;
    return found != _volumes.end();
}

std::optional<float> AudioMixer::GetFloat(std::string_view volume) const {
    const auto found = _volumes.find(volume);
    return found == _volumes.end() ? std::nullopt : std::optional(found->second);
}

std::optional<float> AudioMixer::GainOf(std::string_view group) const {
    for (const auto& [name, volumes] : _groups) {
        if (name != group) continue;
        float decibels = 0;
        for (const std::string& volume : volumes) decibels += _volumes.at(volume);
        // Decibels add where factors multiply: -6 and -14 make -20, a factor of 0.1.
        return decibels <= kSilence ? 0 : std::pow(10.0f, decibels / 20);
    }
    return std::nullopt;
}

}  // namespace keyhole::engine
