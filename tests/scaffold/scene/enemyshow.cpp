/*
 * Plays a level file's enemy waves on a test scene. stage() loads the resources, reads the waves
 * and leaves the scene a script that owns them. At the end of a logic pass the script steps each
 * wave by the fixed frame time, adds the enemies that are due, then updates the formation groups.
 */
#include "scene/enemyshow.h"

#include "enemy/abstractenemy.h"
#include "enemy/enemydescription.h"
#include "helper/enemycreator.h"
#include "helper/utilslevel.h"
#include "helper/utilsxml.h"
#include "scene/formationgroups.h"
#include "scene/testscene.h"

#include <pugixml.hpp>

#include <memory>
#include <vector>


namespace EnemyShow {

namespace {

struct Waves
{
    std::vector<std::unique_ptr<EnemyDescription>> waves;
    FormationGroups groups;
};

// The level's spawning rule: from its delay on, every interval, for its
// duration.
void spawn(TestScene& scene, EnemyDescription& wave)
{
    wave.mClock += kFrameTime;
    wave.mSpawnTimer += kFrameTime;
    // The timer also runs during the delay: counting from 0, with delay 2 and interval 1, the
    // first batch comes as soon as the delay ends.
    if (wave.mClock < wave.mDelay || wave.mClock - wave.mDelay > wave.mDuration + wave.mTimeOffset ||
        wave.mSpawnTimer < wave.mInterval)
        return;
    wave.mSpawnTimer = 0.0f;
    for (const auto& enemy : EnemyCreator::createEnemies(wave))
        scene.addEnemy(enemy);
}

}  // namespace

void stage(TestScene& scene, const std::string& levelFile, float startClock)
{
    // A scene that has loaded no level's looks flies the first mission's.
    if (!scene.hasLevelResources())
        scene.loadResources("data\\config\\levels\\level-01-resource.xml");
    scene.loadResources("data\\config\\weapons-enemy.xml");
    // Shared because std::function needs a copyable callable, and a vector of unique_ptr can't be
    // copied.
    auto show = std::make_shared<Waves>();
    const auto document = Utils::loadXmlDocument(levelFile);
    for (const pugi::xml_node element : document->child("root").children("enemy")) {
        show->waves.push_back(Utils::readEnemyDescription(element));
        // With startClock 10, a wave of delay 5, duration 3 and no offset is already over and
        // never spawns.
        show->waves.back()->mClock = startClock;
    }
    scene.mScript = [show](TestScene& running) {
        for (const auto& wave : show->waves)
            spawn(running, *wave);
        show->groups.update(running.mEnemies, kFrameTime);
    };
}

}  // namespace EnemyShow
