/*
 * Gives tests a component that records its life-cycle hooks, and a fixture to run it in. Each hook
 * goes through Hear, which adds a word such as "A.start" to one list shared by all probes and then
 * runs the action a test stored for that hook. Tests read the list with TakeHeard, which leaves it
 * empty.
 */
#pragma once

#include "support/test_world.h"

namespace keyhole::test {

/// Writes down every hook that reaches it, and does what a test tells it to inside one.
class Probe : public engine::Component {
public:
    static inline std::vector<std::string> heard;
    static std::string TakeHeard() { return fmt::format("{}", fmt::join(std::exchange(heard, {}), " ")); }

    void Fields(engine::FieldVisitor& field) override {
        field("number", number);
        field("text", text);
        field("other", other);
        field("spawn", spawn);
    }

    int number = 0;
    std::string text;
    Ref<Probe> other;
    Template<Probe> spawn;
    std::map<std::string, std::function<void()>> during;

private:
    void Hear(const std::string& hook) {
        // Written down before the action runs, so hooks that the action sets off come later in the
        // list, and a throwing action leaves its own word.
        heard.push_back(GetName() + '.' + hook);
        // Looking first keeps during[hook] from inserting an empty function, which would throw
        // when called.
        if (during.contains(hook)) during[hook]();
    }

    void OnCreated() override { Hear("created"); }
    void OnEnabled() override { Hear("enabled"); }
    void OnStart() override { Hear("start"); }
    void OnFrame() override { Hear("frame"); }
    void OnLateFrame() override { Hear("late"); }
    void OnDisabled() override { Hear("disabled"); }
    void OnDestroyed() override { Hear("destroyed"); }
};

class ProbeTest : public testing::Test, protected TestWorld {
protected:
    ProbeTest() {
        types.Add<Probe>();
        // The list is static and would otherwise still hold what an earlier test left, including
        // hooks run while its world was torn down.
        Probe::heard.clear();
    }

    void Put(std::string_view path, std::string text) { world.GetContent().Put(path, std::move(text)); }
};

}  // namespace keyhole::test
