// The final battle's light interceptor as the shipped mission 14 sends it:
// it flies its curve, ends it where the curve ends and stays there in reach
// of the guns, also when its lower wings are shot off near the end or after
// it (the hover rule stops it where it stands), and so does the next life's.

#include "last_enemy_support.h"
#include "shipped_game_dir.h"

#include "enemy/behaviour/curve.h"
#include "enemy/enemydescription.h"
#include "enemy/interceptorblacklight.h"
#include "helper/enemycreator.h"
#include "helper/property.h"
#include "helper/utilsgeometry.h"
#include "helper/utilslevel.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Where a sweeping pilot's guns reach the ship's middle: clear of the HUD at
// the top left and of the screen's edges.
constexpr float kReachLeft = 150.0f;
constexpr float kReachRight = 874.0f;
constexpr float kReachTop = 150.0f;
constexpr float kReachBottom = 600.0f;
// How far a hover carries the ship from where it stopped: the curve's end
// hover (10 x 5) and the wounded hover (30 x 10) each sway it by at most
// 2 x factor / (pi / 2) px.
constexpr float kHoverSway = 60.0f;

// When the lower wings are shot off, if at all.
enum class WingsLost { Never, OnTheLastLegs, AfterTheEnd };

struct InterceptorLife
{
    const char* name;
    WingsLost wings;
};

const InterceptorLife kInterceptorLives[] = {
    {"unhurt", WingsLost::Never},
    {"wings lost on the last legs of the curve", WingsLost::OnTheLastLegs},
    {"wings lost 3 s after the curve's end", WingsLost::AfterTheEnd},
};

class FinalBattleInterceptorTest : public LastEnemyTest
{
protected:
    FinalBattleInterceptorTest() { mResourceFile = "data\\config\\levels\\level-14-resource.xml"; }

    void SetUp() override
    {
        LastEnemyTest::SetUp();
        if (HasFatalFailure())
            return;
        // The mission's formations, as its level state sets them.
        mPlanetBefore = Property::getInt("current-planet-id");
        Property::setInt("current-planet-id", 14);
        mStep = shippedInterceptorStep();
    }

    void TearDown() override
    {
        Property::setInt("current-planet-id", mPlanetBefore);
        LastEnemyTest::TearDown();
    }

    // The director's interceptor step of the shipped level file, read as the
    // level reads its waves (its curves in the folder "14").
    static std::unique_ptr<EnemyDescription> shippedInterceptorStep()
    {
        const pugi::xml_document level = loadShippedXml(shippedConfigDir() / "levels" / "level-14.xml");
        for (const pugi::xml_node& wave : level.child("root").children("enemy")) {
            if (std::string(wave.attribute("name").value()) != "sequence-enemy")
                continue;
            for (const pugi::xml_node& step : wave.children("enemy")) {
                if (std::string(step.attribute("name").value()) == "interceptor-black-light.xml")
                    return Utils::readEnemyDescription(step);
            }
        }
        ADD_FAILURE() << "level-14.xml has no interceptor step in its director";
        return nullptr;
    }

    // The last sample the curve file's path flies to.
    static PathPoint lastSampleOf(const std::string& curve)
    {
        bool cycle = false;
        bool rotate = false;
        const std::vector<std::vector<PathPoint>> groups = EnemyCreator::loadCurve(curve, cycle, rotate);
        float t = 0.0f;
        float last = 0.0f;
        while (t < 1.0f) {
            last = t;
            t += CurvePath::kStep;
        }
        return CurvePath::evaluate(groups.back(), last);
    }

    static const Curve* flyingCurve(const InterceptorBlackLight& light)
    {
        const auto* curve = dynamic_cast<const Curve*>(light.frontBehaviour());
        return curve && curve->path().running() ? curve : nullptr;
    }

    static void loseLowerWings(InterceptorBlackLight& light)
    {
        for (const char* wing : {"wing-left-down", "wing-right-down"}) {
            if (AbstractPart* part = light.findPart(wing))
                part->mHealth = -1.0f;
        }
    }

    // Runs the seconds, the ship alive, in reach and near where it stopped
    // every frame.
    void expectHoveringNear(const InterceptorBlackLight& light, const PathPoint& stop, float seconds,
                            const std::string& when)
    {
        const int frames = static_cast<int>(seconds / 0.004f);
        for (int frame = 0; frame < frames; ++frame) {
            runFrame();
            const bool inReach = light.mX >= kReachLeft && light.mX <= kReachRight && light.mY >= kReachTop &&
                                 light.mY <= kReachBottom;
            const float away = Utils::distance(light.mX, light.mY, stop.x, stop.y);
            if (light.mDead || !inReach || away > kHoverSway) {
                ADD_FAILURE() << when << ", " << frame * 0.004f << " s on: at (" << light.mX << ", " << light.mY
                              << "), " << away << " px from where it stopped (" << stop.x << ", " << stop.y
                              << ")" << (light.mDead ? ", gone" : "");
                return;
            }
        }
    }

    void flyOneLife(const InterceptorLife& life, const PathPoint& curveEnd)
    {
        EnemyDescription step = *mStep;
        auto light = std::dynamic_pointer_cast<InterceptorBlackLight>(EnemyCreator::createEnemies(step).front());
        ASSERT_TRUE(light);
        mScene->addEnemy(light);

        // Onto the last legs: the last two samples.
        for (int frame = 0; frame < 10000; ++frame) {
            const Curve* curve = flyingCurve(*light);
            if (!curve || curve->path().t() > 1.0f - 2.5f * CurvePath::kStep)
                break;
            runFrame();
        }
        ASSERT_TRUE(flyingCurve(*light)) << "the curve ended early";
        PathPoint stop = curveEnd;
        if (life.wings == WingsLost::OnTheLastLegs) {
            loseLowerWings(*light);
            runFrame();
            // The hover rule stops it where it stands.
            stop = PathPoint{light->mX, light->mY, 0};
            EXPECT_EQ(light->getBehaviourName(), "ellipse");
        }
        for (int frame = 0; frame < 2500 && flyingCurve(*light); ++frame)
            runFrame();
        ASSERT_FALSE(flyingCurve(*light)) << "the curve never ended";
        if (life.wings != WingsLost::OnTheLastLegs) {
            EXPECT_NEAR(light->mX, curveEnd.x, 2.0f);
            EXPECT_NEAR(light->mY, curveEnd.y, 2.0f);
        }
        if (life.wings == WingsLost::AfterTheEnd) {
            expectHoveringNear(*light, stop, 3.0f, "after the curve");
            loseLowerWings(*light);
            runFrame();
            EXPECT_FALSE(light->hasPart("wing-left-down"));
            EXPECT_FALSE(light->hasPart("wing-right-down"));
        }
        expectHoveringNear(*light, stop, 8.0f, "hovering");

        // Gone before the next life comes.
        light->setDead(true);
        for (int frame = 0; frame < 250 && !light->getParts().empty(); ++frame)
            runFrame();
        EXPECT_TRUE(light->getParts().empty());
    }

    std::unique_ptr<EnemyDescription> mStep;
    int mPlanetBefore = 0;
};

// Two lives each: the second interceptor is built from the same step after
// the first one is gone, as a restarted battle builds it.
TEST_F(FinalBattleInterceptorTest, EndsItsCurveWhereTheCurveEndsAndStaysInReach)
{
    ASSERT_TRUE(mStep);
    ASSERT_EQ(mStep->mCurve, "14\\interceptor");
    const PathPoint curveEnd = lastSampleOf(mStep->mCurve);
    // The curve file's end point, give or take the last sample's step.
    EXPECT_NEAR(curveEnd.x, 512.0f, 25.0f);
    EXPECT_NEAR(curveEnd.y, 240.0f, 25.0f);
    for (const InterceptorLife& life : kInterceptorLives) {
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(std::string(life.name) + ", life " + std::to_string(round));
            flyOneLife(life, curveEnd);
            if (HasFatalFailure())
                return;
        }
    }
}

}  // namespace
