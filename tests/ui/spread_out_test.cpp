/*
 * Checks how far SpreadOut moves boxes to clear obstacles and each other inside a room. It takes
 * the room, the boxes and the moves they had last, and returns one move for each box. An empty
 * third argument means that there are no last moves to keep.
 */
#include "ui/arrows/spread_out.h"

namespace keyhole::ui {
namespace {

using engine::Rect;

Rect Box(float left, float bottom, float width, float height) {
    return {{left, bottom}, {left + width, bottom + height}};
}

/// A 1000 x 600 room with a stick in the bottom left corner and a widget along the top.
Spreading Screen() {
    return {.room = Box(0, 0, 1000, 600), .inTheWay = {Box(0, 0, 300, 250), Box(350, 500, 300, 100)}, .gap = 10};
}

TEST(SpreadOut, ABoxMovesTheShortestWayOutOfWhatItMustNotCover) {
    // A moved box ends the gap of 10 away from an obstacle: the stick's top is at 250, so a bottom
    // at 230 rises 30 to 260. The room's edge asks for no gap: a right side at 1050 goes back 50
    // to 1000.
    const struct {
        const char* what;
        Rect box;
        Vec2 move;
    } cases[] = {
        {"in the clear", Box(500, 300, 100, 40), {0, 0}},
        {"just inside the stick's top", Box(100, 230, 100, 40), {0, 30}},
        {"just inside the stick's right side", Box(260, 100, 100, 40), {50, 0}},
        {"under the top widget", Box(380, 480, 100, 40), {0, -30}},
        {"over the room's edge", Box(950, 300, 100, 40), {-50, 0}},
    };
    for (const auto& [what, box, move] : cases) {
        EXPECT_EQ(SpreadOut(Screen(), {box}, {}).at(0), move) << what;
    }
}

TEST(SpreadOut, TheLaterOfTwoBoxesMakesWayAndBothStayWhole) {
    const Rect first = Box(500, 300, 100, 40);
    // The second box needs 40 to go up, against 60 down or 90 to the right.
    const std::vector<Vec2> moves = SpreadOut(Screen(), {first, first.Moved({20, 10})}, {});
    EXPECT_EQ(moves[0], Vec2(0));
    const Rect second = first.Moved(Vec2(20, 10) + moves[1]);
    EXPECT_TRUE(first.Grown(10).Intersection(second).IsEmpty());
    EXPECT_FLOAT_EQ(glm::length(moves[1]), 40) << "up, just clear of the first";
}

TEST(SpreadOut, ABoxThatFindsNoRoomCoversAsLittleAsItCan) {
    Spreading narrow = Screen();
    // The box is now as wide as the room and can only rise, by 40 at most. That cuts its overlap
    // with the stick from 250 high to 210.
    narrow.room = Box(0, 0, 320, 600);
    const Vec2 move = SpreadOut(narrow, {Box(0, 0, 320, 560)}, {}).at(0);
    EXPECT_EQ(move, Vec2(0, 40)) << "it stays in the room, over the least of the stick";
}

TEST(SpreadOut, ABoxKeepsItsLastPlaceWhileThatIsFreeAndNotMuchFurther) {
    Spreading sticky = Screen();
    // The shortest way out is 60, so a last move is kept up to a length of 80: 75 stays and 110
    // does not.
    sticky.stickiness = 20;
    const Rect box = Box(200, 200, 100, 40);  // 60 up or 110 right of the stick
    EXPECT_EQ(SpreadOut(sticky, {box}, {{0, 60}}).at(0), Vec2(0, 60));
    EXPECT_EQ(SpreadOut(sticky, {box}, {{110, 0}}).at(0), Vec2(0, 60)) << "too far";
    EXPECT_EQ(SpreadOut(sticky, {box}, {{0, 75}}).at(0), Vec2(0, 75));
}

}  // namespace
}  // namespace keyhole::ui
