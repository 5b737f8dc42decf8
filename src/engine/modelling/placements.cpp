/*
 * Turns the words of one line into the matrices that place a part's copies. ReadPlacements first
 * builds the part's own turn and size, then a list that starts with one place and grows by each
 * repeating word in the order written, and at the end varies each copy at random. Matrices act
 * from right to left, so a factor on the left acts after those on its right.
 */
#include "engine/modelling/placements.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_data.h"

namespace keyhole::engine {

namespace {

/// What one word does to all the copies so far: they are repeated once for each matrix. Empty for any other word.
std::vector<Mat4> ReadRepeats(const WordLine& line, const WordLine::Word& word) {
    std::vector<Mat4> repeats;
    if (word.key == "move") return {Moved(line.Vector(word.value))};
    if (word.key == "turn") return {Turned(line.Vector(word.value))};
    if (word.key == "row") {
        const auto numbers = line.Numbers(word.value, 4, 4);
        const Vec3 step{numbers[1], numbers[2], numbers[3]};
        // A count of 3 with a step of (2, 0, 0) moves the copies by 0, 2 and 4 along x, so the
        // first stays where it was.
        for (float i = 0; i < numbers[0]; ++i) repeats.push_back(Moved(step * i));
    } else if (word.key == "ring" || word.key == "ringx" || word.key == "ringz") {
        const auto numbers = line.Numbers(word.value, 1, 2);
        const Vec3 axis = word.key == "ring" ? kUp : word.key == "ringx" ? kRight : kForward;
        // Without a second number the copies share a full round: a count of 4 turns them by 0, 90,
        // 180 and 270 degrees.
        const float step = numbers.size() == 2 ? numbers[1] : 360 / numbers[0];
        for (float i = 0; i < numbers[0]; ++i) repeats.push_back(Turned(axis * step * i));
    } else if (word.key == "mirror") {
        // The identity keeps the unflipped copy. Each letter then doubles the list, so "xz" gives
        // four: unflipped, flipped in x, flipped in z, and flipped in both.
        repeats.emplace_back(1);
        for (const char letter : word.value) {
            if (letter < 'x' || letter > 'z') line.Fail("mirror takes the letters x, y and z");
            Vec3 flip{1};
            flip[letter - 'x'] = -1;
            for (std::size_t i = 0, count = repeats.size(); i < count; ++i)
                repeats.push_back(Scaled(flip) * repeats[i]);
        }
    }
    return repeats;
}

}  // namespace

Mat4 Moved(Vec3 offset) {
    return glm::translate(Mat4(1), offset);
}

Mat4 Scaled(Vec3 factors) {
    return glm::scale(Mat4(1), factors);
}

Mat4 Turned(Vec3 degrees) {
    return glm::mat4_cast(Euler(degrees));
}

std::vector<Mat4> ReadPlacements(WordLine& line, const Bounds& shape, RandomSource& random) {
    const Vec3 angles = line.TakeVector("rot").value_or(Vec3(0)) +
                        Vec3{line.TakeNumber("rx", 0), line.TakeNumber("ry", 0), line.TakeNumber("rz", 0)};
    Mat4 own = Turned(angles) * Scaled(line.TakeVector("scale").value_or(Vec3(1)));
    const auto footing = line.TakeVector("on");
    // The bounds are taken after the turn and the scaling, so it is the turned shape that stands:
    // a lowest point at -0.5 lifts it by 0.5.
    if (footing) own = Moved(-kUp * Transformed(shape, own).min.y) * own;

    std::vector<Mat4> copies{Moved(footing ? *footing : line.TakeVector("@").value_or(Vec3(0)))};
    for (WordLine::Word& word : line.Words()) {
        const std::vector<Mat4> repeats = ReadRepeats(line, word);
        if (repeats.empty()) continue;
        word.taken = true;
        const std::vector<Mat4> before = std::exchange(copies, {});
        for (const Mat4& repeat : repeats) {
            // The repeat goes on the left, so a later word acts on the whole group before it: a
            // ring after a row turns the row as one.
            for (const Mat4& copy : before) copies.push_back(repeat * copy);
        }
    }

    const Vec3 vary = line.TakeVector("vary").value_or(Vec3(0));
    const Vec3 jitter = line.TakeVector("jitter").value_or(Vec3(0));
    const Vec3 wobble = line.TakeVector("wobble").value_or(Vec3(0));
    // Asks for three numbers even where the limit is 0, so giving a line one of these words does
    // not shift the numbers that later copies get.
    const auto upTo = [&random](Vec3 limit) {
        return limit * Vec3{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    };
    for (Mat4& copy : copies) {
        // These go on the right, so they act round the part's own origin before the copy is
        // placed. With `on` that origin is at the foot, and a varied height still stands on it.
        copy *= Moved(upTo(jitter));
        copy *= Turned(upTo(wobble));
        copy *= Scaled(1.0f + upTo(vary)) * own;
    }
    return copies;
}

}  // namespace keyhole::engine
