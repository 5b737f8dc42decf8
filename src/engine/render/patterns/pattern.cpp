/*
 * Reads the layers of a generated surface from content and paints them into a square bitmap.
 * PatternLayer::Read takes one layer from its node and loads the text of the svg file that an
 * image layer names. PaintPattern makes a Brush for each layer, then lays their coats over the
 * ground pixel by pixel, on threads that share the brushes and write to separate pixels.
 */
#include "engine/render/patterns/pattern.h"

#include <thread>

#include "engine/content/content.h"
#include "engine/render/patterns/brush.h"

namespace keyhole::engine {

namespace {

constexpr int kBands = 4;

// A lone colour goes into the first entry, so the vector must come in with one; a layer's default
// of white provides it.
void ReadColors(const Node& node, Reader& reader, std::vector<Color>& colors) {
    if (node.IsList()) {
        ReadValue(node, reader, colors);
    } else {
        ReadValue(node, reader, colors[0]);
    }
    if (colors.empty()) node.Fail("expected at least one colour");
}

}  // namespace

void PatternLayer::Read(const Node& node, Reader& reader) {
    std::vector<std::pair<PatternKind, const Node*>> entries;
    ReadValue(node, reader, entries);
    if (entries.size() != 1) node.Fail("expected one kind of layer with its fields");
    kind = entries[0].first;
    const Node& body = node.items[0];
    // In the short form the colours stand directly after the kind, and the other fields keep their
    // defaults.
    if (!body.IsMap()) return ReadColors(body, reader, colors);

    std::string image;
    FieldVisitor::Read(body, reader, EnumName(kind), [&](FieldVisitor& field) {
        // Taken as a raw node, because ReadColors accepts one colour as well as a list.
        const Node* listed = nullptr;
        field("colors", listed);
        if (listed) ReadColors(*listed, reader, colors);
        field("line", line);
        field("count", count);
        field("width", width);
        field("scatter", scatter);
        field("warp", warp);
        field("twist", twist);
        field("opacity", opacity);
        field("glow", glow);
        field("turned", turned);
        field("area", area);
        field("seed", seed);
        if (kind == PatternKind::Image) field.Required("image", image);
        field.Check(area.z > area.x && area.w > area.y, "needs an area of [left, bottom, right, top]");
    });
    // Only the Image kind reads the field, so the other kinds end here.
    if (image.empty()) return;
    if (!reader.content->HasFile(image + ".svg")) body.Fail("there is no image \"" + image + '"');
    svg = reader.content->ReadText(image + ".svg");
}

bool HasGlow(std::span<const PatternLayer> layers) {
    return std::ranges::any_of(layers, [](const PatternLayer& layer) { return layer.glow > 0; });
}

Bitmap PaintPattern(std::span<const PatternLayer> layers, int size, Color ground) {
    std::vector<Brush> brushes;
    for (const PatternLayer& layer : layers) brushes.emplace_back(layer, size);
    // Alpha can hold glow only over an opaque ground, where cover stays 1 whatever is painted: a
    // coat of 0.3 gives 0.3 + 1 * 0.7.
    const bool keepsGlow = ground.a >= 1 && HasGlow(layers);

    Bitmap bitmap{Vec2i(size), std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    const auto paint = [&](int pixel) {
        // Samples the middle of the pixel: at size 4, pixel 5 is column 1 of row 1 and lies at
        // (0.375, 0.375).
        const Vec2 place = (Vec2(pixel % size, pixel / size) + 0.5f) / static_cast<float>(size);
        Vec4 color(ground.Rgb() * ground.a, ground.a);
        float glow = 0;
        for (std::size_t i = 0; i < brushes.size(); ++i) {
            const Vec4 coat = brushes[i].At(place);
            color = coat + color * (1 - coat.a);
            // A coat hides the glow beneath it as it hides the colour: a layer without glow that
            // covers half of a glow of 1 leaves 0.5, which is stored as an alpha of 128.
            glow = glm::mix(glow, layers[i].glow, coat.a);
        }
        if (keepsGlow) color.a = 1 - glow;
        for (int channel = 0; channel < 4; ++channel) {
            bitmap.pixels[pixel * 4 + channel] = static_cast<std::uint8_t>(std::lrint(Clamp01(color[channel]) * 255));
        }
    };
    // A pattern is painted when it is first seen, perhaps in the middle of a round, so several threads share the work.
    std::vector<std::jthread> painters;
    for (int band = 0; band < kBands; ++band) {
        painters.emplace_back([&paint, band, pixels = size * size] {
            // Multiplying before dividing leaves no gap or overlap between bands: 25 pixels split
            // at 0, 6, 12, 18 and 25.
            for (int pixel = pixels * band / kBands; pixel < pixels * (band + 1) / kBands; ++pixel) paint(pixel);
        });
    }
    // Destroying the threads joins them, so the bitmap is complete before it is returned.
    painters.clear();
    return bitmap;
}

}  // namespace keyhole::engine
