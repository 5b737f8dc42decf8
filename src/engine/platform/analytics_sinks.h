#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/later_calls.h"
#include "engine/scene/system.h"

namespace keyhole::engine {

using AnalyticsValue = std::variant<std::string, int, double, bool>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

std::string ToText(const AnalyticsValue& value);

/// Takes named events. The local side appends each as a line of JSON to a file in the data folder, and sends nothing
/// anywhere; a vendor would be linked by overriding the operations.
class AnalyticsSink : public System {
public:
    /// A file that would outgrow this is renamed to "<name>.1", in place of the one before.
    static constexpr std::uintmax_t kRotationBytes = 1 << 20;

    ~AnalyticsSink() override;

    /// Buffers the event until the end of the frame.
    virtual void Report(std::string_view name, const AnalyticsParameters& parameters);
    virtual void Flush();
    void Run(Phase phase) override;

protected:
    AnalyticsSink(const World& world, std::string_view fileName);
    /// Makes the file's folder, and tells whether it is there. True when nothing is written to disk.
    bool PrepareFolder() const;

private:
    std::filesystem::path _file;
    std::string _buffer;
};

/// Every event of the game but ad revenue: analytics/events.jsonl.
class EventsSink : public AnalyticsSink {
public:
    explicit EventsSink(World& world) : AnalyticsSink(world, "events.jsonl") {}
};

enum class DependencyStatus { Available, UnavailableOther };

/// Ad revenue: analytics/revenue.jsonl.
class RevenueSink : public AnalyticsSink {
public:
    static constexpr const char* kLoginEvent = "login";

    explicit RevenueSink(World& world) : AnalyticsSink(world, "revenue.jsonl") {}

    /// Answers on a later frame whether the sink can work.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> answer);
    void Run(Phase phase) override;

private:
    LaterCalls _later;
};

}  // namespace keyhole::engine
