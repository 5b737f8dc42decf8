/*
 * Draws each requested subject in an offscreen window and pastes the results into one PNG sheet.
 * Run expands the names, then fills one cell for every mix of subject, yaw and moment: PictureOf
 * turns the name into something to draw, DrawOne builds and captures it, and Paste copies it into
 * place. With a time given, Simulate first brings the objects to life and steps the shared world;
 * without one, they are drawn as built. Each cell cleans up its stage, because the next one uses
 * the same world.
 */
#include <CLI/CLI.hpp>
#include <set>
#include <typeindex>

#include "app/types.h"
#include "engine/animation/animator.h"
#include "engine/content/text.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/still_life.h"
#include "engine/types.h"

namespace {

using namespace keyhole;
using namespace keyhole::engine;

constexpr float kFrame = 1.0f / 60;
constexpr std::string_view kUsage = R"(Draws things into a PNG, side by side. A subject is one of:
  archive-1                       a scene or level
  characters/robots#Blue          a template
  models/props/archive#globe      a model, also as a legend names it: props/archive#globe
  materials/finishes#inner-wall   a material, on a ball and a square
  pictures/skins#Blue             a picture, framed as it says
  '{template: characters/robot-hands, with: {skin: Red}}'
A name that ends in # stands for every item of that file. Without --view, all of it is fitted
into the picture, seen from outside, from the side that --yaw gives (25 by default).)";

struct Options {
    std::vector<std::string> subjects;
    std::string output = "view.png";
    std::string content = FindContentDirectory();
    std::string size;
    std::string view = "{}";
    std::string background = "39415F";
    std::vector<float> yaws;
    std::vector<float> seconds;
    std::vector<std::string> triggers;
    // Zero or less lets Run choose the number from the count of cells.
    int columns = 0;
};

/// A legend names a prop's model without the folder, as `props/archive#globe`.
std::string ModelFile(const std::string& name) {
    return name.starts_with("models/") ? name : "models/" + name;
}

// Where a template and a model share a name, the bare name means the template. For
// `props/archive#globe` the file part is `props/archive`; it is a model if models/ has that file
// and templates/ does not.
bool IsModel(const Content& content, const std::string& subject) {
    const std::string file = subject.substr(0, subject.find('#'));
    return subject.starts_with("models/") ||
           (!content.HasFile("templates/" + file + ".yaml") && content.HasFile(ModelFile(file) + ".yaml"));
}

std::vector<std::string> ExpandFiles(Content& content, const std::vector<std::string>& subjects) {
    std::vector<std::string> all;
    for (const std::string& subject : subjects) {
        if (!subject.ends_with('#')) {
            all.push_back(subject);
            continue;
        }
        const std::string file = subject.substr(0, subject.size() - 1);
        // The name is tried as written, then under templates/, and otherwise taken as a model.
        // Only the lookup uses the longer path; the expanded names keep the user's spelling, as
        // `characters/robots#` plus `Blue`.
        const std::string found = content.HasFile(file + ".yaml")                  ? file
                                  : content.HasFile("templates/" + file + ".yaml") ? "templates/" + file
                                                                                   : ModelFile(file);
        for (const Node& item : content.Document(found).AsMap()) {
            // Keys that start with an underscore are not offered as items.
            if (!item.key.starts_with('_')) all.push_back(subject + item.key);
        }
    }
    return all;
}

// A picture holds only a pointer to its node, so the content has to keep the node; a local one
// would be gone on return.
const Node& Parse(Content& content, const std::string& text) {
    return content.Keep(ParseYaml(text, "the command line"));
}

// A picture from a file comes with its own framing. For the rest, either the object or the scene
// is set, and DrawOne tells them apart by the scene name. The prefixes are tested first, so a
// scene is looked up only for a name that is neither model nor material.
Picture PictureOf(World& world, const std::string& subject) {
    Content& content = world.GetContent();
    if (subject.starts_with("pictures/")) return content.Load<Picture>(subject);
    Picture picture;
    if (IsModel(content, subject)) {
        picture.object = &Parse(content, "{ModelRenderer: {model: '" + ModelFile(subject) + "'}}");
    } else if (subject.starts_with("materials/")) {
        picture.object = &Parse(content, "{template: 'tools/swatch', with: {material: '" + subject + "'}}");
    } else if (world.GetScenes().Exists(subject)) {
        picture.scene = subject;
    } else {
        // Text in braces is already YAML; a plain name is quoted so that it parses as one string.
        picture.object = &Parse(content, subject.starts_with('{') ? subject : "'" + subject + "'");
    }
    return picture;
}

/// The game's components need its services, so only the engine's come to life: animators, particles, bodies.
void Simulate(World& world, Object& inert, Object& stage, const Options& options, float seconds) {
    TypeRegistry engineTypes;
    AddEngineTypes(engineTypes);
    std::set<std::type_index> kept{typeid(Transform)};
    for (const std::string& name : engineTypes.Names()) {
        // The registry knows types by name only, so one component of each is made just to read its
        // C++ type. Transform is put into the set by hand, since every object here needs its own
        // to be moved to the stage.
        const auto made = engineTypes.Make(name);
        const auto& component = *made.get();
        kept.insert(typeid(component));
    }
    // The game's components have to go before the objects move to the stage, or they would come
    // along with them.
    for (Component* component : inert.GetComponentsInChildren<Component>(true)) {
        if (!kept.contains(typeid(*component))) component->DestroyComponent();
    }
    world.Step(kFrame);
    for (Transform* top : inert.GetTransform().Children()) top->SetParent(&stage.GetTransform());
    // A step of no length lets the move take effect without using up any animation time before the
    // triggers are set.
    world.Step(0);
    for (Animator* animator : stage.GetComponentsInChildren<Animator>()) {
        for (const std::string& trigger : options.triggers) animator->SetTrigger(trigger);
    }
    // The time is rounded to whole frames: 0.5 s makes 30 steps of 1/60 s, and 0 s makes none.
    for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) world.Step(kFrame);
}

Bitmap DrawOne(World& world, const Picture& picture, const Options& options, Vec2i size, std::optional<float> seconds) {
    Color background;
    Reader reader{&world.GetContent()};
    ReadValue(Node::Scalar(options.background), reader, background);
    const std::unique_ptr<Scene> scene = BuildInert(picture);
    for (const auto& top : scene->Root().Children()) {
        // A single object is switched on so that it shows, while a scene keeps the active states
        // it was built with.
        if (picture.scene.empty()) top->SetActive(true);
    }
    Object& stage = Object::Create("Stage");
    if (seconds) Simulate(world, scene->Root(), stage, options, *seconds);
    // Simulate has moved the objects under the stage, so the drawing must start from there;
    // without a time they are still under the scene's root.
    StillLife still(seconds ? stage : scene->Root(), picture.framing, size, seconds.value_or(0));
    Bitmap bitmap = GetGraphics().Capture(still, background);
    int triangles = 0;
    for (const SurfaceItem& item : still.Collect().surfaces)
        triangles += item.mesh->parts[item.part].data.indices.size() / 3;
    fmt::print("{} parts, {} triangles\n", still.Collect().surfaces.size(), triangles);
    stage.Destroy();
    return bitmap;
}

// Copies row by row at four bytes a pixel, as the sheet is wider than a cell. In a sheet 400 wide,
// row 1 of a cell at corner (200, 0) starts at byte (400 + 200) * 4 = 2400. The cell must fit
// inside the sheet, for nothing is clipped.
void Paste(const Bitmap& cell, Bitmap& sheet, Vec2i corner) {
    for (int y = 0; y < cell.size.y; ++y) {
        std::copy_n(&cell.pixels[y * cell.size.x * 4], cell.size.x * 4,
                    &sheet.pixels[((corner.y + y) * sheet.size.x + corner.x) * 4]);
    }
}

void Run(const Options& options) {
    // Declared before the world, the window exists while the world is built and is destroyed after
    // it.
    const Window window({.title = "keyhole-view", .size = Vec2i(16), .offscreen = true});
    World world(app::GameTypes(), {.contentDirectory = options.content});
    Content& content = world.GetContent();
    Reader reader{&content};

    const std::vector<std::string> subjects = ExpandFiles(content, options.subjects);
    // A missing list counts as one turn or one moment, or the count of cells would be zero.
    const int turns = std::max<int>(options.yaws.size(), 1);
    const int moments = std::max<int>(options.seconds.size(), 1);
    const int count = subjects.size() * turns * moments;
    // The factor makes the sheet wider than tall: 6 cells give ceil(sqrt(10.2)) = 4 columns, and
    // so 2 rows.
    const int columns =
        options.columns > 0 ? options.columns : std::min<int>(count, std::ceil(std::sqrt(count * 1.7f)));
    // Several cells are square and share a width of 1600, up to 560 each: 4 columns give 400, 2
    // columns give 560.
    Vec2i size = count == 1 ? Vec2i(1280, 720) : Vec2i(std::min(1600 / columns, 560));
    // A part that does not match leaves the default standing, so `640` alone changes only the
    // width.
    std::sscanf(options.size.c_str(), "%dx%d", &size.x, &size.y);
    Bitmap sheet{size * Vec2i(columns, (count + columns - 1) / columns)};
    sheet.pixels.resize(static_cast<std::size_t>(sheet.size.x) * sheet.size.y * 4);

    for (int cell = 0; cell < count; ++cell) {
        // Yaws change fastest, then moments, then subjects. With 2 yaws and 3 moments, cell 9 is
        // subject 9 / 6 = 1, yaw 9 % 2 = 1 and moment 9 / 2 % 3 = 1, all from zero.
        const std::string& subject = subjects[cell / (turns * moments)];
        const Vec2i place(cell % columns, cell / columns);
        fmt::print("row {} column {}: {}: ", place.y + 1, place.x + 1, subject);
        Guarded(subject, [&] {
            Picture picture = PictureOf(world, subject);
            // The view is read over the framing that the picture brought, and --yaw comes last, so
            // it wins over both.
            ReadValue(Parse(content, options.view), reader, picture.framing);
            if (!options.yaws.empty()) picture.framing.yaw = options.yaws[cell % turns];
            std::optional<float> seconds;
            if (!options.seconds.empty()) seconds = options.seconds[cell / turns % moments];
            Paste(DrawOne(world, picture, options, size, seconds), sheet, place * size);
        });
    }
    SavePng(sheet, options.output);
}

/// A list of numbers ends at the first word that is none: that word and those after it are subjects, as in
/// `--yaw 0 90 archive-1`.
std::vector<float> TakeNumbers(const std::vector<std::string>& words, std::vector<std::string>& subjects) {
    std::vector<float> numbers;
    auto word = words.begin();
    for (; word != words.end(); ++word) {
        const std::optional<float> number = ParseNumber<float>(*word);
        if (!number) break;
        numbers.push_back(*number);
    }
    // If the first word is no number, all of them become subjects and the list of numbers stays
    // empty.
    subjects.insert(subjects.end(), word, words.end());
    return numbers;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command{std::string(kUsage)};
    command.add_option("subjects", options.subjects);
    command.add_option("-o,--output", options.output, "The PNG to write");
    command.add_option("--content", options.content, "The content folder");
    command.add_option("--size", options.size, "Of each cell, such as 640x360");
    command.add_option("--columns", options.columns);
    command.add_option("--background", options.background, "As RRGGBB");
    command.add_option("--view", options.view,
                       "A picture's framing: '{from: [0, 1.4, 0], at: [5, 1, 5]}', '{focus: Head, zoom: 2}'");
    // Taken as text, because the parser would reject a subject that follows the numbers if it
    // expected floats; TakeNumbers parts them afterwards.
    std::vector<std::string> yaws;
    std::vector<std::string> seconds;
    command.add_option("--yaw", yaws, "A cell from each of these sides: 0 90 180, or 0,90,180")
        ->delimiter(',')
        ->type_name("DEGREES");
    command.add_option("--seconds", seconds, "A cell after each of these times of animation: 0.1 0.5")
        ->delimiter(',')
        ->type_name("SECONDS");
    // Each use takes a single argument, so a subject after it is not swallowed as another trigger.
    command
        .add_option("--trigger", options.triggers, "Triggers or bools to set on every animator first, parted by commas")
        ->delimiter(',')
        ->allow_extra_args(false);
    CLI11_PARSE(command, argc, argv);
    options.yaws = TakeNumbers(yaws, options.subjects);
    options.seconds = TakeNumbers(seconds, options.subjects);
    // Checked by hand after TakeNumbers and not by the parser, since the only subjects may have
    // stood behind --yaw or --seconds.
    if (options.subjects.empty()) {
        fmt::print(stderr, "{}\nName at least one subject.\n", command.help());
        return EXIT_FAILURE;
    }
    Guarded("keyhole-view", [&options] { Run(options); });
    // Any error logged during the run makes the exit code 1, even if a sheet was written.
    return Log::ErrorCount() > 0;
}
