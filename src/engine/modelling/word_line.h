#pragma once

#include "engine/content/fields.h"

namespace keyhole::engine {

/// One line of terse text, such as `box 1,2,1 @0,1,0 oak round=.1`. Whoever reads it takes the words that it knows;
/// Finish then complains about the rest.
class WordLine {
public:
    struct Word {
        std::string key;  ///< What stands before `=`; "@" for a place; empty for a bare word.
        std::string value;
        bool taken = false;
    };

    WordLine(std::string_view text, std::string_view file, int line);
    /// The lines of a block of text, without empty ones and those that start with `#`.
    static std::vector<WordLine> Split(const Node& text);

    const std::string& First() const { return _first; }
    int Indent() const { return _indent; }
    std::vector<Word>& Words() { return _words; }

    bool TakeFlag(std::string_view name);
    /// The value of `key=`; an empty key takes the next bare word.
    std::optional<std::string> TakeText(std::string_view key);
    float TakeNumber(std::string_view key, float otherwise);
    /// One number stands for all three.
    std::optional<Vec3> TakeVector(std::string_view key);
    /// The next bare list of numbers, which must have from `least` to `most`; empty when there is none.
    std::vector<float> TakeNumbers(std::size_t least, std::size_t most);
    std::vector<float> Numbers(std::string_view text, std::size_t least, std::size_t most) const;
    Vec3 Vector(std::string_view text) const;

    /// A node with this text that points at the line, for reading values and naming assets.
    Node NodeOf(std::string text) const;
    void Finish() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    std::string _first;
    std::vector<Word> _words;
    int _indent = 0;
    std::string_view _file;
    int _line;
};

}  // namespace keyhole::engine
