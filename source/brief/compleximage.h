#pragma once

#include <guichan/widgets/container.hpp>

#include <memory>

class HGE;
class hgeSprite;

// A planet's star on the galaxy map: the picture, and a hover area of its
// own size centred on it (the task planet listens to that area only).
class ComplexImage : public gcn::Container
{
public:
    ComplexImage(hgeSprite* sprite, int x, int y, int hitWidth, int hitHeight);
    ComplexImage(const ComplexImage&) = delete;
    ComplexImage& operator=(const ComplexImage&) = delete;
    ~ComplexImage() override;

    void setHitArea(int width, int height);
    gcn::Container* getHoverArea() const { return mHoverArea.get(); }

    void draw(gcn::Graphics* graphics) override;

private:
    HGE* mHge;
    std::unique_ptr<gcn::Container> mHoverArea;
    hgeSprite* mSprite;
};
