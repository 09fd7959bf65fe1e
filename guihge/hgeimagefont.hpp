// guichan's font on the engine: an engine bitmap font (hgeFont) loaded from a
// ".fnt" file, measured and drawn through guichan's font interface.
#pragma once

#include <guichan/font.hpp>

#include <string>

class hgeFont;

namespace gcn {

class HGEImageFont : public Font {
public:
    explicit HGEImageFont(const std::string& filename);
    HGEImageFont(const HGEImageFont&) = delete;
    HGEImageFont& operator=(const HGEImageFont&) = delete;
    ~HGEImageFont() override;

    int getWidth(const std::string& text) const override;
    int getHeight() const override;
    int getStringIndexAt(const std::string& text, int x) const override;
    // Draws in the graphics' current colour, relative to its clip area.
    void drawString(Graphics* graphics, const std::string& text, int x, int y) override;

    // The engine font behind this one.
    virtual hgeFont* getFont() const;

protected:
    hgeFont* mHGEFont;
};

}  // namespace gcn
