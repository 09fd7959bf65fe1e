#pragma once

#include "entity/abstractentity.h"
#include "modifier/modifiable.h"

#include <memory>
#include <string>

class hgeSprite;

// A glass splinter: it falls, spins and fades out somewhere over the picture
// of the crack that dropped it.
class FragmentGlass : public AbstractEntity, public Modifiable
{
public:
    // The named sprite must exist; (x, y, width, height): the crack's picture.
    FragmentGlass(const std::string& sprite, float x, float y, float width, float height);
    ~FragmentGlass() override;

    void update(float dt) override;
    void render() override;
    void process() override;

    // Its fade has ended.
    bool isFaded() const { return !hasModifiers(); }

    std::unique_ptr<hgeSprite> mSprite;
    float mRotationSpeed = 0.0f;
    float mDirection = 1.0f;
};
