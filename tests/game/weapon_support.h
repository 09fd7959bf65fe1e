// Shared by the missile and enemy-shot tests: a game folder whose resource
// file names every picture, animation and particle system the shots take
// (small plain images; a steady test trail and a short test burst), and
// frame drivers that run shots as the level's lists do.
#pragma once

#include "gamefolder_fixture.h"

#include "hge/hgeparticle.h"
#include "resourcemanager.h"
#include "weapon/abstractweapon.h"

#include <string>
#include <vector>

class ShotFixture : public GameFolderTest
{
protected:
    // Endless trail: 200 particles a second, 0.1 s each. Burst: 0.05 s of
    // 400 a second, 0.1 s each.
    static constexpr const char* kTrail = "stream.psi";
    static constexpr const char* kBurst = "burst.psi";

    void SetUp() override
    {
        GameFolderTest::SetUp();
        folder().writePng("data\\w\\dot.png", 32, 32);
        // Four frames of 10 x 6 side by side.
        folder().writePng("data\\w\\strip.png", 40, 6);
        folder().writePng("data\\w\\shot.png", 8, 4);
        folder().writePng("data\\w\\gear.png", 30, 84);
        folder().writePng("data\\w\\wave.png", 64, 64);
        folder().copyFixture("weapon/stream.psi", "data\\w\\stream.psi");
        folder().copyFixture("weapon/burst.psi", "data\\w\\burst.psi");
    }

    // Writes and loads a resource file holding the art every shot takes plus
    // the given extra sections' elements (weapons, rockets).
    void loadArt(const std::string& weapons = "", const std::string& rockets = "",
                 const std::string& file = "data\\config\\art.xml")
    {
        std::string xml = "<?xml version=\"1.0\"?>\n<root>\n<sprites>\n";
        xml += "<sprite name=\"dot\" file=\"data\\w\\dot.png\"/>\n";
        for (const char* name : {"shot", "shot-shade", "shot-blue-original", "weapon-vulcan-01",
                                 "weapon-gauss-01", "weapon-gauss-02", "blast-wave-04"})
            xml += std::string("<sprite name=\"") + name + "\" file=\"data\\w\\shot.png\"/>\n";
        xml += "<sprite name=\"gear\" file=\"data\\w\\gear.png\"/>\n";
        xml += "</sprites>\n<animations>\n";
        for (const char* name : {"weapon-simple-01", "weapon-fragmentary-01", "weapon-homing-01",
                                 "weapon-homing-02", "black-hole", "anim", "mine-round"})
            xml += std::string("<animation name=\"") + name +
                   "\" file=\"data\\w\\strip.png\" frames=\"4\" fps=\"10\" width=\"10\" height=\"6\"/>\n";
        xml += "</animations>\n<particles>\n";
        for (const char* name : {"simple-01-trail", "fragmentary-01-trail", "homing-01-trail", "homing-02-trail",
                                 "trail", "body", "shot-gate", "shot-geo-red-plasma-child"})
            xml += std::string("<particle name=\"") + name + "\" file=\"data\\w\\" + kTrail + "\" sprite=\"dot\"/>\n";
        for (const char* name : {"simple-01-explosion", "fragmentary-01-explosion", "homing-01-explosion",
                                 "homing-02-explosion", "weapon-explosion", "gauss-2-explosion",
                                 "mine-teleport"})
            xml += std::string("<particle name=\"") + name + "\" file=\"data\\w\\" + kBurst + "\" sprite=\"dot\"/>\n";
        xml += "</particles>\n<weapons>\n" + weapons + "</weapons>\n<rockets>\n" + rockets + "</rockets>\n</root>\n";
        folder().writeText(file, xml);
        ResourceManager::instance()->load(file);
    }

    // The sounds asked for since the test began, in order (none is loaded,
    // so each one leaves its warning).
    std::vector<std::string> soundsPlayed() const
    {
        std::vector<std::string> sounds;
        const std::string prefix = "WARNING: Can not find effect \"";
        for (const std::string& message : logMessages()) {
            if (message.rfind(prefix, 0) == 0)
                sounds.push_back(message.substr(prefix.size(), message.size() - prefix.size() - 1));
        }
        return sounds;
    }

    // One frame of a shot list: the logic pass, then the update pass.
    static void frame(AbstractWeapon& weapon, float dt)
    {
        weapon.process();
        weapon.update(dt);
    }

    // Frames until the dead flag or the limit; the number of frames run.
    static int runUntilDead(AbstractWeapon& weapon, float dt, int limit)
    {
        int frames = 0;
        while (!weapon.mDead && frames < limit) {
            frame(weapon, dt);
            ++frames;
        }
        return frames;
    }
};
