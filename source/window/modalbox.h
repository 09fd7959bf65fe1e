#pragma once

#include "modifier/appearancelistener.h"

#include <guichan/actionlistener.hpp>
#include <guichan/mouselistener.hpp>
#include <guichan/widgets/container.hpp>

#include <memory>
#include <string>
#include <vector>

class Appearance;
class HGE;
class Image;
class TextBox;
class hgeSprite;

namespace gcn {
class Color;
class Font;
class Label;
}

// A modal box over the whole screen: a black backdrop fading in to alpha 90
// while a picture window slides down into the centre of the screen and its
// texts and buttons fade in. The backdrop takes every mouse event while the
// box is shown. Once closed the box hides itself; its owner removes and
// deletes it. The box owns the widgets it creates and the appearances it
// runs.
class ModalBox : public gcn::Container,
                 public gcn::ActionListener,
                 public AppearanceListener,
                 public gcn::MouseListener
{
public:
    static constexpr int kBackdropAlpha = 90;

    ModalBox(const ModalBox&) = delete;
    ModalBox& operator=(const ModalBox&) = delete;
    ~ModalBox() override;

    void draw(gcn::Graphics* graphics) override;
    void logic() override;
    // The closing slide has ended: the box hides itself.
    void onWidgetAppearanceFinished(const std::string& widgetId,
                                    const std::string& appearanceName) override;
    // On the buttons the box listens to.
    void mouseEntered(gcn::MouseEvent& mouseEvent) override;

    gcn::Container* getWindow() const { return mWindow.get(); }
    Image* getPicture() const { return mPicture.get(); }
    const std::vector<Appearance*>& getAppearances() const { return mRunning; }
    bool isClosing() const { return mClosing; }

protected:
    // The box with its id, and its window (id windowId) holding the picture,
    // centred on the screen.
    ModalBox(const std::string& id, hgeSprite* picture, const std::string& windowId);

    // Keeps the widget for deletion with the box and places it in the window.
    template <class W>
    W* addToWindow(W* widget, int x, int y)
    {
        widget->setPosition(x, y);
        mWindow->add(widget);
        mWidgets.emplace_back(widget);
        return widget;
    }

    // The boxes' text colour, still transparent: the opening fades it in.
    static gcn::Color textColour();
    // A label in the text colour, sized to its text.
    gcn::Label* makeLabel(const std::string& caption, gcn::Font* font, const std::string& id);
    // The read-only text "textbox" in the text colour, placed in the window,
    // wrapped at the width in its own font and clipped to its text area of
    // areaWidth x areaHeight (which keeps it off the buttons).
    TextBox* addText(const std::string& text, gcn::Font* font, int x, int y, int wrapWidth, int areaWidth,
                     int areaHeight);

    // The slide and the backdrop fade in; the widgets are those that fade.
    void open(std::vector<gcn::Widget*> fadedWidgets);
    // The slide out and the backdrop fade out; false (and nothing started)
    // when the box is already closing.
    bool close();

    static void playSound(const std::string& name);

    HGE* mHge;
    std::unique_ptr<gcn::Container> mWindow;
    std::unique_ptr<Image> mPicture;
    std::vector<gcn::Widget*> mFadedWidgets;
    std::vector<Appearance*> mRunning;

private:
    std::vector<std::unique_ptr<gcn::Widget>> mWidgets;
    bool mClosing = false;
};
