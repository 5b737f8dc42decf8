/*
 * Builds flat lettering from a table of pen strokes. Lettering walks the text with a pen, looks up
 * each character and has AddStroke lay one four-cornered strip for each pair of neighbouring
 * points. All of this happens in grid units round the origin, and the finished mesh is scaled to
 * the wanted height at the end. A character that the table lacks leaves a blank of the usual
 * width.
 */
#include <map>

#include "engine/modelling/shapes.h"

namespace keyhole::engine::shapes {

namespace {

constexpr float kGridHeight = 6;
// The 4 units of a character's width and the gap after it.
constexpr float kAdvance = 5.8f;
constexpr float kGap = 1.8f;
constexpr float kHalfStroke = 0.52f;

/// Each character's strokes, apart by spaces. A point is two digits: x from 0 to 4, and y from 0 to 6.
const std::map<char, std::string_view> kStrokes{
    {'A', "000416364440 0242"},
    {'B', "00063645443303 3342413000"},
    {'C', "4536160501103041"},
    {'D', "000626444220 2000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "2026 1030 1636"},
    {'J', "464130100102"},
    {'K', "0006 461340 0313"},
    {'L', "060040"},
    {'M', "0006234640"},
    {'N', "00064046"},
    {'O', "100105163645413010"},
    {'P', "00063645443303"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "062046"},
    {'W', "0610233046"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "06460040"},
    {'0', "100105163645413010"},
    {'1', "152620 1030"},
    {'2', "05163645440040"},
    {'3', "05163645443323 334241301001"},
    {'4', "30360242"},
    {'5', "460604344341301001"},
    {'6', "36160501103041423303"},
    {'7', "064610"},
    {'8', "13040516364544331302011030414233"},
    {'9', "10304145361605041343"},
    {'-', "1333"},
    {'+', "0343 2125"},
    {'!', "2622 2020"},
    {'?', "05163645442322 2020"},
    {'.', "2020"},
    {'%', "0046 0505 4141"},
    {'>', "0343 254321"},
    {'<', "0343 250321"},
    {':', "2121 2424"},
};

void AddStroke(MeshData& mesh, Vec2 from, Vec2 to) {
    // A stroke from a point to itself draws a dot; it has no direction, so upright stands in.
    const Vec2 along = (from == to ? Vec2{0, 1} : Normalized(to - from)) * kHalfStroke;
    const Vec2 across{along.y, -along.x};
    const std::size_t first = mesh.vertices.size();
    // The ends run past their points, which fills the notch where two strokes meet at an angle.
    for (const Vec2& end : {from - along * 0.7f, to + along * 0.7f}) {
        // x is mirrored because the letters face +z: a viewer in front of them has +x on the left.
        for (const Vec2& corner : {end - across, end + across}) mesh.Add({{-corner.x, corner.y, 0}, kForward});
    }
    AddSheet(mesh, first, 2);
}

}  // namespace

MeshData Lettering(std::string_view text, float height) {
    MeshData mesh;
    // Centres the text, leaving out the gap after the last character: two characters are 2 * 5.8 -
    // 1.8 = 9.8 wide and start at -4.9.
    Vec2 pen{-(kAdvance * text.size() - kGap) / 2, -kGridHeight / 2};
    for (const char character : text) {
        // Small letters are drawn as capitals.
        const auto found = kStrokes.find(static_cast<char>(std::toupper(character)));
        const std::string_view strokes = found == kStrokes.end() ? "" : found->second;
        const auto point = [&](std::size_t at) { return pen + Vec2{strokes[at] - '0', strokes[at + 1] - '0'}; };
        for (std::size_t at = 0; at + 3 < strokes.size(); at += 2) {
            // In "0343 2125" the space is met at 2; the extra step and the loop's own lead to 5,
            // where the next stroke begins, so no line joins the two.
            if (strokes[at + 2] == ' ') {
                ++at;
            } else {
                AddStroke(mesh, point(at), point(at + 2));
            }
        }
        pen.x += kAdvance;
    }
    // The height measures the strokes' middle lines; their thickness reaches a little beyond.
    for (Vertex& vertex : mesh.vertices) vertex.position *= height / kGridHeight;
    return mesh;
}

}  // namespace keyhole::engine::shapes
