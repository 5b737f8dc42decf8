/*
 * Places what the legend puts on the plan, as props for items with models and as objects for those
 * with templates. Run looks for taken cells that are not done yet; for each find, BestFootprint
 * tries the four quarter turns, Score rates them by what lies before and behind, and Place marks
 * the cells and adds the items. A Furnisher serves for one Run, which moves its result out.
 */
#include "engine/level/furnishing.h"

#include <fmt/core.h>

#include "engine/math/random.h"
#include "engine/modelling/placements.h"

namespace keyhole::engine {

namespace {

using Facing = LegendEntry::Facing;

constexpr int kFarthestLook = 14;
constexpr float kOpenYawStep = 15;

// The corner is the cell of lowest x and z, and the size is already swapped for a quarter turn.
struct Footprint {
    Vec2i corner;
    Vec2i size;
    float yaw;

    Vec2 Middle() const { return Vec2(corner) + Vec2(size) * 0.5f; }
};

class Furnisher {
public:
    explicit Furnisher(const FloorPlan& plan) : _plan(plan), _done(plan.Size()) {}

    Furnishing Run() {
        // From the north down and from the west across, so the first cell met is the north-west
        // one of its footprint, as BestFootprint assumes.
        for (int z = _plan.Size().y - 1; z >= 0; --z) {
            for (int x = 0; x < _plan.Size().x; ++x) {
                if (_plan[{x, z}].IsTaken() && !_done[{x, z}]) Place({x, z});
            }
        }
        return std::move(_result);
    }

private:
    void Place(Vec2i northWest) {
        const FloorPlan::Cell& cell = _plan[northWest];
        Footprint place = BestFootprint(northWest);
        ForEachCell(place.corner, place.size, [this](Vec2i at) { _done[at] = true; });
        // These change only the yaw; the cells taken stay those of the best quarter turn.
        if (cell.entry->facing == Facing::Fixed) place.yaw = cell.entry->yaw;
        if (cell.entry->facing == Facing::Any) place.yaw = _random.Range(0.0f, 360.0f);
        if (cell.entry->facing == Facing::Open) place.yaw = MostOpenYaw(place.Middle());

        for (const LegendItem& item : cell.entry->items) {
            const Vec3 position = _plan.ToWorld(place.Middle()) + Euler(0, place.yaw, 0) * item.offset +
                                  kUp * (item.hangs ? cell.height : 0);
            const float yaw = place.yaw + item.turn;
            // Counts over the whole plan, so models and templates come in turn. Objects also get
            // the count as a number from 1.
            const int dealt = _dealt[&item]++;
            if (item.models.empty()) {
                _result.objects.push_back(
                    {&item, item.templates[dealt % item.templates.size()], dealt + 1, position, yaw});
            } else {
                _result.props.push_back({item.models[dealt % item.models.size()], position, yaw});
            }
        }
    }

    Footprint BestFootprint(Vec2i northWest) const {
        const FloorPlan::Cell& cell = _plan[northWest];
        const LegendEntry& entry = *cell.entry;
        std::optional<Footprint> best;
        float bestScore = 0;
        for (int quarter = 0; quarter < 4; ++quarter) {
            // A fixed yaw allows only the nearest quarter turn: 270 rounds to 3, and -90 to -1,
            // which also matches quarter 3.
            if (entry.facing == Facing::Fixed && (quarter - std::lround(entry.yaw / 90)) % 4 != 0) continue;
            const Vec2i size = quarter % 2 == 0 ? entry.size : Vec2i{entry.size.y, entry.size.x};
            // Hangs the footprint down from its north-west cell: with a depth of 2, the corner
            // lies one cell further south.
            const Footprint place{northWest - Vec2i{0, size.y - 1}, size, 90.0f * quarter};
            bool fits = true;
            ForEachCell(place.corner, size,
                        [&](Vec2i at) { fits &= _plan[at].character == cell.character && !_done[at]; });
            const float score = Score(place, kSides[quarter]);
            // On a tie the earlier quarter stays.
            if (fits && (!best || score > bestScore)) best = place, bestScore = score;
        }
        if (!best)
            _plan.Fail(northWest,
                       fmt::format("\"{}\" takes {} by {} cells", cell.character, entry.size.x, entry.size.y));
        return *best;
    }

    /// High for free floor in front and a wall behind; failing that, for furniture behind and a long view.
    float Score(const Footprint& place, Vec2i ahead) const {
        float score = 0;
        float width = 0;
        ForEachCell(place.corner, place.size, [&](Vec2i at) {
            const auto isOwn = [&](Vec2i other) {
                return other == glm::clamp(other, place.corner, place.corner + place.size - 1);
            };
            if (!isOwn(at + ahead)) {
                const FloorPlan::Cell& front = _plan[at + ahead];
                // A view adds at most 14, so the fixed marks outweigh it: a wall behind is worth
                // 60, and a wall in front costs 200.
                score += !front.IsOpen() ? -200 : front.IsTaken() ? -100 : 0;
                score += View(Vec2(at + ahead) + 0.5f, ahead);
                ++width;
            }
            if (!isOwn(at - ahead)) {
                const FloorPlan::Cell& back = _plan[at - ahead];
                score += !back.IsOpen() || back.style->sealed ? 60 : back.IsTaken() ? 20 : 0;
            }
        });
        // An average over the cells along the front, so that a long side has no advantage over a
        // short one.
        return score / width;
    }

    /// How far one sees from the point; furniture spoils the view.
    float View(Vec2 from, Vec2 direction) const {
        float view = 0;
        float clearness = 1;
        for (float step = 0; step < kFarthestLook; step += 0.5f) {
            const FloorPlan::Cell& cell = _plan[Vec2i(glm::floor(from + direction * step))];
            if (!cell.IsOpen()) break;
            // Two samples fall in a cell seen straight on, so a high piece of furniture leaves
            // 0.36 of the view beyond it. The first unit is exempt.
            if (step >= 1 && cell.IsTaken() && !cell.entry->isLow) clearness *= 0.6f;
            view += clearness / 2;
        }
        return view;
    }

    float MostOpenYaw(Vec2 from) const {
        float best = 0;
        float widest = 0;
        for (float yaw = 0; yaw < 360; yaw += kOpenYawStep) {
            float view = 0;
            // Adds up five looks, from 30 degrees left to 30 right, so a broad opening beats a
            // single long gap.
            for (float aside = -2; aside <= 2; ++aside)
                view += View(from, FromAbove(Euler(0, yaw + aside * kOpenYawStep, 0) * kForward));
            if (view > widest) best = yaw, widest = view;
        }
        return best;
    }

    const FloorPlan& _plan;
    Grid<char> _done;
    std::map<const LegendItem*, int> _dealt;
    RandomSource _random;
    Furnishing _result;
};

}  // namespace

Mat4 Prop::Placement() const {
    // Turns about the prop's own origin first and moves it after; the other way round it would
    // swing about the world's origin.
    return Moved(position) * Turned({0, yaw, 0});
}

Furnishing Furnish(const FloorPlan& plan) {
    return Furnisher(plan).Run();
}

}  // namespace keyhole::engine
