#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "engine/content/enum_names.h"
#include "engine/content/node.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"

namespace keyhole::engine {

class Assembler;
class Content;
class FieldVisitor;
class Object;

/// What is being read. A saved record has no content; an asset has no object.
struct Reader {
    Content* content = nullptr;
    Assembler* assembler = nullptr;
    Object* object = nullptr;

    /// In a record, where the value being read lies, as in `items[2].count`.
    std::string path;
    /// In a record, each value that could not be read and kept its default: where it lies, and why.
    std::vector<std::string> damaged;

    /// A record may hold fields that this version does not know, numbers for its enums, and `7.0` for 7.
    bool IsRecord() const { return content == nullptr; }
};

// A field's type needs a ReadValue overload (and WriteValue, if it is saved), found by its namespace. A class gets them
// by having `void Fields(FieldVisitor&)`, or, for a terse form of its own, `void Read(const Node&, Reader&)`.

void ReadValue(const Node& node, Reader& reader, bool& value);
void ReadValue(const Node& node, Reader& reader, int& value);
void ReadValue(const Node& node, Reader& reader, long& value);
void ReadValue(const Node& node, Reader& reader, float& value);
void ReadValue(const Node& node, Reader& reader, double& value);
void ReadValue(const Node& node, Reader& reader, std::string& value);
/// `[x, y]`, or one number for every axis.
void ReadValue(const Node& node, Reader& reader, Vec2& value);
void ReadValue(const Node& node, Reader& reader, Vec3& value);
void ReadValue(const Node& node, Reader& reader, Vec4& value);
void ReadValue(const Node& node, Reader& reader, Vec2i& value);
/// Euler angles, or one number for a yaw.
void ReadValue(const Node& node, Reader& reader, Quat& value);
/// `RRGGBB` or `RRGGBBAA` with or without a `#`, a name from settings/palette, or `[r, g, b, a]` from 0 to 1.
void ReadValue(const Node& node, Reader& reader, Color& value);
/// The name of an Ease, or `[[time, value], ...]`.
void ReadValue(const Node& node, Reader& reader, Curve& value);
/// Keeps the node itself, to be read later. It lives as long as the world.
void ReadValue(const Node& node, Reader& reader, const Node*& value);

Node WriteValue(bool value);
Node WriteValue(int value);
Node WriteValue(long value);
Node WriteValue(float value);
Node WriteValue(double value);
Node WriteValue(const std::string& value);

template <class T>
concept HasFields = requires(T& value, FieldVisitor& field) {
    value.Fields(field);
};
template <class T>
concept ReadsItself = requires(T& value, const Node& node, Reader& reader) {
    value.Read(node, reader);
};

template <class T>
requires HasFields<T> || ReadsItself<T>
void ReadValue(const Node& node, Reader& reader, T& value);
template <HasFields T>
Node WriteValue(const T& value);

int ReadEnum(const Node& node, const Reader& reader, std::string_view type, std::span<const std::string_view> names);

/// One part of a record stands on its own: a damaged field or list entry keeps the value it had, its default, and the
/// reader notes where it lies, so that one bad value does not cost the rest. Content has no such mercy: any fault there
/// stops the read, so only a record's reading comes here.
///
/// A number is read aside, to be checked before it is kept. A list or a record is refused, if at all, before anything
/// of it is changed: each of its own parts stands alone in turn.
template <class T, class Read>
void ReadAlone(Reader& reader, std::string_view part, T& value, const Read& read) {
    const std::size_t outer = reader.path.size();
    reader.path += part;
    try {
        if constexpr (std::is_scalar_v<T>) {
            T fresh = value;
            read(fresh);
            value = fresh;
        } else {
            read(value);
        }
    } catch (const ContentError& error) {
        reader.damaged.push_back(reader.path + ": " + error.what());
    }
    reader.path.resize(outer);
}

/// A record holds an enum's number; one without a name is refused.
template <class E>
requires std::is_enum_v<E>
void ReadValue(const Node& node, Reader& reader, E& value) {
    value = static_cast<E>(ReadEnum(node, reader, TypeName<E>(), kEnumNames<E>));
}

template <class E>
requires std::is_enum_v<E> Node WriteValue(E value) {
    return WriteValue(static_cast<int>(value));
}

template <class T>
void ReadValue(const Node& node, Reader& reader, std::optional<T>& value);
template <class T, std::size_t N>
void ReadValue(const Node& node, Reader& reader, std::array<T, N>& values);
template <class T>
void ReadValue(const Node& node, Reader& reader, std::vector<T>& values);
template <class Key, class T>
void ReadValue(const Node& node, Reader& reader, std::vector<std::pair<Key, T>>& entries);

/// A record's list entries stand alone, each under its position.
template <class T>
void ReadEntry(const Node& node, Reader& reader, std::size_t index, T& value) {
    if (!reader.IsRecord()) return ReadValue(node, reader, value);
    ReadAlone(reader, '[' + std::to_string(index) + ']', value, [&](T& entry) { ReadValue(node, reader, entry); });
}

/// A map in the file: its keys (texts or enum names) and values, in order.
template <class Key, class T>
void ReadValue(const Node& node, Reader& reader, std::vector<std::pair<Key, T>>& entries) {
    const std::size_t count = node.AsMap().size();
    entries.clear();
    entries.resize(count);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Node& item = node.items[i];
        ReadValue(Node{Node::Kind::Scalar, {}, item.key, true, {}, item.file, item.line}, reader, entries[i].first);
        ReadEntry(item, reader, i, entries[i].second);
    }
}

template <class T>
void ReadValue(const Node& node, Reader& reader, std::vector<T>& values) {
    // Sized once: references among the items are filled in later, by address.
    const std::size_t count = node.AsList().size();
    values.clear();
    values.resize(count);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if constexpr (std::same_as<T, bool>) {
            bool value = values[i];
            ReadEntry(node.items[i], reader, i, value);
            values[i] = value;
        } else {
            ReadEntry(node.items[i], reader, i, values[i]);
        }
    }
}

template <class T, std::size_t N>
void ReadValue(const Node& node, Reader& reader, std::array<T, N>& values) {
    if (node.AsList().size() != N) node.Fail("expected a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) ReadEntry(node.items[i], reader, i, values[i]);
}

template <class T>
void ReadValue(const Node& node, Reader& reader, std::optional<T>& value) {
    value.reset();
    if (!node.IsNull()) ReadValue(node, reader, value.emplace());
}

template <class T>
Node WriteValue(const std::vector<T>& values) {
    Node list{Node::Kind::List};
    if constexpr (requires(const T& value) { WriteValue(value); }) {
        for (const auto& value : values) list.items.push_back(WriteValue(value));
    }
    return list;
}

/// A type lists its fields to this once; loading content and saving and loading records all use that list.
class FieldVisitor {
public:
    using List = std::function<void(FieldVisitor&)>;

    /// Sets the listed fields from a map; a key that is not listed is an error, except in a record.
    static void Read(const Node& node, Reader& reader, std::string_view type, const List& list);
    static Node Write(const List& list);

    /// A field that the file leaves out keeps its value.
    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit(name, value, [](const Node&, const T&) {});
    }

    /// A number outside `least` to `most` is refused.
    template <class T>
    requires std::is_arithmetic_v<T>
    void operator()(std::string_view name, T& value, T least, T most) {
        Visit(name, value, [&](const Node& node, T read) {
            if (read < least || read > most) node.Fail(fmt::format("{} lies outside {} to {}", read, least, most));
        });
    }

    /// A count is never negative.
    void Count(std::string_view name, int& value) { (*this)(name, value, 0, std::numeric_limits<int>::max()); }

    template <class T>
    void Required(std::string_view name, T& value) {
        Check(!_reader || _source->Find(name), "needs the field \"" + std::string(name) + '"');
        (*this)(name, value);
    }

    /// Rejects what has been read, with its place in the file, unless the condition holds.
    void Check(bool condition, std::string_view message) const;
    /// The same, at one item of a listed field: the place that the reader has to mend.
    void Check(bool condition, std::string_view name, std::size_t item, std::string_view message) const;

private:
    template <class T, class Check>
    void Visit(std::string_view name, T& value, const Check& check) {
        if (_reader) {
            const Node* node = Take(name);
            if (!node) return;
            const auto read = [&](T& into) {
                ReadValue(*node, *_reader, into);
                check(*node, into);
            };
            if (!_reader->IsRecord()) return read(value);
            ReadAlone(*_reader, _reader->path.empty() ? std::string(name) : '.' + std::string(name), value, read);
        } else if constexpr (requires { WriteValue(value); }) {
            _written.Set(name, WriteValue(value));
        }
    }

    const Node* Take(std::string_view name);

    Reader* _reader = nullptr;
    const Node* _source = nullptr;
    std::string_view _type;
    std::vector<bool> _taken;
    Node _written{Node::Kind::Map};
};

/// Reads by the field list; a type's own Read calls this for its long form.
template <HasFields T>
void ReadFields(const Node& node, Reader& reader, T& value) {
    FieldVisitor::Read(node, reader, TypeName<T>(), [&value](FieldVisitor& field) { value.Fields(field); });
}

template <class T>
requires HasFields<T> || ReadsItself<T>
void ReadValue(const Node& node, Reader& reader, T& value) {
    if constexpr (ReadsItself<T>) {
        value.Read(node, reader);
    } else {
        ReadFields(node, reader, value);
    }
}

template <HasFields T>
Node WriteValue(const T& value) {
    return FieldVisitor::Write([&value](FieldVisitor& field) { const_cast<T&>(value).Fields(field); });
}

}  // namespace keyhole::engine
