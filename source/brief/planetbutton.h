#pragma once

#include <guichan/widgets/button.hpp>

#include <memory>

class HGE;
class Radar;
class RotateWidget;
class hgeSprite;

// The clickable planet of the galaxy map (gcn id "planet"): its picture, the
// static ring under the mouse and the turning ring once selected. Whether a
// planet can be reached (opened, or its centre inside the radar) is decided
// here for every step that asks.
class PlanetButton : public gcn::Button
{
public:
    // Offset of the planet's centre from its corner.
    static constexpr int kCentre = 24;

    PlanetButton(hgeSprite* sprite, int x, int y);
    PlanetButton(const PlanetButton&) = delete;
    PlanetButton& operator=(const PlanetButton&) = delete;
    ~PlanetButton() override;

    // The planet's centre on the screen.
    void getCentre(int& x, int& y) const;
    // Strictly inside the radar circle.
    bool isInRadar() const;
    // Opened, or inside the radar.
    bool isReachable() const { return mOpened || isInRadar(); }

    void draw(gcn::Graphics* graphics) override;
    void logic() override;
    void mousePressed(gcn::MouseEvent& mouseEvent) override;

    void setRadar(Radar* radar) { mRadar = radar; }
    void setOpened(bool opened) { mOpened = opened; }
    bool isOpened() const { return mOpened; }
    void setSelected(bool selected) { mSelected = selected; }
    bool isSelected() const { return mSelected; }
    hgeSprite* getSprite() const { return mSprite; }
    bool hasMouse() const { return mHasMouse; }

private:
    HGE* mHge;
    Radar* mRadar = nullptr;
    bool mSelected = false;
    bool mOpened = false;
    hgeSprite* mSprite;
    hgeSprite* mRingStatic;
    std::unique_ptr<RotateWidget> mRing;
};
