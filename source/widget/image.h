#pragma once

#include <guichan/widget.hpp>

class HGE;
class hgeSprite;

// One picture, drawn at the widget's screen position. The sprite is borrowed.
class Image : public gcn::Widget
{
public:
    explicit Image(hgeSprite* sprite);
    Image(hgeSprite* sprite, int x, int y);
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image() override;

    void draw(gcn::Graphics* graphics) override;

    hgeSprite* getSprite() const { return mSprite; }

protected:
    HGE* mHge;
    hgeSprite* mSprite;
};
