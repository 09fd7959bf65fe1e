// A game folder with the resources of the player's guns: small shot
// sprites of known sizes, a short burst and an endless trail for every
// particle system, the fulgurator's discharge strip and the blast-wave
// rings, loaded as data\config\weapons-user.xml, plus the ship size. The
// level-world context has a gun-shot list; shots queued in it are freed
// after the test.
#pragma once

#include "gamefolder_fixture.h"
#include "levellists.h"

#include <memory>
#include <string>
#include <vector>

class AbstractWeapon;

class GunsTest : public GameFolderTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The resource file with these weapon descriptions (inside <weapons>);
    // loads it unless load is false. The sprite, particle system or
    // animation named omit is left out.
    void writeResources(const std::string& weapons, bool load = true, const std::string& omit = "");

    // Takes the queued player shots; the test owns them from now on.
    std::vector<std::unique_ptr<AbstractWeapon>> takePending();

    // Logic pass then update pass, as the level runs a shot, n times.
    static void run(AbstractWeapon& shot, float dt, int frames = 1);

    // The mouse position the cursor copied from the input this frame.
    static void setMouse(float x, float y);

    WeaponList mGunShots;
};
