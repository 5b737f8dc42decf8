#include "ui/arrows/spread_out.h"

namespace keyhole::ui {

namespace {

using engine::Rect;

/// How many times a box is pushed on from where it was pushed.
constexpr int kPushes = 4;

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

/// The move that keeps the box inside the room, as far as it fits.
Vec2 Inside(const Rect& room, const Rect& box, Vec2 move) {
    for (const int axis : {0, 1}) {
        move[axis] -= std::max(box.max[axis] + move[axis] - room.max[axis], 0.0f);
        move[axis] += std::max(room.min[axis] - (box.min[axis] + move[axis]), 0.0f);
    }
    return move;
}

class Placer {
public:
    Placer(const Spreading& spreading, const Rect& box) : _spreading(spreading), _box(box) {}

    /// What the box covers when moved so far; the first of them in `firstCovered`.
    float Covered(Vec2 move, const std::vector<Rect>& taken, const Rect** firstCovered) const {
        const Rect moved = _box.Moved(move);
        float covered = 0;
        *firstCovered = nullptr;
        for (const auto* list : {&_spreading.inTheWay, &taken}) {
            for (const Rect& other : *list) {
                const float area = Area(moved.Intersection(other.Grown(_spreading.gap)));
                if (area <= 0) continue;
                covered += area;
                if (!*firstCovered) *firstCovered = &other;
            }
        }
        return covered;
    }

    /// The four ways just out of the other box.
    std::array<Vec2, 4> Ways(Vec2 move, const Rect& other) const {
        const Rect moved = _box.Moved(move);
        const Rect clear = other.Grown(_spreading.gap);
        return {move + Vec2(clear.min.x - moved.max.x, 0), move + Vec2(clear.max.x - moved.min.x, 0),
                move + Vec2(0, clear.min.y - moved.max.y), move + Vec2(0, clear.max.y - moved.min.y)};
    }

    Vec2 Fit(Vec2 move) const { return Inside(_spreading.room, _box, move); }

    /// Pushes the box out of the first thing that it covers, then on from each of those places, and takes the move
    /// that covers least, the shortest of equals. The last move, when there is one, wins while it covers no more and is
    /// not much longer.
    Vec2 Best(const std::vector<Rect>& taken, const Vec2* lastMove) const {
        struct Try {
            Vec2 move;
            float covered;
        };
        std::vector<Try> tries;
        std::vector<Vec2> due{Fit(Vec2(0))};
        for (int push = 0; push <= kPushes && !due.empty(); ++push) {
            std::vector<Vec2> next;
            for (const Vec2& move : due) {
                const Rect* first = nullptr;
                tries.push_back({move, Covered(move, taken, &first)});
                if (!first || push == kPushes) continue;
                for (const Vec2& way : Ways(move, *first)) {
                    const Vec2 fitted = Fit(way);
                    const auto same = [fitted](Vec2 other) { return glm::distance(other, fitted) < 0.5f; };
                    if (std::ranges::none_of(tries, same, &Try::move) && std::ranges::none_of(next, same))
                        next.push_back(fitted);
                }
            }
            due = std::move(next);
        }
        const Try best = *std::ranges::min_element(tries, [](const Try& a, const Try& b) {
            return a.covered != b.covered ? a.covered < b.covered : glm::length(a.move) < glm::length(b.move);
        });
        if (!lastMove) return best.move;
        const Rect* first = nullptr;
        const Vec2 last = Fit(*lastMove);
        const bool holds = Covered(last, taken, &first) <= best.covered &&
                           glm::length(last) <= glm::length(best.move) + _spreading.stickiness;
        return holds ? last : best.move;
    }

private:
    const Spreading& _spreading;
    Rect _box;
};

}  // namespace

std::vector<Vec2> SpreadOut(const Spreading& spreading, const std::vector<Rect>& boxes,
                            const std::vector<Vec2>& lastMoves) {
    std::vector<Rect> taken;
    std::vector<Vec2> moves;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        moves.push_back(Placer(spreading, boxes[i]).Best(taken, i < lastMoves.size() ? &lastMoves[i] : nullptr));
        taken.push_back(boxes[i].Moved(moves.back()));
    }
    return moves;
}

}  // namespace keyhole::ui
