#pragma once

#include "enemy/part/abstractpart.h"

#include <memory>
#include <string>

class hgeAnimation;

// A part drawn with its own playing copy of an animation; its size is the
// animation's frame size.
class PartAnim : public AbstractPart
{
public:
    explicit PartAnim(const std::string& animationName);
    ~PartAnim() override;

    void update(float dt) override;
    void render() override;
    // The red flash with the animation's own alpha.
    void process() override;
    void setHotSpot(float x, float y) override;
    HTEXTURE getTexture() override;

    hgeAnimation* getAnimation() const { return mImage.get(); }

private:
    std::unique_ptr<hgeAnimation> mImage;
};
