// The looks of the shipped installations that a player must get to see:
// the triple laser's sides come in intact (not yet burning) at every
// difficulty, so their first stage is on the screen before they burn.
#include "shipped_platform_support.h"

#include "entity/entity.h"
#include "enemy/part/abstractpart.h"
#include "platform/lasertriple.h"

namespace {

class ShippedLooksTest : public ShippedPlatformTest
{
};

TEST_F(ShippedLooksTest, TripleLaserSidesStartIntactAtEveryDifficulty)
{
    loadMission(4);
    // From the hardest (1) to the easiest (5), which cuts part health most.
    for (const float difficulty : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
        SCOPED_TRACE(difficulty);
        Game::instance()->mDifficulty = difficulty;
        auto* triple = dynamic_cast<LaserTriple*>(build("laser-triple.xml", 158.0f, 100.0f));
        ASSERT_NE(triple, nullptr);
        for (int i = 0; i < 5; ++i)
            frame(0.004f);
        for (int side = 0; side < 2; ++side) {
            const AbstractPart* part = triple->findPart(side == 0 ? "left-side" : "right-side");
            ASSERT_NE(part, nullptr);
            EXPECT_GE(part->mHealth, 50.0f) << "side " << side;
            ASSERT_NE(triple->getEffect(side), nullptr);
            EXPECT_FALSE(triple->getEffect(side)->mVisible) << "side " << side << " burns from the start";
        }
        deletePlatforms();
    }
}

}  // namespace
