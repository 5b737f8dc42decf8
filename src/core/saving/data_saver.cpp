/*
 * Moves records and integers between typed values and the text kept in the preferences store.
 * Writes end in Write, which flushes at once unless a Together group is open; the last group to
 * close flushes instead. Record reads and plain integer reads take empty text as missing, and copy
 * damaged text to a second key before a later save can replace it.
 */
#include "core/saving/data_saver.h"

#include "engine/content/text.h"
#include "engine/engine.h"
#include "engine/platform/preferences.h"

namespace keyhole::core {

namespace {

engine::Preferences& Store() {
    return engine::GetWorld().Use<engine::Preferences>();
}

/// Read as a record's number is, so that 7.0 is 7 here too.
std::optional<int> WholeNumber(const std::string& text) {
    try {
        int number = 0;
        engine::Reader reader;
        engine::ReadValue(engine::Node::Scalar(text), reader, number);
        return number;
    } catch (const engine::ContentError&) {
        return std::nullopt;
    }
}

}  // namespace

DataSaver::Together::~Together() {
    // Groups nest: of two open ones, the first to close takes the count from 2 to 1 and flushes
    // nothing, and the second reaches 0 and flushes for both.
    if (--_openGroups == 0) Store().Flush();
}

void DataSaver::SaveProperty(std::string_view key, int value) {
    Write(key, std::to_string(value));
}

int DataSaver::GetIntProperty(std::string_view key, int defaultValue) {
    const std::string stored = Store().Get(key);
    if (stored.empty()) return defaultValue;
    const std::optional<int> number = WholeNumber(stored);
    if (!number) {
        Log::Warning("The saved number \"{}\" can't be read and counts as missing", key);
        SetAside(key, stored);
    }
    return number.value_or(defaultValue);
}

int DataSaver::GetIntPropertyEncrypted(std::string_view key, int defaultValue) {
    return WholeNumber(Decrypt(Store().Get(key)).value_or("")).value_or(defaultValue);
}

std::string DataSaver::Encrypt(std::string_view toEncrypt) {
    std::string digits;
    // The cast matters where char is signed: the byte 0xE9 would otherwise be formatted as -23 and
    // not as "E9".
    for (const char byte : toEncrypt) digits += fmt::format("{:02X}", static_cast<unsigned char>(byte));
    return digits;
}

std::optional<std::string> DataSaver::Decrypt(std::string_view toDecrypt) {
    // Each byte takes two digits, so "4B" gives "K", while "4B6" is refused for its odd length.
    if (toDecrypt.empty() || toDecrypt.size() % 2 != 0) return std::nullopt;
    std::string text;
    for (std::size_t i = 0; i < toDecrypt.size(); i += 2) {
        const auto byte = engine::ParseNumber<unsigned char>(toDecrypt.substr(i, 2), 16);
        if (!byte) return std::nullopt;
        text += static_cast<char>(*byte);
    }
    return text;
}

bool DataSaver::Read(std::string_view key, bool encrypted, const ReadRecord& read) {
    const std::string stored = Store().Get(key);
    if (stored.empty()) return false;
    engine::Reader reader;
    try {
        const std::optional<std::string> json = encrypted ? Decrypt(stored) : stored;
        // Thrown so that a failed decoding takes the same path as broken JSON: logged, set aside
        // and counted as missing.
        if (!json) throw engine::ContentError("not hexadecimal");
        read(engine::ParseJson(*json), reader);
    } catch (const engine::ContentError& error) {
        Log::Warning("The saved record \"{}\" can't be read and counts as missing: {}", key, error.what());
        SetAside(key, stored);
        return false;
    }
    for (const std::string& damage : reader.damaged) {
        Log::Warning("The saved record \"{}\" has a value that can't be read, which takes its default: {}", key,
                     damage);
    }
    // The record still counts as read, but its whole text is copied, because the next save would
    // store the defaults over the damaged values.
    if (!reader.damaged.empty()) SetAside(key, stored);
    return true;
}

void DataSaver::SetAside(std::string_view key, const std::string& text) {
    const std::string aside = std::string(key) + ".unreadable";
    // There is one copy for each key: different damaged text replaces the one kept before.
    if (Store().Get(aside) != text) Write(aside, text);
}

void DataSaver::Write(std::string_view key, std::string text) {
    Store().Set(key, std::move(text));
    if (_openGroups == 0) Store().Flush();
}

}  // namespace keyhole::core
