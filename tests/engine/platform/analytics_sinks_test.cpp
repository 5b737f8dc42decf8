/*
 * Writes events through a sink to a file of JSON lines and reads the file back. A test world on a
 * temporary folder supplies the sink, whose reference is good only as long as that world lives.
 */
#include "engine/platform/analytics_sinks.h"

#include "support/test_world.h"
#include "support/text_lines.h"

namespace keyhole::test {
namespace {

class AnalyticsSinksTest : public testing::Test {
protected:
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "analytics/events.jsonl";
    std::optional<TestWorld> test{std::in_place, EngineTypes(), engine::WorldOptions{.dataDirectory = folder.Path()}};
    engine::EventsSink& sink = test->world.Use<engine::EventsSink>();
};

TEST_F(AnalyticsSinksTest, EventsKeepTheOrderAndTypesOfTheirParametersAlsoWhenTheGameCloses) {
    sink.Report("first", {{"z", "a \"text\""}, {"count", 3}, {"b", 0.25}, {"a", true}});
    test->Step();
    sink.Report("last", {});
    // Closing the world must bring out "last", which was neither stepped nor flushed.
    test.reset();
    const std::vector<std::string> expected{
        R"({"name":"first","parameters":{"z":"a \"text\"","count":3,"b":0.25,"a":true}})",
        R"({"name":"last","parameters":{}})"};
    EXPECT_EQ(ReadLines(file), expected);
}

TEST_F(AnalyticsSinksTest, AFullFileIsSetAside) {
    for (int i = 0; i < 4; ++i) {
        // Three events hold 0.9 of the limit and a fourth would make 1.2, so it begins a new file.
        sink.Report("large", {{"text", std::string(engine::AnalyticsSink::kRotationBytes * 3 / 10, 'x')}});
        sink.Flush();
    }
    EXPECT_EQ(ReadLines(file.string() + ".1").size(), 3U);
    EXPECT_EQ(ReadLines(file).size(), 1U);
}

}  // namespace
}  // namespace keyhole::test
