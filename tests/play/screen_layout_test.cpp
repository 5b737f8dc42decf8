/*
 * Checks the list of boxes that a look at the screen gives: their names, texts, holders and
 * places. Described turns each box into a line, and Has matches those lines against patterns,
 * since distances and times differ from run to run.
 */
#include <regex>

#include "play/playing.h"

namespace keyhole::test {
namespace {

using drive::Box;

/// Each box as NAME, "NAME TEXT" for a text, followed by "< HOLDER" when it is within one.
Lines Described(const std::vector<Box>& boxes) {
    Lines described;
    for (const Box& box : boxes) {
        described.push_back(box.name + (box.text ? " " + *box.text : "") +
                            (box.within.empty() ? "" : " < " + box.within));
    }
    return described;
}

bool Has(const Lines& lines, const std::string& pattern) {
    // The pattern must match the whole line, so "Coins" finds the box itself and not "Value 0 <
    // Coins".
    return std::ranges::any_of(lines,
                               [&](const std::string& line) { return std::regex_match(line, std::regex(pattern)); });
}

class ScreenLayout : public Playing {};

TEST_F(ScreenLayout, BoxesTellWhatHoldsThem) {
    StartInLobby();
    const drive::GameLook lobby = Look();
    for (const char* box : {"Hide", "Object HIDE < Hide", "Coins", "Value 0 < Coins"})
        EXPECT_TRUE(Has(Described(lobby.boxes), box)) << box;
    const auto hide = std::ranges::find(lobby.boxes, "Hide", &Box::name);
    // Measured from the box's corner: a tap at 200, 80 in a box at 100, 40 becomes 100, 40, which
    // must lie within its width and height.
    const Vec2 tap = *Game().FindControl("Hide") - Vec2(hide->rect[0], hide->rect[1]);
    EXPECT_TRUE(tap.x > 0 && tap.y > 0 && tap.x < hide->rect[2] && tap.y < hide->rect[3]);

    StartRound("Hide");
    const Lines round = Described(Look().boxes);
    for (const char* box : {"Tasks", "Timer", "Victims", "Coins", "Keys", "PowerUp0", "Joystick", "Arrow0",
                            "Distance [0-9.]+ 米 < Arrow0", "Value 00:[0-9]+ < Timer"})
        EXPECT_TRUE(Has(round, box)) << box;
}

}  // namespace
}  // namespace keyhole::test
