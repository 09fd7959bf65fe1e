/*
 * Builds the installation scene: stage() loads the resources, aims the guns through the cursor
 * position, creates a platform for each layout() entry and arms a script that breaks the first one
 * once. The scene's own passes do the scrolling and the breaking.
 */
#include "scene/platformshow.h"

#include "cursor.h"
#include "enemy/part/abstractpart.h"
#include "enemy/platformplacement.h"
#include "helper/platformcreator.h"
#include "platform/abstractplatform.h"
#include "scene/testscene.h"

namespace PlatformShow {

namespace {

// Four seconds of scrolling, 160 pixels: the entry laid out at y 80 starts at -80.
constexpr float kLeadIn = 4.0f * kSpeed;

}  // namespace

const std::vector<Placement>& layout()
{
    static const std::vector<Placement> placements = {
        {"platform.xml", 90.0f, 80.0f},    {"platform1.xml", 400.0f, 40.0f}, {"platform-rotate.xml", 780.0f, 90.0f},
        {"spray.xml", 160.0f, 340.0f},     {"platform.xml", 660.0f, 330.0f}, {"platform-action.xml", 0.0f, -500.0f},
    };
    return placements;
}

void stage(TestScene& scene)
{
    scene.loadResources("data\\config\\levels\\level-01-resource.xml");
    scene.loadResources("data\\config\\weapons-enemy.xml");
    Cursor::instance()->mX = 437.0f;
    Cursor::instance()->mY = 650.0f;
    for (const Placement& entry : layout()) {
        PlatformPlacement placement;
        placement.mFileName = entry.file;
        placement.mX = entry.x;
        placement.mY = entry.y - kLeadIn;
        placement.mSpeed = kSpeed;
        // release() hands ownership to the scene, which deletes the platform.
        scene.addPlatform(PlatformCreator::create(placement).release());
    }
    // This is the first layout entry only if the scene held no platforms before. The script keeps
    // the raw pointer, so the platform must stay in the scene until kBreakTime; after that the
    // broken flag keeps the script from touching it.
    AbstractPlatform* first = scene.mPlatforms.front();
    scene.mScript = [first, broken = false](TestScene& running) mutable {
        if (broken || running.mClock < kBreakTime)
            return;
        broken = true;
        if (AbstractPart* body = first->findPart("body"))
            body->mHealth = 0.0f;
    };
}

}  // namespace PlatformShow
