#pragma once

#include "modifier/modifier.h"

class hgeSprite;

// The hit flash: the sprite turns opaque red at once, then green and blue
// climb back to white at 400 per second.
class RedModifier : public Modifier
{
public:
    explicit RedModifier(hgeSprite* sprite);
    RedModifier(hgeSprite* sprite, const std::string& name);

    void update(float dt) override;
    void apply() override;
    bool isFinished() override;

    float getLevel() const { return mLevel; }

private:
    hgeSprite* mSprite;
    float mLevel = 0.0f;
    float mRate = 400.0f;
};
