// The font of the game's widgets: guichan's engine font, measured and drawn
// with the game's own MyFont loaded from the same file, so that widgets and
// game objects show text alike.
#pragma once

#include <hgeimagefont.hpp>

#include <memory>
#include <string>

class MyFont;

class HGEImageFont : public gcn::HGEImageFont {
public:
    explicit HGEImageFont(const std::string& filename);
    ~HGEImageFont() override;

    // The widest line, plus one.
    int getWidth(const std::string& text) const override;
    int getHeight() const override;
    // The index of the character under x; the text's length beyond its end.
    int getStringIndexAt(const std::string& text, int x) const override;
    // Left-aligned in the graphics' current colour, relative to its clip area.
    void drawString(gcn::Graphics* graphics, const std::string& text, int x, int y) override;
    // Not available for the game's fonts: logs and gives none.
    hgeFont* getFont() const override;

    MyFont& getMyFont() const { return *mFont; }

private:
    std::unique_ptr<MyFont> mFont;
};
