#pragma once

#include "engine/content/fields.h"

namespace keyhole::core {

/// The one save storage: records as compact JSON or its hexadecimal form, and integers as decimal text. A record is a
/// plain struct with Fields; its default key is its class name. Every write is flushed at once.
///
/// Each value of a stored record is read on its own: one that can't be read, or has no meaning for its field, takes
/// its default alone. A record that can't be read at all counts as missing. Either way the damaged text is kept under
/// its key plus ".unreadable", and each fault is logged.
class DataSaver {
public:
    /// While one lives, writes wait for it, and are then flushed as one: a price and what it bought, say.
    struct Together {
        Together() { ++_openGroups; }
        Together(const Together&) = delete;
        ~Together();
    };

    template <class T>
    static void Save(const T& data) {
        Save(KeyOf<T>(), data);
    }
    template <class T>
    static void Save(std::string_view key, const T& data) {
        Write(key, ToText(data));
    }

    template <class T>
    static void SaveEncrypted(const T& data) {
        SaveEncrypted(KeyOf<T>(), data);
    }
    template <class T>
    static void SaveEncrypted(std::string_view key, const T& data) {
        Write(key, Encrypt(ToText(data)));
    }

    static void SaveProperty(std::string_view key, int value);

    /// None when the record is missing; use `value_or` for a default.
    template <class T>
    static std::optional<T> Get(std::string_view key = KeyOf<T>()) {
        return Read<T>(key, false);
    }
    template <class T>
    static std::optional<T> GetEncrypted(std::string_view key = KeyOf<T>()) {
        return Read<T>(key, true);
    }

    static int GetIntProperty(std::string_view key, int defaultValue);
    static int GetIntPropertyEncrypted(std::string_view key, int defaultValue);

    template <class T>
    static void Clear() {
        Write(KeyOf<T>(), "");
    }

    /// Two upper-case digits a byte. It hides a record from a glance, and no more.
    static std::string Encrypt(std::string_view toEncrypt);
    static std::optional<std::string> Decrypt(std::string_view toDecrypt);

private:
    template <class T>
    static constexpr std::string_view KeyOf() {
        return std::same_as<T, int> ? "Int32" : engine::TypeName<T>();
    }

    template <class T>
    static std::string ToText(const T& data) {
        return engine::ToJson(engine::WriteValue(data));
    }

    template <class T>
    static std::optional<T> Read(std::string_view key, bool encrypted) {
        T record{};
        const auto read = [&record](const engine::Node& node, engine::Reader& reader) {
            engine::ReadValue(node, reader, record);
        };
        return Read(key, encrypted, read) ? std::optional<T>(std::move(record)) : std::nullopt;
    }

    using ReadRecord = std::function<void(const engine::Node&, engine::Reader&)>;
    static bool Read(std::string_view key, bool encrypted, const ReadRecord& read);
    static void Write(std::string_view key, std::string text);
    /// Once: a record that is read again before it is saved is not written aside again.
    static void SetAside(std::string_view key, const std::string& text);

    static inline int _openGroups = 0;
};

}  // namespace keyhole::core
