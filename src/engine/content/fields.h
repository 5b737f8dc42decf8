#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <optional>
#include <span>
#include <utility>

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

    /// A record may hold fields that this version does not know, and numbers for its enums.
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

/// A record's number is kept as it is, named or not: its owner decides what that means.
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

/// A map in the file: its keys (texts or enum names) and values, in order.
template <class Key, class T>
void ReadValue(const Node& node, Reader& reader, std::vector<std::pair<Key, T>>& entries) {
    entries.clear();
    entries.resize(node.AsMap().size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Node& item = node.items[i];
        ReadValue(Node{Node::Kind::Scalar, {}, item.key, true, {}, item.file, item.line}, reader, entries[i].first);
        ReadValue(item, reader, entries[i].second);
    }
}

template <class T>
void ReadValue(const Node& node, Reader& reader, std::vector<T>& values) {
    // Sized once: references among the items are filled in later, by address.
    values.clear();
    values.resize(node.AsList().size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        if constexpr (std::same_as<T, bool>) {
            values[i] = node.items[i].AsBool();
        } else {
            ReadValue(node.items[i], reader, values[i]);
        }
    }
}

template <class T, std::size_t N>
void ReadValue(const Node& node, Reader& reader, std::array<T, N>& values) {
    if (node.AsList().size() != N) node.Fail("expected a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) ReadValue(node.items[i], reader, values[i]);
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
        if (_reader) {
            if (const Node* node = Take(name)) ReadValue(*node, *_reader, value);
        } else if constexpr (requires { WriteValue(value); }) {
            _written.Set(name, WriteValue(value));
        }
    }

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
