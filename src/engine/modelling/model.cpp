/*
 * Reads a model's text into mesh parts, lamps and solids. AddModel splits a text into lines,
 * AddLines gives each line its indented members, and AddLine reads one line and sets down its
 * copies, going back into AddModel for a used model and into AddLines for a group. Placements
 * multiply on the way down, and styles are inherited by copy. FormSource repeats the whole reading
 * with another cell size, so it counts on the same random draws in the same order.
 */
#include "engine/modelling/model.h"

#include "engine/content/text.h"
#include "engine/modelling/enclosed.h"
#include "engine/modelling/placements.h"
#include "engine/modelling/shape_reader.h"

namespace keyhole::engine {

namespace {

// Counts models used within models, not groups, and ends the recursion of a model that uses
// itself.
constexpr int kDeepestNesting = 12;
constexpr std::string_view kFinishes[] = {"matt", "shiny", "glow", "glass", "beam"};

/// What a part takes from the group round it, unless it says otherwise.
struct Style {
    // The colours at the lowest and highest points of a shape, blended by height between them.
    Color bottom;
    Color top;
    Asset<Material> material;
    std::string slot;
};

// Made for a single reading: the random stream and the gathered closed shapes run through all of
// it.
class ModelBuilder {
public:
    ModelBuilder(Model& model, Reader& reader, float cell = 0) : _model(model), _reader(reader), _cell(cell) {}

    /// Reads the whole model, and leaves out what its opaque shapes hide.
    void Build(const Node& node) {
        AddModel(node, {}, Mat4(1), 0);
        // Waits until everything is read, as a shape late in the text can hide triangles of an
        // earlier one.
        for (MeshPart& part : _model.parts) RemoveEnclosed(part.data, _closed);
    }

    void AddModel(const Node& node, const Style& style, const Mat4& placement, int depth) {
        const Node* text = &node;
        // A map keeps its lines under "parts"; any other node is itself the text.
        if (node.IsMap())
            FieldVisitor::Read(node, _reader, "Model", [&](FieldVisitor& field) { field.Required("parts", text); });
        if (depth > kDeepestNesting) node.Fail("this model uses itself");
        AddLines(WordLine::Split(*text), style, placement, depth);
    }

private:
    void AddLines(std::span<const WordLine> lines, const Style& style, const Mat4& placement, int depth) {
        for (auto line = lines.begin(); line != lines.end();) {
            // A line's block ends at the next line indented no deeper. With indents 0, 2, 4, 0 the
            // first line gets the second and third, and the next level down gives the third to the
            // second.
            const auto next =
                std::find_if(line + 1, lines.end(), [&](auto& other) { return other.Indent() <= line->Indent(); });
            AddLine(*line, {line + 1, next}, style, placement, depth);
            line = next;
        }
    }

    // The line and style are copies: words are taken out of the one, and changes to the other
    // reach this line's members but not its neighbours.
    void AddLine(WordLine line, std::span<const WordLine> members, Style style, const Mat4& placement, int depth) {
        const std::string& kind = line.First();
        if (!members.empty() && kind != "group") members.front().Fail("only the members of a group are indented");
        const Node* used = nullptr;
        MeshData shape;
        Lamp lamp;
        if (kind == "use") {
            const Node name = line.NodeOf(line.TakeText("").value_or(""));
            used = &_reader.content->Inherit(_reader.content->Document(name.text, &name));
        } else if (kind == "light") {
            lamp.range = line.TakeNumber("range", lamp.range);
            lamp.halo = line.TakeNumber("halo", 0);
            lamp.color *= line.TakeNumber("power", 1);
        } else if (kind != "group") {
            shape = ReadShape(line, _cell);
        }
        const Bounds bounds = shape.GetBounds();
        const bool isHidden = line.TakeFlag("hidden");
        const bool isSolid = line.TakeFlag("solid");
        const float chance = line.TakeNumber("chance", 1);
        // Placements are handed the stream that chance and colours also draw from, so moving this
        // call can change a model's look.
        const std::vector<Mat4> copies = ReadPlacements(line, bounds, _random);
        // A shape that is not drawn must not hide others.
        const std::optional<ClosedShape> closed = isHidden ? std::nullopt : ClosedShape::Of(shape);
        ReadFinish(line, style);
        const std::string colors = line.TakeText("").value_or("");
        line.Finish();

        for (const Mat4& copy : copies) {
            // A draw is spent on each copy even at chance 1, which every draw passes, being below
            // 1.
            if (_random.Value() > chance) continue;
            // Picked anew for each copy, and before the members are read, so that they inherit the
            // pick.
            if (!colors.empty()) PickColors(line, colors, style);
            const Mat4 place = placement * copy;
            if (used) AddModel(*used, style, place, depth + 1);
            // The members are read again for each copy, so their own chances and colours fall
            // afresh.
            AddLines(members, style, place, depth);
            // The lamp sits at the placement's origin and is tinted by the top colour; its range
            // and halo are not scaled.
            if (kind == "light")
                _model.lamps.push_back({place[3], lamp.color * style.top.Rgb(), lamp.range, lamp.halo});
            // Does not ask whether the shape is hidden, so a line can be solid without being
            // drawn.
            if (isSolid) _model.solids.push_back(Transformed(bounds, place));
            if (!isHidden && !shape.vertices.empty()) AddShape(shape, closed, bounds, style, place);
        }
    }

    void ReadFinish(WordLine& line, Style& style) const {
        const auto wear = [&](const std::string& name) {
            const Node node = line.NodeOf(name);
            style.material.Read(node, _reader);
            // The slot defaults to the last piece of the name: "materials/finishes#glow" gives
            // "glow".
            style.slot = name.substr(name.find_last_of("/#") + 1);
        };
        for (const std::string_view finish : kFinishes) {
            if (line.TakeFlag(finish)) wear("materials/finishes#" + std::string(finish));
        }
        // Read after the finishes, so a named material replaces theirs.
        if (const auto name = line.TakeText("mat")) wear("materials/" + *name);
        // Must come last, since wearing a material sets the slot too.
        style.slot = line.TakeText("slot").value_or(style.slot);
    }

    void PickColors(const WordLine& line, std::string_view text, Style& style) {
        // Choices are parted by '|', and one is drawn; within it '>' parts bottom from top. A lone
        // colour is both front and back, which makes the shape plain.
        const auto choices = SplitText(text, '|');
        const auto ends = SplitText(choices[_random.Range(0, static_cast<int>(choices.size()))], '>');
        style.bottom = ReadColor(line, ends.front());
        style.top = ReadColor(line, ends.back());
    }

    Color ReadColor(const WordLine& line, std::string_view text) const {
        const auto factors = SplitText(text, '*');
        Color color;
        ReadValue(line.NodeOf(std::string(factors[0])), _reader, color);
        // The factor after '*' changes brightness alone, as the alpha it scaled is put back.
        return factors.size() == 1 ? color : (color * line.Numbers(factors[1], 1, 1)[0]).WithAlpha(color.a);
    }

    void AddShape(MeshData& shape, const std::optional<ClosedShape>& closed, const Bounds& bounds, const Style& style,
                  const Mat4& placement) {
        // Overwrites the colours of the shared shape for each copy, before Append. Heights are
        // measured before placement, so a tilted copy tilts its blend: with bounds from 0 to 2, a
        // vertex at 0.5 is a quarter of the way to the top colour.
        for (Vertex& vertex : shape.vertices) {
            vertex.color =
                Lerp(style.bottom, style.top, InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y)).Rgba();
        }
        // Shapes alike in material and slot share one part; parts stand in the order of first use.
        auto part = std::ranges::find_if(_model.parts, [&style](const MeshPart& other) {
            return other.material.Get() == style.material.Get() && other.slot == style.slot;
        });
        if (part == _model.parts.end()) part = _model.parts.insert(part, {{}, style.material, style.slot});
        part->data.Append(shape, placement);
        // What lies inside a see-through shape can be seen, so such shapes hide nothing.
        if (closed && IsOpaque(style)) _closed.push_back(closed->Placed(placement));
    }

    static bool IsOpaque(const Style& style) {
        const Material* material = style.material.Get();
        return std::min(style.top.a, style.bottom.a) >= 1 &&
               (!material || (material->blend == Blend::Solid && material->color.a >= 1));
    }

    Model& _model;
    Reader& _reader;
    float _cell;
    // Starts from the default seed in each builder, which makes the choices repeat from one
    // reading to the next.
    RandomSource _random;
    std::vector<ClosedShape> _closed;  ///< The opaque shapes, which hide what lies within them.
};

}  // namespace

void Model::Read(const Node& node, Reader& reader) {
    ModelBuilder(*this, reader).Build(node);
    for (MeshPart& part : parts) {
        part.data.vertices.shrink_to_fit();
        part.data.indices.shrink_to_fit();
    }
    // Kept for FormSource, which reads the node again.
    _source = node;
    _content = reader.content;
}

/// The text is read again with fewer sides to what is round; the choices that it leaves to chance fall as they did.
const MeshData& Model::FormSource(std::size_t part, float cell) const {
    // Without content no text was read, so there is nothing to build from.
    if (!_content) return Mesh::FormSource(part, cell);
    // Each cell size is built once and then served from here.
    auto [form, isNew] = _forms.try_emplace(cell);
    if (isNew) {
        Model coarser;
        Reader reader{_content};
        ModelBuilder(coarser, reader, cell).Build(_source);
        form->second = std::move(coarser.parts);
    }
    // Parts in another order would wear another's material: that form is then left to the merging alone.
    const std::vector<MeshPart>& parts = form->second;
    // The counts are compared first, which keeps the index valid in the coarser list.
    const bool matches = parts.size() == this->parts.size() && parts[part].slot == this->parts[part].slot &&
                         parts[part].material.Get() == this->parts[part].material.Get();
    return matches ? parts[part].data : Mesh::FormSource(part, cell);
}

}  // namespace keyhole::engine
