/*
 * Cuts one line at its spaces into a first word, keyed words and bare words, then hands them out
 * as callers ask, marking each as taken. Every take skips marked words, so repeated calls walk
 * through duplicates in order. Finish belongs after the last take, since it fails on whatever is
 * still unmarked. Failures go through a node that carries the file and line. The file name is held
 * as a view and must outlive the line.
 */
#include "engine/modelling/word_line.h"

#include <fmt/core.h>

#include "engine/content/text.h"

namespace keyhole::engine {

namespace {

/// Six or eight digits in a row are a colour.
bool IsNumbers(std::string_view word) {
    // The length test is what counts: 100000 is refused as a number, but 100000.0 passes because
    // of its point.
    const bool isColor = word.size() >= 6 && word.find_first_of(",.-") == std::string_view::npos;
    return !isColor && word.find_first_not_of("0123456789,.-") == std::string_view::npos;
}

}  // namespace

WordLine::WordLine(std::string_view text, std::string_view file, int line) : _file(file), _line(line) {
    for (const std::string_view word : SplitText(text, ' ')) {
        const auto equals = word.find('=');
        if (word.empty()) {
            // Adds 1 for each empty piece until the first word is set, and 0 afterwards, so only
            // leading spaces count.
            _indent += _first.empty();
        } else if (word == "#") {
            // Only a # standing alone ends the line; #oak is kept as a word.
            break;
        } else if (_first.empty()) {
            _first = word;
        } else if (word[0] == '@') {
            _words.push_back({"@", std::string(word.substr(1))});
        } else if (equals != std::string_view::npos) {
            // Splits at the first equals sign, so any later ones stay in the value.
            _words.push_back({std::string(word.substr(0, equals)), std::string(word.substr(equals + 1))});
        } else {
            _words.push_back({"", std::string(word)});
        }
    }
}

std::vector<WordLine> WordLine::Split(const Node& text) {
    std::vector<WordLine> lines;
    // A block's text starts on the line after its `|`.
    int number = text.line + (text.AsText().find('\n') != std::string::npos);
    for (const std::string_view row : SplitText(text.text, '\n')) {
        // The number also rises for rows that are then dropped, which keeps later lines pointing
        // at their true place.
        WordLine line(row, text.file, number++);
        if (!line.First().empty()) lines.push_back(std::move(line));
    }
    return lines;
}

bool WordLine::TakeFlag(std::string_view name) {
    for (Word& word : _words) {
        if (!word.taken && word.key.empty() && word.value == name) return word.taken = true;
    }
    return false;
}

std::optional<std::string> WordLine::TakeText(std::string_view key) {
    for (Word& word : _words) {
        if (word.taken || word.key != key) continue;
        word.taken = true;
        return word.value;
    }
    return std::nullopt;
}

float WordLine::TakeNumber(std::string_view key, float otherwise) {
    const auto text = TakeText(key);
    // The fallback serves only a missing key; a malformed value fails.
    return text ? Numbers(*text, 1, 1)[0] : otherwise;
}

std::optional<Vec3> WordLine::TakeVector(std::string_view key) {
    const auto text = TakeText(key);
    return text ? std::optional(Vector(*text)) : std::nullopt;
}

std::vector<float> WordLine::TakeNumbers(std::size_t least, std::size_t most) {
    for (Word& word : _words) {
        // Other bare words are passed over, so `box oak 1,2,1` still yields 1,2,1.
        if (word.taken || !word.key.empty() || !IsNumbers(word.value)) continue;
        word.taken = true;
        return Numbers(word.value, least, most);
    }
    return {};
}

std::vector<float> WordLine::Numbers(std::string_view text, std::size_t least, std::size_t most) const {
    std::vector<float> numbers;
    for (const std::string_view piece : SplitText(text, ',')) {
        const auto number = ParseNumber<float>(piece);
        // IsNumbers looks at characters alone, so a piece such as 1-2 gets this far, and
        // ParseNumber decides.
        if (!number) Fail(fmt::format("\"{}\" is not a number", piece));
        numbers.push_back(*number);
    }
    if (numbers.size() < least || numbers.size() > most) {
        Fail(
            fmt::format("\"{}\" should be {}{} numbers", text, least, most > least ? fmt::format(" to {}", most) : ""));
    }
    return numbers;
}

Vec3 WordLine::Vector(std::string_view text) const {
    // "2" gives (2, 2, 2), while "1,2" fails below because a comma calls for exactly three.
    if (text.find(',') == std::string_view::npos) return Vec3(Numbers(text, 1, 1)[0]);
    const std::vector<float> numbers = Numbers(text, 3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

Node WordLine::NodeOf(std::string text) const {
    return {.kind = Node::Kind::Scalar, .text = std::move(text), .quoted = true, .file = _file, .line = _line};
}

void WordLine::Finish() const {
    for (const Word& word : _words) {
        if (!word.taken) Fail(fmt::format("{} does not take \"{}\"", _first, word.key.empty() ? word.value : word.key));
    }
}

void WordLine::Fail(std::string_view message) const {
    NodeOf("").Fail(message);
}

}  // namespace keyhole::engine
