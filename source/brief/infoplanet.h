#pragma once

#include <guichan/mouselistener.hpp>
#include <guichan/widgets/container.hpp>

#include <deque>
#include <memory>
#include <string>

class HGE;
class Image;
class ScrollArea;
class TextBox;
class hgeAnimation;

// The pop-up beside a hovered planet: an animation plays, then a panel grows
// and types a scrolling readout, a character every 0.03 s. Leaving the
// planet closes it; the readout goes on where it stopped at the next hover.
class InfoPlanet : public gcn::Container, public gcn::MouseListener
{
public:
    static constexpr float kTypeDelay = 0.03f;
    static constexpr float kGrowSpeed = 150.0f;
    static constexpr int kOpenHeight = 50;

    // Takes the animation (its own copy).
    InfoPlanet(hgeAnimation* animation, int x, int y);
    InfoPlanet(const InfoPlanet&) = delete;
    InfoPlanet& operator=(const InfoPlanet&) = delete;
    ~InfoPlanet() override;

    // Shown with the animation from the start.
    void open();

    void logic() override;
    void draw(gcn::Graphics* graphics) override;
    void mouseExited(gcn::MouseEvent& mouseEvent) override;

    // The frame of its own (tests run it with their own clock).
    void step(float dt);

    bool isOpening() const { return mOpening; }
    float getPanelHeight() const { return mPanelHeight; }
    int getTypedCount() const { return mTypedCount; }
    const std::string& getTyped() const;
    gcn::Container* getPanel() const { return mPanel.get(); }

private:
    void fillLines();
    void typeOne();
    void close();

    HGE* mHge;
    bool mOpening = false;
    std::unique_ptr<hgeAnimation> mAnimation;
    std::unique_ptr<Image> mPicture;
    std::unique_ptr<TextBox> mTextBox;
    std::unique_ptr<ScrollArea> mScrollArea;
    std::unique_ptr<gcn::Container> mPanel;
    float mPanelHeight = 1.0f;
    int mTypedCount = 0;
    float mTypeTimer = 0.0f;
    std::deque<std::string> mLines;
    std::string mCurrentLine;
    std::string mTyped;
    int mLengthLimit = 0;
};
