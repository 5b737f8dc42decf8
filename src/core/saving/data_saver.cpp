#include "core/saving/data_saver.h"

#include "engine/content/text.h"
#include "engine/engine.h"
#include "engine/platform/preferences.h"

namespace keyhole::core {

namespace {

engine::Preferences& Store() {
    return engine::GetWorld().Use<engine::Preferences>();
}

}  // namespace

DataSaver::Together::~Together() {
    if (--_openGroups == 0) Store().Flush();
}

void DataSaver::SaveProperty(std::string_view key, int value) {
    Write(key, std::to_string(value));
}

int DataSaver::GetIntProperty(std::string_view key, int defaultValue) {
    const std::string stored = Store().Get(key);
    const std::optional<int> number = engine::ParseNumber<int>(stored);
    if (!number && !stored.empty()) Log::Warning("The saved number \"{}\" can't be read and counts as missing", key);
    return number.value_or(defaultValue);
}

int DataSaver::GetIntPropertyEncrypted(std::string_view key, int defaultValue) {
    return engine::ParseNumber<int>(Decrypt(Store().Get(key)).value_or("")).value_or(defaultValue);
}

std::string DataSaver::Encrypt(std::string_view toEncrypt) {
    std::string digits;
    for (const char byte : toEncrypt) digits += fmt::format("{:02X}", static_cast<unsigned char>(byte));
    return digits;
}

std::optional<std::string> DataSaver::Decrypt(std::string_view toDecrypt) {
    if (toDecrypt.empty() || toDecrypt.size() % 2 != 0) return std::nullopt;
    std::string text;
    for (std::size_t i = 0; i < toDecrypt.size(); i += 2) {
        const auto byte = engine::ParseNumber<unsigned char>(toDecrypt.substr(i, 2), 16);
        if (!byte) return std::nullopt;
        text += static_cast<char>(*byte);
    }
    return text;
}

bool DataSaver::Read(std::string_view key, bool encrypted, const std::function<void(const engine::Node&)>& read) {
    const std::string stored = Store().Get(key);
    if (stored.empty()) return false;
    try {
        const std::optional<std::string> json = encrypted ? Decrypt(stored) : stored;
        if (!json) throw engine::ContentError("not hexadecimal");
        read(engine::ParseJson(*json));
        return true;
    } catch (const engine::ContentError& error) {
        Log::Warning("The saved record \"{}\" can't be read and counts as missing: {}", key, error.what());
        Write(std::string(key) + ".unreadable", stored);
        return false;
    }
}

void DataSaver::Write(std::string_view key, std::string text) {
    Store().Set(key, std::move(text));
    if (_openGroups == 0) Store().Flush();
}

}  // namespace keyhole::core
