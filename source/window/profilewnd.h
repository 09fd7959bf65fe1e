#pragma once

#include "helper/profilemodel.h"
#include "widget/appearancewindow.h"

#include <guichan/actionlistener.hpp>
#include <guichan/keylistener.hpp>

#include <memory>
#include <string>
#include <vector>

namespace gcn {
class ListBox;
class ScrollArea;
}  // namespace gcn

namespace pugi {
class xml_node;
}

class Profile;
class ProfileListener;
class SimpleImageButton;
class TextField;

// The main menu's choice of player: the profiles of profile.dat in a list, a
// name field (12 characters at most) and the buttons create, remove, select
// and back, laid out from the "profile" element of menu.xml. The window owns
// the records it lists and keeps profile.dat in step with the list; the
// player's decisions go to the profile listener, the back button's action to
// the listener given at construction.
class ProfileWnd : public AppearanceWindow, public gcn::ActionListener, public gcn::KeyListener
{
public:
    static constexpr unsigned int kMaxNameLength = 12;

    // The layout must hold the scroll area, the text field and the four
    // buttons; a missing one, or a widget of an unknown xtype, ends the
    // program.
    ProfileWnd(const pugi::xml_node& element, gcn::ActionListener* listener);
    ~ProfileWnd() override;

    // Reads every profile of profile.dat into the list; the last one flagged
    // current becomes current. Without one, a new profile named by the
    // string "label-noname" is made current (and stored).
    Profile* loadProfiles();
    // A new player's record, added to the list and to profile.dat, current.
    Profile* createProfile(const std::string& name);
    // A fresh record of the record's name takes its place in the list and in
    // profile.dat (a finished campaign starts over); the old record is
    // deleted.
    Profile* recreateProfile(Profile* record);
    // Selects the record in the list (when it is there); empties the name.
    void selectProfile(Profile* profile);
    Profile* getSelected() const;
    Profile* findByName(const std::string& name) const;
    // profile.dat becomes the list. A failed write is logged and the file
    // keeps what it held. Whether the list was stored.
    bool saveProfiles();
    // Called every frame: create needs a name, remove and select a selection,
    // select, remove and back a profile.
    void updateButtons();

    void action(const gcn::ActionEvent& actionEvent) override;
    void mouseEntered(gcn::MouseEvent& mouseEvent) override;

    void setProfileListener(ProfileListener* listener) { mProfileListener = listener; }
    ProfileListener* getProfileListener() const { return mProfileListener; }

    Profile* getCurrent() const { return mCurrent; }
    const std::vector<Profile*>& getProfiles() const { return mModel->getProfiles(); }

    SimpleImageButton* getCreateButton() const { return mCreateButton.get(); }
    SimpleImageButton* getRemoveButton() const { return mRemoveButton.get(); }
    SimpleImageButton* getSelectButton() const { return mSelectButton.get(); }
    SimpleImageButton* getBackButton() const { return mBackButton.get(); }
    gcn::ListBox* getListBox() const { return mListBox.get(); }
    TextField* getNameField() const { return mNameField.get(); }
    gcn::ScrollArea* getScrollArea() const { return mScrollArea.get(); }

private:
    void buildButton(const pugi::xml_node& element, gcn::ActionListener* listener);
    void buildScrollArea(const pugi::xml_node& element);
    // A missing widget would only show as a crash much later.
    void checkLayout() const;

    void createFromField();
    void removeSelected();
    void selectFromList();

    std::vector<Profile*>& profiles() { return mModel->getProfiles(); }

    // Declared so that the widgets go before the model and the scroll area
    // last, after its content.
    std::unique_ptr<gcn::ScrollArea> mScrollArea;
    std::unique_ptr<ProfileModel> mModel;
    std::unique_ptr<SimpleImageButton> mCreateButton;
    std::unique_ptr<SimpleImageButton> mRemoveButton;
    std::unique_ptr<SimpleImageButton> mSelectButton;
    std::unique_ptr<SimpleImageButton> mBackButton;
    std::unique_ptr<gcn::ListBox> mListBox;
    std::unique_ptr<TextField> mNameField;
    Profile* mCurrent = nullptr;
    ProfileListener* mProfileListener = nullptr;
};
