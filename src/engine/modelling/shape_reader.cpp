/*
 * Makes the mesh of one shape from a line of words. ReadShape picks a reader by the first word;
 * the reader takes its measures and named words from the line and hands them to the functions in
 * shapes. Round shapes settle their number of sides in Sides, where `cell` can lower it, and those
 * made from a profile go through Turned, which adds lids or an inner side before the lathe. Taking
 * words changes the line, so groups of plain numbers have to be taken in the order in which they
 * are written.
 */
#include "engine/modelling/shape_reader.h"

#include <map>

#include "engine/modelling/shapes.h"

namespace keyhole::engine {

namespace {

constexpr float kUsualBevel = 0.02f;
// A box with any side thinner than this gets no bevel unless the line asks for one with `round`.
constexpr float kThinnestBevelled = 0.07f;
/// Below this, what is round stops looking round, however small it is; the merging of its vertices takes it further.
constexpr int kFewestCoarseSides = 6;

// Takes the next group of plain numbers, so it has to run before Points where a shape has both.
std::vector<float> Measures(WordLine& line, std::size_t least, std::size_t most) {
    std::vector<float> numbers = line.TakeNumbers(least, most);
    if (numbers.empty()) line.Fail(line.First() + " needs its size");
    return numbers;
}

// One number serves for all three axes. Two are refused, since they would leave one axis unsaid,
// and so is 0, which Globe and ReadBox would divide by.
Vec3 Size(WordLine& line) {
    const std::vector<float> numbers = Measures(line, 1, 3);
    if (numbers.size() == 2) line.Fail("a size is one number or three");
    const Vec3 size = numbers.size() == 1 ? Vec3(numbers[0]) : Vec3(numbers[0], numbers[1], numbers[2]);
    if (std::min({size.x, size.y, size.z}) <= 0) line.Fail("a size must be above 0");
    return size;
}

// Takes groups of numbers until none is left. The least count is checked before smoothing, which
// adds points of its own.
std::vector<Vec3> Points(WordLine& line, std::size_t axes, std::size_t least) {
    std::vector<Vec3> points;
    for (auto numbers = line.TakeNumbers(axes, axes); !numbers.empty(); numbers = line.TakeNumbers(axes, axes)) {
        points.emplace_back(numbers[0], numbers[1], axes == 3 ? numbers[2] : 0);
    }
    if (points.size() < least) line.Fail(line.First() + " needs more points");
    return line.TakeFlag("smooth") ? shapes::Smoothed(points) : points;
}

std::vector<Vec2> FlatPoints(WordLine& line, std::size_t least) {
    const std::vector<Vec3> points = Points(line, 2, least);
    return {points.begin(), points.end()};
}

/// Larger things get more sides. A coarser form keeps only as many as hold its outline within a third of `cell`, as
/// near as the merging of its vertices within cells of that size leaves it.
int Sides(WordLine& line, float radius, float cell) {
    // An even number from 6 to 24: a radius of 0.25 gives 2 + 6.5, cut to 8, and so 16 sides; from
    // a radius of about 0.6 on it stays at 24.
    const int usual = 2 * std::clamp(static_cast<int>(2 + 13 * std::sqrt(std::abs(radius))), 3, 12);
    const int sides = std::max(3, static_cast<int>(line.TakeNumber("sides", static_cast<float>(usual))));
    if (cell <= 0) return sides;
    // What is smaller than a sixth of the cell needs no more than the fewest.
    const float halfAngle = std::acos(std::max(1 - cell / (3 * std::abs(radius)), -1.0f));
    // A side's middle lies radius * (1 - cos(halfAngle)) inside the circle, and that may be a
    // third of the cell. A radius of 0.5 with a cell of 0.15 gives acos(0.9), about 0.45, and so 7
    // sides. The lower bound gives way to a smaller `sides`, as clamp needs its bounds in order.
    return std::clamp(static_cast<int>(std::ceil(kPi / halfAngle)), std::min(sides, kFewestCoarseSides), sides);
}

/// An open shape has no lids, and shows from inside too.
MeshData Turned(WordLine& line, std::vector<Vec2> profile, int sides) {
    // The lathe's normals point to the right of the way along the profile, so the way has to go up
    // for them to point outwards.
    if (profile.front().y > profile.back().y) std::ranges::reverse(profile);
    if (line.TakeFlag("open")) {
        // Goes back down the same points without repeating the topmost, so that the normals of the
        // way back point inwards.
        const std::vector<Vec2> inside(profile.rbegin() + 1, profile.rend());
        profile.insert(profile.end(), inside.begin(), inside.end());
    } else if (profile.front() != profile.back()) {
        // Points on the axis at both ends make the lids. A profile that ends where it began is a
        // closed ring and needs none. Where an end already lies on the axis, the added point makes
        // a step of no length, which the lathe skips.
        profile.insert(profile.begin(), {0, profile.front().y});
        profile.push_back({0, profile.back().y});
    }
    return shapes::Lathe(profile, sides, line.TakeNumber("arc", 360));
}

MeshData ReadBox(WordLine& line, float /*cell*/) {
    const Vec3 size = Size(line);
    const bool isThin = std::min({size.x, size.y, size.z}) < kThinnestBevelled;
    MeshData box = shapes::Box(size, line.TakeNumber("round", isThin ? 0 : kUsualBevel));
    if (const auto text = line.TakeText("taper")) {
        const std::vector<float> top = line.Numbers(*text, 1, 2);
        for (Vertex& vertex : box.vertices) {
            // The share runs from 0 at the bottom to 1 at the top, so a taper of 0.5 leaves three
            // quarters of the width at half height. One number serves for both x and z.
            vertex.position *= Lerp(Vec3(1), Vec3{top.front(), 1, top.back()}, vertex.position.y / size.y + 0.5f);
        }
    }
    return box;
}

// Turns an arc of the widest radius and then squeezes it along each axis to its own radius, so the
// sides are chosen for the largest outline.
MeshData Globe(WordLine& line, float cell, float lowestAngle) {
    const Vec3 radius = Size(line);
    const float widest = std::max({radius.x, radius.y, radius.z});
    const int sides = Sides(line, widest, cell);
    // Keeps the steps up the arc about as wide as the sides: with 16 sides a ball gets 8 and a
    // dome 4.
    const int steps = std::max(2, static_cast<int>(sides * (90 - lowestAngle) / 360));
    MeshData globe;
    const Vec3 stretch = radius / widest;
    globe.Append(Turned(line, shapes::Arc({0, 0}, Vec2(widest), lowestAngle, 90, steps), sides),
                 Mat4(glm::mat3(stretch.x, 0, 0, 0, stretch.y, 0, 0, 0, stretch.z)));
    return globe;
}

// Centred on its middle, with `height` from end to end, rounded edges included.
MeshData Column(WordLine& line, float cell, float bottom, float height, float top, float rounding) {
    const int sides = Sides(line, std::max(bottom, top), cell);
    // The rounding can't pass half the height or either radius, or the two arcs would cross each
    // other or the axis. A cone's top of 0 therefore leaves it no rounding.
    rounding = std::min({rounding, height / 2, bottom, top});
    if (rounding <= 0) return Turned(line, {{bottom, -height / 2}, {top, height / 2}}, sides);
    // Steps for a quarter round: 22 sides with a rounding of 0.1 on a radius of 0.5 come to 1,
    // which is raised to 2.
    const int steps = std::clamp(static_cast<int>(sides * rounding / std::max(bottom, top) / 3), 2, 5);
    std::vector<Vec2> profile = shapes::Arc({bottom - rounding, rounding - height / 2}, Vec2(rounding), -90, 0, steps);
    for (const Vec2& point : shapes::Arc({top - rounding, height / 2 - rounding}, Vec2(rounding), 0, 90, steps)) {
        profile.push_back(point);
    }
    return Turned(line, profile, sides);
}

MeshData ReadCylinder(WordLine& line, float cell) {
    const auto size = Measures(line, 2, 3);
    return Column(line, cell, size[0], size[1], size.size() == 3 ? size[2] : size[0], line.TakeNumber("round", 0));
}

MeshData ReadCone(WordLine& line, float cell) {
    const auto size = Measures(line, 2, 2);
    return Column(line, cell, size[0], size[1], 0, 0);
}

MeshData ReadCapsule(WordLine& line, float cell) {
    const auto size = Measures(line, 2, 3);
    const float top = size.size() == 3 ? size[2] : size[0];
    // Rounding by the top radius makes the ends half balls when both radii are the same: a radius
    // of 0.2 and a height of 1 leave 0.6 straight between them.
    return Column(line, cell, size[0], size[1], top, top);
}

MeshData ReadTorus(WordLine& line, float cell) {
    const auto size = Measures(line, 2, 2);
    const float degrees = line.TakeNumber("arc", 360);
    // A partial ring takes its share of the sides: 24 for the full round become 12 for an arc of
    // 180. The arc is centred on +z, and a full one ends where it began, which Tube sees as a
    // loop.
    const int steps = std::max(3, static_cast<int>(Sides(line, size[0] + size[1], cell) * degrees / 360));
    std::vector<Vec3> path;
    for (const Vec2& point : shapes::Arc({0, 0}, Vec2(size[0]), 90 - degrees / 2, 90 + degrees / 2, steps)) {
        path.emplace_back(point.x, 0, point.y);
    }
    return shapes::Tube(path, size[1], size[1], size[1] < 0.02f ? 4 : size[1] < 0.07f ? 6 : 8);
}

MeshData ReadLathe(WordLine& line, float cell) {
    const std::vector<Vec2> profile = FlatPoints(line, 2);
    return Turned(line, profile,
                  Sides(line, std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x, cell));
}

MeshData ReadTube(WordLine& line, float cell) {
    const auto radius = Measures(line, 1, 2);
    // The radii are taken in a statement of their own because arguments have no fixed order;
    // Points and Sides may run in either order, since they take different words.
    return shapes::Tube(Points(line, 3, 2), radius.front(), radius.back(), Sides(line, radius.front() * 0.7f, cell));
}

MeshData ReadExtrusion(WordLine& line, float /*cell*/) {
    const float depth = Measures(line, 1, 1)[0];
    return shapes::Extrusion(FlatPoints(line, 3), depth);
}

/// An outline that goes round through the radii (0 the outer, 1 the inner) once for each point or tooth.
MeshData Toothed(WordLine& line, std::initializer_list<int> radii) {
    const auto size = Measures(line, 4, 4);
    // A star of 5 has 10 corners, by turns on the outer and the inner radius; a gear of 8 has 32,
    // two out and two in for each tooth.
    const int corners = std::max(3, static_cast<int>(size[0])) * static_cast<int>(radii.size());
    std::vector<Vec2> outline = shapes::Arc({0, 0}, Vec2(1), 90, 450, corners);
    // The arc of a full round ends on its first point, which would put one corner too many into
    // the pattern of radii.
    outline.pop_back();
    for (std::size_t i = 0; i < outline.size(); ++i) outline[i] *= size[1 + radii.begin()[i % radii.size()]];
    return shapes::Extrusion(outline, size[3]);
}

MeshData ReadQuad(WordLine& line, float /*cell*/) {
    const auto size = Measures(line, 1, 2);
    return shapes::Quad({size.front(), size.back()});
}

MeshData ReadDisc(WordLine& line, float cell) {
    const float radius = Measures(line, 1, 1)[0];
    // From the rim to the centre the normal points up, and the quarter turn below stands the disc
    // upright. It skips Turned, whose lids would add a second face looking the other way.
    const Vec2 profile[] = {{radius, 0}, {0, 0}};
    MeshData disc;
    disc.Append(shapes::Lathe(profile, Sides(line, radius, cell), line.TakeNumber("arc", 360)),
                glm::mat4_cast(Euler(90, 0, 0)));
    return disc;
}

MeshData ReadText(WordLine& line, float /*cell*/) {
    const float height = Measures(line, 1, 1)[0];
    return shapes::Lettering(line.TakeText("").value_or(""), height);
}

}  // namespace

MeshData ReadShape(WordLine& line, float cell) {
    using Reading = MeshData (*)(WordLine&, float);
    static const std::map<std::string_view, Reading> readers{
        {"box", ReadBox},
        {"ball", [](WordLine& words, float cellSize) { return Globe(words, cellSize, -90); }},
        {"dome", [](WordLine& words, float cellSize) { return Globe(words, cellSize, 0); }},
        {"cyl", ReadCylinder},
        {"cone", ReadCone},
        {"capsule", ReadCapsule},
        {"torus", ReadTorus},
        {"lathe", ReadLathe},
        {"tube", ReadTube},
        {"extrude", ReadExtrusion},
        {"star",
         [](WordLine& words, float /*cellSize*/) {
             return Toothed(words, {0, 1});
         }},
        {"gear",
         [](WordLine& words, float /*cellSize*/) {
             return Toothed(words, {0, 0, 1, 1});
         }},
        {"quad", ReadQuad},
        {"disc", ReadDisc},
        {"text", ReadText},
    };
    const auto reader = readers.find(line.First());
    // The iterator is used right after this, so Fail must not return.
    if (reader == readers.end()) line.Fail("there is no shape \"" + line.First() + '"');
    return reader->second(line, cell);
}

}  // namespace keyhole::engine
