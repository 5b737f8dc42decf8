/*
 * Turns one line of a script into calls on the driver, and their outcome into JSON. Execute wraps
 * the line in a reader of words; Run takes the command from it, then the arguments in their order,
 * and its result is merged beside "ok". An exception on the way, from a missing word to a wait
 * that ran out, ends in Execute as an answer with "ok" false.
 */
#include "drive/commands.h"

#include <sstream>

#include "engine/content/text.h"

namespace keyhole::drive {

namespace {

using engine::Node;

class Words {
public:
    explicit Words(const std::string& line) : _stream(line) {}

    bool HasMore() { return !(_stream >> std::ws).eof(); }

    std::string Text() {
        std::string word;
        if (!(_stream >> word)) throw DriveError("a word is missing");
        return word;
    }
    /// The rest of the line, blanks and all.
    std::string Rest() {
        std::string rest;
        // At the end of the line, skipping blanks leaves the stream at its end and getline fails,
        // so a missing rest is reported like a missing word.
        if (!std::getline(_stream >> std::ws, rest)) throw DriveError("a word is missing");
        return rest.substr(0, rest.find_last_not_of(" \t") + 1);
    }
    float Number() { return Node::Scalar(Text()).AsFloat(); }
    int Whole() { return Node::Scalar(Text()).AsInt(); }

    /// The position of the next word among the choices.
    int Choice(std::initializer_list<std::string_view> choices) {
        const std::string word = Text();
        const auto found = std::ranges::find(choices, word);
        if (found == choices.end()) throw DriveError(fmt::format("expected {}, not {}", fmt::join(choices, "|"), word));
        // Callers use this position as a value, so the order of their list matters: with "off",
        // "on" the word "on" gives 1.
        return static_cast<int>(found - choices.begin());
    }

private:
    std::istringstream _stream;
};

/// Gives what the answer holds besides "ok".
Node Run(Driver& driver, Words& words) {
    const std::string command = words.Text();
    if (command == "look") return engine::WriteValue(driver.Look());
    if (command == "bench") return engine::WriteValue(driver.Bench(words.Whole()));
    if (command == "until") {
        const std::string states = words.Text();
        driver.Until(states, words.Number());
        return engine::WriteValue(driver.Look());
    }

    if (command == "wait") {
        driver.Wait(words.Number());
    } else if (command == "tap") {
        // A name may hold blanks, as a skin's does ("Coat Stand"); a number after it is the patience.
        const std::string rest = words.Rest();
        // "Coat Stand 5" is cut at its last blank: 5 is a number, so "Coat Stand" is tapped with a
        // patience of 5. In "Coat Stand" the part after the blank is no number, and the whole is
        // the name.
        const std::size_t blank = rest.rfind(' ');
        const auto patience =
            blank == std::string::npos ? std::nullopt : engine::ParseNumber<float>(rest.substr(blank + 1));
        patience ? driver.Tap(rest.substr(0, blank), *patience) : driver.Tap(rest);
    } else if (command == "touch") {
        // The position is cast straight to the enum, so these words must keep the order of its
        // values.
        const auto phase = static_cast<engine::TouchPhase>(words.Choice({"down", "move", "up"}));
        const int finger = words.Whole();
        // The braces matter: they make x be read before y, while the arguments of a call in
        // parentheses may be evaluated in either order.
        driver.Touch(phase, finger, Vec2{words.Number(), words.Number()});
    } else if (command == "key") {
        const bool down = words.Choice({"up", "down"}) == 1;
        const std::string name = words.Text();
        const auto key = engine::ParseEnum<engine::Key>(name);
        if (!key) throw DriveError("there is no key " + name);
        driver.Key(*key, down);
    } else if (command == "autoplay") {
        driver.SetAutoplay(words.Choice({"off", "on"}) == 1);
    } else if (command == "ads") {
        driver.SetAds(static_cast<engine::LocalAdSource::Behaviour>(words.Choice({"fill", "no-fill", "fail-display"})));
    } else if (command == "app") {
        driver.SetPaused(words.Choice({"resume", "pause"}) == 1);
    } else if (command == "shot") {
        driver.Shot(words.Text());
    } else {
        throw DriveError("there is no command " + command);
    }
    return {Node::Kind::Map};
}

}  // namespace

std::string Execute(Driver& driver, const std::string& line) {
    Node answer;
    answer.Set("ok", engine::WriteValue(true));
    try {
        Words words(line);
        // Merged only once Run has returned, so a command that throws adds nothing but "error" to
        // the answer.
        answer.Merge(Run(driver, words));
    } catch (const std::exception& error) {
        answer.Set("ok", engine::WriteValue(false));
        answer.Set("error", Node::Scalar(error.what(), true));
    }
    return ToJson(answer);
}

}  // namespace keyhole::drive
