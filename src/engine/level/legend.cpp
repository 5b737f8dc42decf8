/*
 * Turns the text of a legend, one entry line at a time, into what a plan's characters stand for.
 * Each line names its character first, and the helpers then take from the same line the facing,
 * the floor patch and at most one item, all into that character's entry. Lines of one text add up,
 * while a later text starts the characters it mentions afresh.
 */
#include "engine/level/legend.h"

#include <set>

#include "engine/content/text.h"
#include "engine/modelling/word_line.h"

namespace keyhole::engine {

namespace {

// Without the word the entry keeps the facing that an earlier line gave it.
void ReadFacing(WordLine& line, LegendEntry& entry) {
    const auto text = line.TakeText("face");
    if (!text) return;
    const auto quarter = std::string_view("NESW").find(*text);
    if (*text == "open" || *text == "any") {
        entry.facing = *text == "open" ? LegendEntry::Facing::Open : LegendEntry::Facing::Any;
    } else {
        entry.facing = LegendEntry::Facing::Fixed;
        // A letter counts in quarter turns, so S at index 2 gives 180; other text has to be one
        // number, which is taken as it stands.
        entry.yaw = quarter == std::string_view::npos ? line.Numbers(*text, 1, 1)[0] : 90.0f * quarter;
    }
}

// Edge, rise and zone are read only beside a floor, and a second floor for the same character
// replaces the whole patch.
void ReadPatch(WordLine& line, Reader& reader, LegendEntry& entry) {
    auto covering = line.TakeText("floor");
    if (!covering) return;
    // A covering is split at spaces, which would end the word in a legend, so commas stand in for
    // them here.
    std::ranges::replace(*covering, ',', ' ');
    FloorPatch& patch = entry.patch.emplace();
    patch.covering.Read(line.NodeOf(*covering), reader);
    if (const auto edge = line.TakeText("edge")) ReadValue(line.NodeOf(*edge), reader, patch.edge);
    patch.rise = line.TakeNumber("rise", 0);
    if (const auto zone = line.TakeText("zone")) patch.zone = &reader.content->Keep(line.NodeOf(*zone));
}

void ReadItem(WordLine& line, Reader& reader, LegendEntry& entry) {
    LegendItem item;
    item.hangs = line.TakeFlag("hang");
    item.offset = line.TakeVector("@").value_or(Vec3(0));
    item.turn = line.TakeNumber("ry", 0);
    // A template wins over models, and a name or parent is read only with a template.
    if (const auto names = line.TakeText("template")) {
        for (const auto name : SplitText(*names, '|'))
            item.templates.push_back(&reader.content->Keep(line.NodeOf(std::string(name))));
        item.name = line.TakeText("name").value_or("");
        if (const auto parent = line.TakeText("parent")) item.parent = &reader.content->Keep(line.NodeOf(*parent));
    } else if (auto models = line.TakeText("")) {
        std::ranges::replace(*models, '|', ' ');
        ModelList list;
        list.Read(line.NodeOf(*models), reader);
        item.models = list.models;
    } else {
        // A line may set just a size, a doorway or the like; it then adds no empty item.
        return;
    }
    entry.items.push_back(std::move(item));
}

}  // namespace

void Legend::Add(const Node& text, Content& content) {
    Reader reader{&content};
    std::set<char> mentioned;
    for (WordLine& line : WordLine::Split(text)) {
        if (line.First().size() != 1) line.Fail("a line of a legend starts with one character");
        LegendEntry& entry = _entries[line.First()[0]];
        // Only the first mention within this text clears the entry. Two lines for T in one text
        // therefore give T two items, while a T in the next text drops both.
        if (mentioned.insert(line.First()[0]).second) entry = {};

        if (const auto size = line.TakeText("size")) {
            const std::vector<float> cells = line.Numbers(*size, 1, 2);
            // One number serves for both directions, so 2 gives 2 by 2 cells, and neither falls
            // below 1.
            entry.size = glm::max(Vec2i(cells.front(), cells.back()), 1);
        }
        if (const float height = line.TakeNumber("doorway", 0); height > 0) entry.doorway = height;
        entry.isLow |= line.TakeFlag("low");
        ReadFacing(line, entry);
        ReadPatch(line, reader, entry);
        ReadItem(line, reader, entry);
        line.Finish();
    }
}

const LegendEntry* Legend::Find(char character) const {
    const auto found = _entries.find(character);
    return found == _entries.end() ? nullptr : &found->second;
}

}  // namespace keyhole::engine
