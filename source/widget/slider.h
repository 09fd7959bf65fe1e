#pragma once

#include <guichan/widgets/slider.hpp>

#include <string>

class HGE;
class hgeSprite;

// A horizontal slider drawn as a borrowed track picture with a thumb picture
// on it; the thumb is the marker, so it travels from 0 to width - thumb width.
// Value, dragging, keys and action events are guichan's.
class Slider : public gcn::Slider
{
public:
    Slider(const std::string& actionEventId, double scaleStart, double scaleEnd);
    Slider(const Slider&) = delete;
    Slider& operator=(const Slider&) = delete;
    ~Slider() override;

    // Throws gcn::Exception for a null sprite.
    void setSpriteTrack(hgeSprite* sprite);
    // Sizes the slider to (track width, thumb height) with the thumb's width
    // as the marker length; set the track first. Throws for a null sprite.
    void setSpriteThumb(hgeSprite* sprite);

    hgeSprite* getSpriteTrack() const { return mSpriteTrack; }
    hgeSprite* getSpriteThumb() const { return mSpriteThumb; }

    void draw(gcn::Graphics* graphics) override;

protected:
    HGE* mHge;
    hgeSprite* mSpriteTrack = nullptr;
    hgeSprite* mSpriteThumb = nullptr;
    // The track picture's height, read once instead of every frame.
    int mTrackHeight = 0;
};
