#pragma once

// Resource description files for the resource manager tests, written into
// the game folder.

#include "gamefolder_fixture.h"
#include "resourcemanager.h"

#include <string>

class ResourceManagerTest : public GameFolderTest
{
protected:
    ResourceManager* manager() { return ResourceManager::instance(); }

    // Writes a description file whose root holds the given sections.
    void writeResources(const std::string& dataPath, const std::string& sections)
    {
        folder().writeText(dataPath, "<?xml version=\"1.0\"?>\n<root>\n" + sections + "</root>\n");
    }

    // One plain sprite, one sheet of two rects, strings, an animation and a
    // particle system, all loose on disk.
    void writeArt()
    {
        folder().writePng("data\\sprites\\ship.png", 8, 4);
        folder().writePng("data\\sprites\\sheet.png", 32, 32);
        folder().writePng("data\\sprites\\boom.png", 64, 16);
        folder().writePng("data\\sprites\\dot.png", 32, 32);
        folder().copyFixture("hge/trail.psi", "data\\particles\\trail.psi");
        writeResources("data\\config\\art.xml", R"(
  <sprites>
    <sprite name="ship" file="data\sprites\ship.png"/>
    <sprite file="data\sprites\dot.png"/>
    <sprite name="sheet" file="data\sprites\sheet.png">
      <rect name="icon-a" x="0" y="0" width="16" height="8"/>
      <rect name="icon-b" x="16" y="8" width="10" height="12"/>
    </sprite>
  </sprites>
  <strings>
    <string name="title" text="Zarvo"/>
    <string name="blank" text=""/>
  </strings>
  <animations>
    <animation name="boom" file="data\sprites\boom.png" frames="4" width="16" height="16" fps="10"/>
  </animations>
  <particles>
    <particle file="data\particles\trail.psi" sprite="dot"/>
  </particles>
)");
    }
};
