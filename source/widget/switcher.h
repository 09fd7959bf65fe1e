#pragma once

// A left/right selector: one label of an ordered list shows between two
// arrow buttons, and a click cross-fades to the previous or next label.
// Each label carries a value (the settings window's difficulty).

#include "modifier/appearancelistener.h"
#include "modifier/modifiable.h"

#include <guichan/actionlistener.hpp>
#include <guichan/mouselistener.hpp>
#include <guichan/widgets/container.hpp>

#include <string>
#include <vector>

class HGE;
class ImageButton;

namespace gcn {
class Label;
}

class Switcher : public gcn::Container,
                 public gcn::ActionListener,
                 public gcn::MouseListener,
                 public Modifiable,
                 public AppearanceListener
{
public:
    // One choice: its text (a label of its own, never added to the
    // container; the fades act on its colour) and its value.
    struct Entry
    {
        gcn::Label* mLabel;
        int mValue;
    };

    Switcher();
    Switcher(const Switcher&) = delete;
    Switcher& operator=(const Switcher&) = delete;
    ~Switcher() override;

    // Appends a choice.
    void addLabel(const std::string& text, int value);
    // The buttons are placed by the caller; the switcher owns them.
    void setLeftButton(ImageButton* button);
    // The switcher ends where this button ends.
    void setRightButton(ImageButton* button);

    // The first choice with that value; 1 (with a warning) when none has it.
    int indexOf(int value) const;

    const std::vector<Entry>& getEntries() const { return mLabels; }
    int getCurrentIndex() const { return mCurrentIndex; }
    void setCurrentIndex(int index) { mCurrentIndex = index; }
    // The current choice's value.
    int getCurrentValue() const;

    void draw(gcn::Graphics* graphics) override;
    // The buttons, then the fades by the frame time.
    void logic() override;
    void action(const gcn::ActionEvent& event) override;
    void mouseEntered(gcn::MouseEvent& event) override;
    // The old text has faded out: the next one fades in.
    void onAction(const std::string& name) override;

private:
    // The current index names a label.
    bool hasCurrent() const;
    void fadeOut(const char* id);

    HGE* mHge;
    std::vector<Entry> mLabels;
    int mCurrentIndex = 2;
    ImageButton* mLeftButton = nullptr;
    ImageButton* mRightButton = nullptr;
};
