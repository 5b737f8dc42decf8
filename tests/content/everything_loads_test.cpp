/*
 * Loads the shipped scenes, templates and assets, so that a broken one shows up here and not in
 * play. The fixture runs the real game and, when a test ends, demands an empty warning log, so
 * content that loads with a mere warning fails too. ForEach walks a folder and names each item,
 * and LoadAll turns those names into typed assets. The scene test also builds the templates that
 * the loaded scenes refer to, which Descriptions collects.
 */
#include <fstream>

#include "app/types.h"
#include "drive/driver.h"
#include "engine/animation/animator_graph.h"
#include "engine/modelling/model.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "engine/scene/assembler.h"
#include "engine/scene/descriptions.h"
#include "engine/widgets/widgets.h"
#include "support/test_world.h"

namespace keyhole::test {
namespace {

using engine::Node;

/// The running game, which binds the services that scenes and templates ask for.
class ShippedContent : public testing::Test {
protected:
    ShippedContent() { driver.Wait(0.1f); }
    // Runs before the members are destroyed, so it covers start-up and the test itself but not the
    // driver's shutdown.
    ~ShippedContent() override { EXPECT_EQ(log.Warnings(), std::vector<std::string>()); }

    /// Hands over each file of the folder, or each item of a file that holds several. What takes parameters is left to
    /// those who give them.
    void ForEach(std::string_view folder, const std::function<void(const std::string& name, const Node&)>& load) {
        for (const std::string& path : content.ListFiles(folder)) {
            const std::string name = path.substr(0, path.rfind('.'));
            const Node& file = content.Document(name);
            // A file in models is split even when one of its keys would pass for a component.
            // Items of a split file are named file#key, as in pictures/levels/archive#1; a file
            // that is one thing goes by its bare name.
            const bool holdsSeveral = folder == "models" || !IsOneThing(file);
            for (const Node& item : holdsSeveral ? std::span(file.items) : std::span(&file, 1)) {
                if (!item.Find("params"))
                    engine::Guarded(path, [&] { load(holdsSeveral ? name + '#' + item.key : name, item); });
            }
        }
    }

    template <class T>
    void LoadAll(std::string_view folder) {
        ForEach(folder, [this](const std::string& name, const Node&) { content.Load<T>(name); });
    }

    // One telling key at the top is enough: params, states, name or a registered type. Otherwise
    // the keys count as names of separate items, so an item named like a registered type would
    // turn its whole file into one thing.
    bool IsOneThing(const Node& file) const {
        return std::ranges::any_of(file.items, [this](const Node& item) {
            return item.key == "params" || item.key == "states" || item.key == "name" || content.Types().Make(item.key);
        });
    }

    // Declared before the driver, so it is listening when the game starts and is destroyed after
    // it.
    LogCapture log;
    drive::Driver driver{{.dev = true}};
    engine::Content& content = driver.GetWorld().GetContent();
    engine::Descriptions& descriptions = driver.GetWorld().Use<engine::Descriptions>();
};

TEST_F(ShippedContent, EverySceneLoadsAndSoDoesEveryTemplateThatItHoldsForLater) {
    engine::Scenes& scenes = driver.GetWorld().GetScenes();
    std::vector<std::string> files = content.ListFiles("levels");
    files.emplace_back("scenes/Shop.yaml");
    for (const std::filesystem::path file : files) {
        // Scenes go by bare name: the stem of scenes/Shop.yaml is Shop.
        scenes.Load(file.stem());
        scenes.Unload(file.stem());
        driver.Step();
    }
    // The list grows as the templates name further ones.
    for (std::size_t i = 0; i < descriptions.Uses().size(); ++i) {
        // Uses() is indexed afresh on each round, since Prototype may append to the list and so
        // invalidate an iterator into it.
        engine::Guarded("A template", [&] { descriptions.Prototype(*descriptions.Uses()[i]); });
    }
    // Without a lower bound, the loop above would pass with nothing to build.
    EXPECT_GT(descriptions.Uses().size(), 100u);
}

TEST_F(ShippedContent, EveryTemplateAndAssetReadsWhetherOrNotTheGameUsesIt) {
    LoadAll<engine::AnimatorGraph>("animations");
    LoadAll<engine::Material>("materials");
    LoadAll<engine::Model>("models");
    ForEach("pictures", [this](const std::string&, const Node& item) {
        const engine::Picture& picture = content.Load<engine::Picture>(item);
        // A picture shows either an object, which is built here, or a scene, which need only exist
        // because the scene test loads it.
        if (picture.object) descriptions.Prototype(*picture.object);
        EXPECT_TRUE(picture.object || driver.GetWorld().GetScenes().Exists(picture.scene)) << item.Where();
    });
    ForEach("templates", [this](const std::string&, const Node& item) {
        // Each template gets a scene of its own that ends with the call, so what one template
        // builds isn't there for the next.
        const engine::Scene nowhere("", true);
        engine::Assembler(content).Build(item, nowhere.Root());
    });
}

TEST_F(ShippedContent, TheFontsHaveEveryCharacterOfTheContentAndTheCode) {
    const auto root = canonical(engine::FindContentDirectory()).parent_path();
    Label& label = engine::Object::Create("Proof").AddComponent<Label>();
    for (const char* folder : {"content", "src"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path());
            for (char byte = 0; file.get(byte);) {
                // In UTF-8 each byte of a character beyond ASCII is 0x80 or higher, so such
                // characters pass through whole and in order while plain ASCII is dropped. The
                // cast matters where char is signed: those bytes would be negative and never
                // exceed '~'.
                if (static_cast<unsigned char>(byte) > '~') label.text += byte;
            }
        }
    }
    // Proves that the files were read and the bytes kept their order; an empty label would
    // otherwise pass. This literal can't satisfy the check itself, as the tests folder isn't
    // scanned.
    EXPECT_NE(label.text.find("关卡"), std::string::npos);
    // Called for its side effect: measuring has to look up the glyphs, and a missing one should
    // show as a warning.
    label.TextSize();
    EXPECT_EQ(log.Warnings().size(), 0u);
}

}  // namespace
}  // namespace keyhole::test
