#pragma once

#include <guichan/widgets/window.hpp>

class HGE;
class hgeSprite;

// A window drawn as one borrowed background picture, its children, and its
// caption over them at mCaptionTop; no frame and no title bar.
// WidgetFactory::setupWindow fills the settings from a layout element.
class ImageWindow : public gcn::Window
{
public:
    ImageWindow();
    ImageWindow(const ImageWindow&) = delete;
    ImageWindow& operator=(const ImageWindow&) = delete;
    ~ImageWindow() override;

    void draw(gcn::Graphics* graphics) override;

    hgeSprite* mBackground = nullptr;
    // The caption's y relative to the window.
    int mCaptionTop = 0;

protected:
    HGE* mHge;
};
