/*
 * Converts between nodes and field values, for content written by hand and for saved records.
 * FieldVisitor runs a type's field list over a map: with a reader it fills the fields, without one
 * it collects them into a new node. The ReadValue overloads do the conversion for each type and
 * are stricter about quoting in records, while content gets the checks for unknown keys and the
 * palette lookup. Faults are raised through the node concerned, so that the error can point at its
 * place.
 */
#include "engine/content/fields.h"

#include <limits>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/content/text.h"

namespace keyhole::engine {

namespace {

/// In a record, "12" is not a number and 12 is not a text.
const Node& Typed(const Node& node, const Reader& reader, bool quoted) {
    if (reader.IsRecord() && node.quoted != quoted) node.Fail(fmt::format("\"{}\" has the wrong type", node.key));
    return node;
}

/// A record may write a whole number as a fraction, 7.0 for 7; it still has to fit.
template <class Integer>
Integer ReadWhole(const Node& node, const Reader& reader) {
    const Node& typed = Typed(node, reader, false);
    // Only text that does not parse as this integer type comes here. A value with a true fraction,
    // such as 7.5, falls through to the plain read below.
    if (reader.IsRecord() && typed.IsScalar() && !ParseNumber<Integer>(typed.text)) {
        const std::optional<double> number = ParseNumber<double>(typed.text);
        // The lowest integer is an exact power of two, so its negative is exact as a double, while
        // the highest long is not. Hence the upper test is `<`: for an int, 2147483647.0 passes
        // and 2147483648.0 is out of range.
        constexpr double kBeyond = -static_cast<double>(std::numeric_limits<Integer>::min());
        if (number && *number == std::trunc(*number)) {
            if (*number >= -kBeyond && *number < kBeyond) return static_cast<Integer>(*number);
            node.Fail(fmt::format("{} is out of range", typed.text));
        }
    }
    if constexpr (std::same_as<Integer, int>) {
        return typed.AsInt();
    } else {
        return static_cast<Integer>(typed.AsInteger());
    }
}

template <class Vector>
void ReadVector(const Node& node, Reader& reader, Vector& value) {
    // The length is checked before any axis is written, and also keeps the index below within the
    // list.
    if (!node.IsScalar() && std::ssize(node.AsList()) != Vector::length()) {
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    }
    for (int axis = 0; axis < Vector::length(); ++axis) {
        ReadValue(node.IsScalar() ? node : node.items[axis], reader, value[axis]);
    }
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    // Digits alone do not make a colour: the length must be 6 or 8 as well, so "FFF" is refused
    // here.
    const auto bits = ParseNumber<std::uint32_t>(text, 16);
    if (!bits) return std::nullopt;
    if (text.size() == 6) return Color::FromHex(*bits);
    // The last two digits are the alpha: FF800080 becomes the colour FF8000 with alpha 128/255,
    // about 0.5.
    if (text.size() == 8) return Color::FromHex(*bits >> 8).WithAlpha(static_cast<float>(*bits & 255) / 255);
    return std::nullopt;
}

/// The shortest text that reads back the same, and always as a fraction.
template <class Number>
Node WriteFraction(Number value) {
    // Infinity and NaN become 0.0. A whole number gains ".0", so 7 is written as 7.0; text with an
    // exponent is left alone.
    std::string text = fmt::format("{}", std::isfinite(value) ? value : 0);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return Node::Scalar(text);
}

}  // namespace

void ReadValue(const Node& node, Reader& reader, bool& value) {
    value = Typed(node, reader, false).AsBool();
}
void ReadValue(const Node& node, Reader& reader, int& value) {
    value = ReadWhole<int>(node, reader);
}
void ReadValue(const Node& node, Reader& reader, long& value) {
    value = ReadWhole<long>(node, reader);
}
void ReadValue(const Node& node, Reader& reader, float& value) {
    value = Typed(node, reader, false).AsFloat();
}
void ReadValue(const Node& node, Reader& reader, double& value) {
    value = Typed(node, reader, false).AsDouble();
}

void ReadValue(const Node& node, Reader& reader, std::string& value) {
    // A record may hold null for an empty text; any other text in it must be quoted.
    value = reader.IsRecord() && node.IsNull() ? "" : Typed(node, reader, true).AsText();
}

void ReadValue(const Node& node, Reader& reader, Vec2& value) {
    ReadVector(node, reader, value);
}
void ReadValue(const Node& node, Reader& reader, Vec3& value) {
    ReadVector(node, reader, value);
}
void ReadValue(const Node& node, Reader& reader, Vec4& value) {
    ReadVector(node, reader, value);
}
void ReadValue(const Node& node, Reader& reader, Vec2i& value) {
    ReadVector(node, reader, value);
}

void ReadValue(const Node& node, Reader& reader, Quat& value) {
    Vec3 degrees;
    ReadVector(node, reader, degrees);
    // One number has filled all three axes, and multiplying by the up vector leaves only the turn
    // about that axis.
    value = Euler(node.IsScalar() ? degrees * kUp : degrees);
}

void ReadValue(const Node& node, Reader& reader, Color& value) {
    if (node.IsList()) {
        if (node.items.size() != 3 && node.items.size() != 4) node.Fail("a colour has three or four channels");
        // Three channels mean an opaque colour.
        const float alpha = node.items.size() == 4 ? node.items[3].AsFloat() : 1;
        value = {node.items[0].AsFloat(), node.items[1].AsFloat(), node.items[2].AsFloat(), alpha};
        return;
    }
    if (node.IsNull()) node.Fail("expected a colour; a # starts a comment, so leave it out or quote it");
    auto color = ParseHexColor(node.AsText());
    // Hexadecimal is tried first, so a palette name made of six hex letters, such as "facade",
    // would be read as a number. Records have no content and so no names. The palette's entry must
    // itself be hexadecimal, as names are not followed further.
    if (!color && reader.content) {
        if (const Node* named = reader.content->Document("settings/palette", &node).Find(node.text)) {
            color = ParseHexColor(named->AsText());
        }
    }
    if (!color) node.Fail(fmt::format("\"{}\" is not a colour", node.text));
    value = *color;
}

void ReadValue(const Node& node, Reader& reader, Curve& value) {
    // A single word is the name of an Ease; anything else has to be a list of keys.
    if (node.IsScalar()) {
        Ease ease{};
        ReadValue(node, reader, ease);
        value = ease;
        return;
    }
    std::vector<Vec2> keys;
    ReadValue(node, reader, keys);
    // Equal times count as not rising, so [[0, 0], [0, 1]] is refused, while a single key passes.
    const auto notRising = [](Vec2 first, Vec2 second) { return first.x >= second.x; };
    if (keys.empty() || std::ranges::adjacent_find(keys, notRising) != keys.end()) {
        node.Fail("a curve needs keys in rising time");
    }
    value = Curve(std::move(keys));
}

void ReadValue(const Node& node, Reader& /*reader*/, const Node*& value) {
    value = &node;
}

Node WriteValue(bool value) {
    return Node::Scalar(value ? "true" : "false");
}
Node WriteValue(int value) {
    return Node::Scalar(std::to_string(value));
}
Node WriteValue(long value) {
    return Node::Scalar(std::to_string(value));
}
Node WriteValue(float value) {
    return WriteFraction(value);
}
Node WriteValue(double value) {
    return WriteFraction(value);
}
Node WriteValue(const std::string& value) {
    return Node::Scalar(value, true);
}

// Content gives the name and a record the number. The position in `names` serves as the value,
// which holds because the enum counts up from 0 without gaps; reordering an enum changes what
// saved records mean.
int ReadEnum(const Node& node, const Reader& reader, std::string_view type, std::span<const std::string_view> names) {
    if (reader.IsRecord()) {
        const int number = ReadWhole<int>(node, reader);
        if (number < 0 || number >= std::ssize(names)) node.Fail(fmt::format("{} has no value {}", type, number));
        return number;
    }
    const auto found = std::ranges::find(names, node.AsText());
    if (found == names.end())
        node.Fail(fmt::format("{} has no \"{}\"; it has {}", type, node.text, fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

void FieldVisitor::Read(const Node& node, Reader& reader, std::string_view type, const List& list) {
    // In content, a component with nothing to set may be written without its braces.
    const bool empty = node.IsNull() && !reader.IsRecord();
    FieldVisitor visitor;
    visitor._reader = &reader;
    visitor._source = &node;
    visitor._type = type;
    // One flag per item of the map, set by Take. An empty component gets no flags, so its fields
    // all keep their values.
    visitor._taken.resize(empty ? 0 : node.AsMap().size());
    list(visitor);
    // Unknown keys in a record are ignored.
    if (reader.IsRecord()) return;
    // Runs after the list, since only then is it known which keys no field has asked for.
    for (std::size_t i = 0; i < visitor._taken.size(); ++i) {
        if (!visitor._taken[i]) node.items[i].Fail(fmt::format("{} has no field \"{}\"", type, node.items[i].key));
    }
}

// A visitor without a reader writes, so the list that loads a type also saves it.
Node FieldVisitor::Write(const List& list) {
    FieldVisitor visitor;
    list(visitor);
    // The move avoids a copy, as a member of a local object is not moved by itself.
    return std::move(visitor._written);
}

void FieldVisitor::Check(bool condition, std::string_view message) const {
    // Does nothing while writing, so a field list can call it either way.
    if (_reader && !condition) _source->Fail(fmt::format("{} {}", _type, message));
}

void FieldVisitor::Check(bool condition, std::string_view name, std::size_t item, std::string_view message) const {
    if (!_reader || condition) return;
    const Node* field = _source->Find(name);
    // Picks the most exact place there is: the item, else the field if it is no list or the item
    // is past its end, else the whole map if the field was left out.
    const Node* at = field && field->IsList() && item < field->items.size() ? &field->items[item] : field;
    (at ? at : _source)->Fail(fmt::format("{} {}", _type, message));
}

const Node* FieldVisitor::Take(std::string_view name) {
    const Node* node = _source->Find(name);
    // Find returns a pointer into the map's items, so the difference from the first is the index:
    // the third item sets flag 2.
    if (node) _taken[node - _source->items.data()] = true;
    return node;
}

}  // namespace keyhole::engine
