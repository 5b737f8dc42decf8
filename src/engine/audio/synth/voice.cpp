/*
 * Turns one line of text into a Voice, and works out the frequency of a glide at a moment. The
 * first word picks the wave, the words up to the first bar are key=value settings, and the words
 * after it fill the pattern one step at a time. The tables link each key to the member it fills,
 * and a faulty word ends the parse with an exception from Reject.
 */
#include "engine/audio/synth/voice.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/content/text.h"

namespace keyhole::engine::synth {
namespace {

using Text = std::string_view;

const std::map<Text, Wave> kWaves{{"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"square", Wave::Square},
                                  {"saw", Wave::Saw},       {"noise", Wave::Noise},       {"bell", Wave::Bell},
                                  {"mallet", Wave::Mallet}, {"metal", Wave::Metal},       {"pluck", Wave::Pluck},
                                  {"organ", Wave::Organ}};
// Pointers to members let one line in ParseSetting fill any of these. All of them go through
// ParseAmount, so none can be set below 0.
const std::map<Text, float Voice::*> kNumbers{
    {"gain", &Voice::gain},     {"detune", &Voice::detune}, {"drive", &Voice::drive},     {"q", &Voice::q},
    {"attack", &Voice::attack}, {"decay", &Voice::decay},   {"release", &Voice::release}, {"for", &Voice::length},
    {"every", &Voice::every},   {"until", &Voice::until},   {"spread", &Voice::spread},   {"fade", &Voice::fade},
    {"step", &Voice::step}};
const std::map<Text, Glide Voice::*> kGlides{
    {"pitch", &Voice::pitch}, {"low", &Voice::low}, {"high", &Voice::high}, {"band", &Voice::band}};
const std::map<Text, Wobble Voice::*> kWobbles{
    {"vibrato", &Voice::vibrato}, {"tremolo", &Voice::tremolo}, {"fm", &Voice::fm}};

[[noreturn]] void Reject(Text word, Text expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", word, expected));
}

std::vector<Text> Split(Text text, char separator) {
    std::vector<Text> parts = SplitText(text, separator);
    // Dropping empty parts makes repeated spaces harmless, and means that ParsePitch is never
    // handed an empty text, whose front it could not read.
    std::erase(parts, Text());
    return parts;
}

float ParseAmount(Text text) {
    const auto value = ParseNumber<float>(text);
    if (!value || *value < 0) Reject(text, "a number of 0 or more");
    return *value;
}

/// Hertz, or a note such as C4, F#3 or Bb5.
float ParsePitch(Text text) {
    // The position in this string is the number of semitones above C: D is 2, A is 9. Text that
    // starts with none of these letters is read as hertz.
    const size_t semitone = Text("C_D_EF_G_A_B").find(text.front());
    if (semitone == Text::npos) {
        const float hertz = ParseAmount(text);
        if (hertz <= 0) Reject(text, "a frequency");
        return hertz;
    }
    const int accidental = text.size() == 3 ? (text[1] == '#') - (text[1] == 'b') : 0;
    if (text.size() != (accidental != 0 ? 3U : 2U) || !std::isdigit(text.back())) Reject(text, "a note");
    // Counts semitones from A4, which is 440 Hz. C4 gives 0 - 9 = -9, about 261.6 Hz; Bb5 gives 11
    // - 1 - 9 + 12 = 13, about 932.3 Hz.
    const int fromConcertA = static_cast<int>(semitone) + accidental - 9 + 12 * (text.back() - '4');
    return 440 * std::exp2(static_cast<float>(fromConcertA) / 12);
}

std::vector<float> ParseList(Text text, char separator, float (*parse)(Text)) {
    std::vector<float> values;
    for (Text part : Split(text, separator)) values.push_back(parse(part));
    if (values.empty()) Reject(text, "a value");
    return values;
}

void ParseSetting(Voice& voice, Text word) {
    const size_t equals = word.find('=');
    if (equals == Text::npos) Reject(word, "a setting");
    const Text key = word.substr(0, equals);
    const Text value = word.substr(equals + 1);
    if (kNumbers.contains(key)) {
        voice.*kNumbers.at(key) = ParseAmount(value);
    } else if (kGlides.contains(key)) {
        (voice.*kGlides.at(key)).stops = ParseList(value, '>', ParsePitch);
    } else if (kWobbles.contains(key)) {
        const std::vector<float> pair = ParseList(value, ',', ParseAmount);
        if (pair.size() != 2) Reject(value, "a rate and a depth");
        voice.*kWobbles.at(key) = {pair[0], pair[1]};
    } else if (key == "at") {
        voice.at = ParseList(value, ',', ParseAmount);
    } else if (key == "scatter") {
        // The cast drops any fraction, so 2.7 scatters 2 notes.
        voice.scatter = static_cast<int>(ParseAmount(value));
    } else {
        Reject(key, "a setting");
    }
}

// Each word takes up one step, whether or not it sounds; bars are skipped by the caller and take
// none.
void ParsePatternStep(Voice& voice, Text word) {
    const int step = voice.patternSteps++;
    if (word == "-") {
        // Lengthens the notes that end exactly where this step begins, so a chord is held as a
        // whole and a dash after a rest does nothing. In "x - -" the note grows from 1 step to 2,
        // then 3.
        for (PatternNote& note : voice.pattern) note.steps += note.step + note.steps == step;
    } else if (word == "x") {
        voice.pattern.push_back({.step = step});
    } else if (word != ".") {
        for (float pitch : ParseList(word, '+', ParsePitch)) voice.pattern.push_back({.step = step, .pitch = pitch});
    }
}

}  // namespace

// Needs at least one stop, and stops above 0, because it interpolates by ratio. With stops 100,
// 200 and 800, progress 0.75 gives place 1.5, so 200 * 4^0.5 = 400.
float Glide::At(float progress) const {
    if (stops.size() == 1) return stops.front();
    const float place = std::clamp(progress, 0.f, 1.f) * static_cast<float>(stops.size() - 1);
    // At progress 1 the place is the last stop itself; the limit keeps `from + 1` inside the list.
    const size_t from = std::min(static_cast<size_t>(place), stops.size() - 2);
    return stops[from] * std::pow(stops[from + 1] / stops[from], place - static_cast<float>(from));
}

Voice Voice::Parse(std::string_view text) {
    const std::vector<Text> words = Split(text, ' ');
    if (words.empty() || !kWaves.contains(words.front())) Reject(words.empty() ? text : words.front(), "a wave");
    Voice voice;
    voice.wave = kWaves.at(words.front());
    // Without a bar this is the end of the words, so all the rest are settings and the pattern
    // stays empty.
    const auto firstBar = std::ranges::find(words, "|");
    for (auto word = words.begin() + 1; word != firstBar; ++word) ParseSetting(voice, *word);
    for (auto word = firstBar; word != words.end(); ++word) {
        if (*word != "|") ParsePatternStep(voice, *word);
    }
    // ParseAmount lets 0 through, so these two are checked once all the settings are in.
    if (voice.step <= 0 || voice.q <= 0) Reject(text, "a voice with a step and a q above 0");
    return voice;
}

}  // namespace keyhole::engine::synth
