#pragma once

// A fade of one sprite, used for the planet pictures of the galaxy map. Its
// owner updates it every logic pass and deletes it once finished; the
// listener, when there is one, hears the effect's name once at the end.

#include <string>

class Listener;
class hgeSprite;

class Effect
{
public:
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;
    virtual ~Effect() = default;

    // Moves the alpha on, colours the sprite and reports the end.
    virtual void update(float dt) = 0;
    virtual void render() {}
    // Tells the listener once when finished.
    virtual void apply();
    virtual bool isFinished() = 0;
    virtual void start() {}
    // Starts over on another sprite.
    virtual void reset(hgeSprite* sprite) = 0;

    float getAlpha() const { return mAlpha; }
    // Alpha per second.
    void setSpeed(float speed) { mSpeed = speed; }

protected:
    Effect(hgeSprite* sprite, Listener* listener, float alpha);

    // White with the alpha.
    void colour();
    // The name the listener hears at the end.
    virtual const std::string& endName() const = 0;

    Listener* mListener;
    hgeSprite* mSprite;
    float mAlpha;
    float mSpeed = 950.0f;
    bool mReported = false;
};
