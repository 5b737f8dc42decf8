#include <gtest/gtest.h>

#include "engine/scene/kind_cast.h"

namespace keyhole::engine {
namespace {

struct Base {
    virtual ~Base() = default;
};
/// An interface beside the tree: it lies after `Base` in what derives from both, so a cast to it moves the pointer.
struct Face {
    virtual ~Face() = default;
    int mark = 7;
};
struct Plain : Base {};
struct Both : Base, Face {};
struct Deeper : Both {};

TEST(KindCast, GivesWhatADynamicCastGivesEachTimeAKindIsAskedAbout) {
    Plain plain;
    Both both;
    Deeper deeper;
    const std::vector<Base*> all{&plain, &both, &deeper};
    // The second round answers from what the first learned of each kind.
    for (int round = 0; round < 2; ++round) {
        for (Base* each : all) {
            EXPECT_EQ(KindCast<Both>(each), dynamic_cast<Both*>(each)) << round;
            EXPECT_EQ(KindCast<Deeper>(each), dynamic_cast<Deeper*>(each)) << round;
            EXPECT_EQ(KindCast<Face>(each), dynamic_cast<Face*>(each)) << round;
            EXPECT_EQ(KindCast<Base>(each), each) << round;
        }
    }
    EXPECT_EQ(KindCast<Face>(static_cast<Base*>(&deeper))->mark, 7);
    EXPECT_NE(static_cast<void*>(KindCast<Face>(static_cast<Base*>(&both))), static_cast<void*>(&both));
}

}  // namespace
}  // namespace keyhole::engine
