/*
 * Collects analytics events as lines of JSON and appends them to a file at the end of a frame and
 * on destruction. Without a data directory the file name stays empty, and reports are dropped
 * before they reach the buffer.
 */
#include "engine/platform/analytics_sinks.h"

#include <fstream>

#include "engine/platform/log.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

std::string ToText(const AnalyticsValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

AnalyticsSink::AnalyticsSink(const World& world, std::string_view fileName) {
    const std::filesystem::path& folder = world.Options().dataDirectory;
    if (!folder.empty()) _file = folder / "analytics" / fileName;
}

AnalyticsSink::~AnalyticsSink() {
    AnalyticsSink::Flush();
}

void AnalyticsSink::Report(std::string_view name, const AnalyticsParameters& parameters) {
    if (_file.empty()) return;
    Node line;
    line.Set("name", WriteValue(std::string(name)));
    Node& values = line.Set("parameters", {Node::Kind::Map});
    for (const auto& [key, value] : parameters) {
        values.Set(key, std::visit([](const auto& held) { return WriteValue(held); }, value));
    }
    _buffer += ToJson(line) + '\n';
}

void AnalyticsSink::Flush() {
    if (_buffer.empty()) return;
    // Emptied before the write, so that a failing file loses these lines and does not let the
    // buffer grow.
    const std::string lines = std::exchange(_buffer, {});
    PrepareFolder();
    std::error_code error;
    const std::uintmax_t size = file_size(_file, error);
    // A file that does not exist yet sets the error and is not rotated. The rename replaces an
    // earlier .1, so one old file is kept at most.
    if (!error && size + lines.size() > kRotationBytes) std::filesystem::rename(_file, _file.string() + ".1", error);

    std::ofstream file(_file, std::ios::app);
    // Without the flush, a failed write could go unnoticed until the file closes.
    if (!(file << lines << std::flush)) Log::Warning("Analytics events were dropped: can't write {}", _file.string());
}

void AnalyticsSink::Run(Phase phase) {
    if (phase == Phase::FrameEnd) Flush();
}

bool AnalyticsSink::PrepareFolder() const {
    std::error_code error;
    if (!_file.empty()) create_directories(_file.parent_path(), error);
    return !error;
}

void RevenueSink::CheckDependencies(std::function<void(DependencyStatus)> answer) {
    // Posted, so that the answer comes in a Callbacks phase and not from inside this call.
    _later.Post([this, answer = std::move(answer)] {
        answer(PrepareFolder() ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
    });
}

void RevenueSink::Run(Phase phase) {
    if (phase == Phase::Callbacks) _later.RunDue();
    // The base has to see the phase too, or the buffer would not be written at the frame's end.
    AnalyticsSink::Run(phase);
}

}  // namespace keyhole::engine
