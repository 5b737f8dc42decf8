/*
 * Sets up a world for a test, feeds it scenes and moves its time on. Scenes are written as YAML
 * text, stored as content under a fresh name and loaded from there like others. Time passes in
 * frames of one fixed length, so a test runs the same at any speed of the machine. The log is
 * captured throughout, and errors left in it become test failures.
 */
#include "support/test_world.h"

#include <cstdlib>

namespace keyhole::test {

LogCapture::LogCapture() {
    // The sink holds this object's address, so the destructor has to put the previous one back.
    _previous = Log::Redirect([this](engine::LogLevel level, std::string_view line) {
        _lines.emplace_back(line);
        if (level == engine::LogLevel::Warning) _warnings.emplace_back(line);
        if (level == engine::LogLevel::Error) _errors.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    constexpr std::size_t kMostShown = 12;
    Log::Redirect(_previous);
    for (std::size_t i = 0; i < std::min(_errors.size(), kMostShown); ++i) ADD_FAILURE() << "Logged: " << _errors[i];
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(_lines,
                               [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "keyhole-XXXXXX";
    // mkdtemp() writes the name that it chose over the X's, so the pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("can't make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code it doesn't throw, which would end the program in a destructor.
    remove_all(_path, ignored);
}

const engine::TypeRegistry& EngineTypes() {
    static const engine::TypeRegistry all = [] {
        engine::TypeRegistry types;
        engine::AddEngineTypes(types);
        return types;
    }();
    return all;
}

// The log is declared before the world, so it also hears what the world reports while it is built
// and destroyed. The registry is a copy, so types that a test adds stay out of the shared one.
TestWorld::TestWorld(const engine::TypeRegistry& baseTypes, engine::WorldOptions options)
    : types(baseTypes), world(types, std::move(options)) {}

engine::Scene& TestWorld::Load(std::string_view objects) {
    const std::string name = "test-" + std::to_string(++_sceneCount);
    // A list such as "[{name: A}]" goes behind the key on its line, while a block list has to
    // begin on the next.
    const bool isOneLine = objects.starts_with('[');
    world.GetContent().Put("scenes/" + name + ".yaml", (isOneLine ? "objects: " : "objects:\n") + std::string(objects));
    return world.GetScenes().LoadNow(name);
}

void TestWorld::StartServices() {
    // Every service gets its dependencies before the first one starts.
    world.Services().InjectAll();
    world.Services().InitializeAll();
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
}

void TestWorld::Run(float seconds) {
    // Rounded, since a quotient just below a whole number would otherwise lose a frame.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

engine::Object& TestWorld::FindObject(std::string_view path) {
    // The permanent scene is searched last, so an object of a loaded scene wins over one of the
    // same path there.
    auto scenes = world.GetScenes().All();
    scenes.push_back(&world.GetScenes().Permanent());
    for (const engine::Scene* scene : scenes) {
        if (engine::Object* found = scene->Root().Find(path)) return *found;
    }
    throw std::runtime_error("there is no object " + std::string(path));
}

}  // namespace keyhole::test
