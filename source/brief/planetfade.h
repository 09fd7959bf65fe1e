#pragma once

#include <memory>

class Effect;
class Listener;
class hgeSprite;

// The one running fade of a planet picture (the planet on the map, its
// photo): a new fade replaces the running one; a fade-out tells its listener
// at the end, which then hides the picture.
class PlanetFade
{
public:
    PlanetFade();
    ~PlanetFade();

    void fadeIn(hgeSprite* sprite, float speed);
    void fadeOut(hgeSprite* sprite, float speed, Listener* listener);
    void stop();
    // Runs the fade and forgets it once finished.
    void update(float dt);
    bool isRunning() const { return mEffect != nullptr; }

private:
    std::unique_ptr<Effect> mEffect;
};
