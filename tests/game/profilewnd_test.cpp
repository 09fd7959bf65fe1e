/*
 * Drives the profile window through its buttons, list and name field, and compares three things
 * after each step: the window's own list, the calls its listener received and the records in
 * profile.dat. A test usually writes the file first, then calls loadProfiles, then sends button
 * ids to the window. The window keeps its current profile apart from the flag stored in each
 * record, and several tests depend on that difference. The last test builds windows from damaged
 * layouts and checks the fatal message.
 */
#include "menuwnd_support.h"

#include "profile_support.h"
#include "widget/simpleimagebutton.h"
#include "widget/textfield.h"
#include "window/profilewnd.h"

#include <guichan/key.hpp>
#include <guichan/keyevent.hpp>
#include <guichan/widgets/listbox.hpp>
#include <guichan/widgets/scrollarea.hpp>

#include <filesystem>

using menuwnd::RecordingActionListener;
using menuwnd::RecordingProfileListener;
using profiletest::named;
using profiletest::readFile;
using profiletest::storedFile;
using profiletest::writeFile;

namespace {

// A relative path, so the tests write and read the same file in the current directory as
// Profile::loadAll does.
const char* const kFile = "profile.dat";

// Reads the file afresh, so it shows what was saved and not what the window holds in memory. A
// star marks a record whose current flag is set; more than one can have it.
std::vector<std::string> storedNamesMarked()
{
    std::vector<std::string> names;
    for (const Profile& record : Profile::loadAll())
        names.push_back(record.getName() + (record.isCurrent() ? "*" : ""));
    return names;
}

// The window's list in memory, which can differ from the file when a save fails.
std::vector<std::string> listedNames(const ProfileWnd& window)
{
    std::vector<std::string> names;
    for (const Profile* record : window.getProfiles())
        names.push_back(record->getName());
    return names;
}

// Hands each key straight to the field, so neither focus nor a visible window is needed. The
// length limit still applies, because the field itself handles the key.
void type(TextField* field, const std::string& text)
{
    for (char c : text) {
        gcn::KeyEvent event(field, false, false, false, false, gcn::KeyEvent::PRESSED, false, gcn::Key(c));
        field->keyPressed(event);
    }
}

}  // namespace

// Gives each test a fresh window with two recorders: mOutside is the action listener passed to the
// constructor, and mListener hears which profile was selected or cleared. No profiles are loaded
// yet; a test calls loadProfiles once its file is in place.
class ProfileWndTest : public MenuWindowTest
{
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        mWindow = add(new ProfileWnd(window("profile"), &mOutside));
        mWindow->setProfileListener(&mListener);
    }

    // Sends the button's id without a click, so it works while the window is hidden and reaches
    // the handler even where the button would be disabled.
    void press(const char* id) { send(*mWindow, nullptr, id); }

    ProfileWnd* mWindow = nullptr;
    RecordingActionListener mOutside;
    RecordingProfileListener mListener;
};

TEST_F(ProfileWndTest, LayoutGivesTheListFieldAndButtons)
{
    EXPECT_EQ(mWindow->getId(), "window-profile");
    EXPECT_FALSE(mWindow->isVisible());
    EXPECT_EQ(menuwnd::dimension(mWindow), (std::array<int, 4>{30, 40, 100, 30}));
    EXPECT_EQ(mWindow->mIconRect.width, 100.0f);

    gcn::ScrollArea* area = mWindow->getScrollArea();
    EXPECT_EQ(menuwnd::dimension(area), (std::array<int, 4>{20, 40, 200, 150}));
    EXPECT_EQ(area->getContent(), mWindow->getListBox());
    EXPECT_EQ(area->getHorizontalScrollPolicy(), gcn::ScrollArea::SHOW_NEVER);
    EXPECT_EQ(area->getVerticalScrollPolicy(), gcn::ScrollArea::SHOW_AUTO);
    gcn::ListBox* list = mWindow->getListBox();
    EXPECT_EQ(list->getWidth(), 200);
    EXPECT_EQ(list->getSelectionColor(), gcn::Color(163, 163, 163, 255));
    EXPECT_EQ(list->getForegroundColor(), gcn::Color(10, 20, 30, 255));
    // Building the window lists nothing; the list fills only with loadProfiles.
    EXPECT_EQ(list->getListModel()->getNumberOfElements(), 0);

    EXPECT_EQ(mWindow->getNameField()->mMaxLength, 12u);
    const std::pair<SimpleImageButton*, const char*> buttons[] = {
        {mWindow->getCreateButton(), "create-profile"},
        {mWindow->getRemoveButton(), "remove-profile"},
        {mWindow->getSelectButton(), "select-profile"},
        {mWindow->getBackButton(), "back-profile"},
    };
    for (const auto& [button, id] : buttons) {
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->getActionEventId(), id);
        EXPECT_EQ(button->getParent(), mWindow);
    }
    EXPECT_EQ(mWindow->getCreateButton()->getCaption(), "Create");
    // A button of another id is not made.
    mWindow->setVisible(true);
    // The layout makes the window 100 by 30, so both points below would lie outside it. Enlarged,
    // it can be searched there.
    mWindow->setSize(kBackW, kBackH);
    EXPECT_EQ(mWindow->getWidgetAt(260, 170), nullptr);
    // Shows that the lookup works at this size, so the null above means an empty spot and not a
    // failed search.
    EXPECT_EQ(mWindow->getWidgetAt(260, 130), mWindow->getSelectButton());
}

TEST_F(ProfileWndTest, WithoutAFileTheNonameProfileIsMadeAndStoredAlone)
{
    Profile* current = mWindow->loadProfiles();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getName(), "Pilot");
    EXPECT_TRUE(current->isCurrent());
    EXPECT_EQ(mWindow->getCurrent(), current);
    EXPECT_EQ(listedNames(*mWindow), std::vector<std::string>{"Pilot"});
    // The file holds this one record and nothing else, so the new profile was saved during
    // loading.
    EXPECT_EQ(readFile(kFile), current->toStored());
    // loadProfiles reports its choice by its return value and leaves the listener alone.
    EXPECT_TRUE(mListener.calls.empty());
}

TEST_F(ProfileWndTest, LoadKeepsFileOrderAndTheLastFlaggedRecordIsCurrent)
{
    // A partial record at the end is no profile and does not come back.
    writeFile(kFile, storedFile({named("ann", true), named("bob"), named("cid", true)}) + std::string(100, 'x'));
    // Both ann and cid carry the flag; the later one wins.
    Profile* current = mWindow->loadProfiles();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getName(), "cid");
    EXPECT_EQ(listedNames(*mWindow), (std::vector<std::string>{"ann", "bob", "cid"}));
    EXPECT_EQ(mWindow->getListBox()->getListModel()->getElementAt(1), "bob");

    mWindow->saveProfiles();
    // The 100 stray bytes are gone. Both flags are written back as they were read, so choosing cid
    // did not take the flag from ann.
    EXPECT_EQ(readFile(kFile), storedFile({named("ann", true), named("bob"), named("cid", true)}));

    // Loading again replaces the list.
    mWindow->loadProfiles();
    EXPECT_EQ(listedNames(*mWindow), (std::vector<std::string>{"ann", "bob", "cid"}));
}

TEST_F(ProfileWndTest, CreateMakesANewProfileOrReusesOneOfTheSameName)
{
    writeFile(kFile, storedFile({named("ann", true)}));
    mWindow->loadProfiles();
    TextField* field = mWindow->getNameField();

    // The name field takes 12 characters and ignores the 13th.
    type(field, "Bartholomew-X");
    EXPECT_EQ(field->getText(), "Bartholomew-");
    press("create-profile");
    EXPECT_EQ(field->getText(), "");
    EXPECT_EQ(listedNames(*mWindow), (std::vector<std::string>{"ann", "Bartholomew-"}));
    // The last word tells how the choice came about: "window" for a profile chosen or created by a
    // button here, "null" for one that became current because another was removed.
    EXPECT_EQ(mListener.calls, std::vector<std::string>{"selected Bartholomew- window"});
    EXPECT_EQ(mWindow->getCurrent(), mListener.last);
    EXPECT_EQ(mListener.last->getMissionCount(), 1);
    // Creating a profile leaves ann's flag set; moving it is up to the owner, and the recorder
    // does not do so.
    EXPECT_EQ(storedNamesMarked(), (std::vector<std::string>{"ann*", "Bartholomew-*"}));

    // An existing name selects that profile, with its mission count back at 1.
    mWindow->getProfiles()[0]->setMissionCount(7);
    type(field, "ann");
    press("create-profile");
    EXPECT_EQ(listedNames(*mWindow), (std::vector<std::string>{"ann", "Bartholomew-"}));
    EXPECT_EQ(mListener.calls.back(), "selected ann window");
    EXPECT_EQ(mWindow->getProfiles()[0]->getMissionCount(), 1);
    // The count of 7 was set only in memory, so a save made before the count was put back would
    // leave 7 in the file.
    EXPECT_EQ(Profile::loadAll()[0].getMissionCount(), 1);

    // An empty field creates nothing.
    press("create-profile");
    // Still the two calls from before, so the empty name did not reach the listener either.
    EXPECT_EQ(mListener.calls.size(), 2u);
    EXPECT_EQ(mWindow->getProfiles().size(), 2u);
}

TEST_F(ProfileWndTest, ButtonsFollowTheListTheSelectionAndTheName)
{
    writeFile(kFile, storedFile({named("ann", true), named("bob")}));
    mWindow->loadProfiles();
    mWindow->setVisible(true);  // a hidden window's buttons count as disabled
    // The buttons do not follow a change by themselves; updateButtons has to run before their
    // state is read.
    auto states = [&] {
        mWindow->updateButtons();
        return std::vector<bool>{mWindow->getCreateButton()->isEnabled(), mWindow->getRemoveButton()->isEnabled(),
                                 mWindow->getSelectButton()->isEnabled(), mWindow->getBackButton()->isEnabled()};
    };
    // create, remove, select, back
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false, true}));
    type(mWindow->getNameField(), "x");
    // The typed text is what enables create, the selection what enables remove and select.
    mWindow->getListBox()->setSelected(1);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true}));

    // Choosing a record from code also empties the name field, which disables create again.
    mWindow->selectProfile(mWindow->getProfiles()[0]);
    EXPECT_EQ(mWindow->getSelected(), mWindow->getProfiles()[0]);
    EXPECT_EQ(mWindow->getNameField()->getText(), "");
    EXPECT_EQ(states(), (std::vector<bool>{false, true, true, true}));

    // A record that is not in the list changes the selection not.
    Profile stranger("zed");
    mWindow->selectProfile(&stranger);
    EXPECT_EQ(mWindow->getSelected(), mWindow->getProfiles()[0]);
    EXPECT_EQ(mWindow->findByName("bob"), mWindow->getProfiles()[1]);
    EXPECT_EQ(mWindow->findByName("zed"), nullptr);

    // The first press removes ann and leaves bob selected, so the second press needs no new
    // selection.
    press("remove-profile");
    press("remove-profile");
    EXPECT_TRUE(mWindow->getProfiles().empty());
    // Back is disabled too once the list is empty: the window cannot be left by it without a
    // profile.
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(ProfileWndTest, RemovingTheCurrentProfileMakesTheSelectedOneCurrent)
{
    writeFile(kFile, storedFile({named("ann"), named("bob"), named("cid", true)}));
    mWindow->loadProfiles();

    // Not current: only the list and the file change.
    mWindow->getListBox()->setSelected(0);
    press("remove-profile");
    EXPECT_EQ(listedNames(*mWindow), (std::vector<std::string>{"bob", "cid"}));
    EXPECT_TRUE(mListener.calls.empty());
    EXPECT_EQ(storedNamesMarked(), (std::vector<std::string>{"bob", "cid*"}));

    // The current one, last in the list: the selection moves to the new last.
    mWindow->getListBox()->setSelected(1);
    // Index 1 no longer exists after the removal, so the selection has to drop to 0, which is bob.
    press("remove-profile");
    EXPECT_EQ(listedNames(*mWindow), std::vector<std::string>{"bob"});
    // The order matters: the owner is told to let go of the old record before it is given the next
    // one.
    EXPECT_EQ(mListener.calls, (std::vector<std::string>{"cleared", "selected bob null"}));
    EXPECT_EQ(mWindow->getCurrent(), mWindow->getProfiles()[0]);
    // The file had bob without the flag; becoming current through a removal sets it, and the
    // change is saved.
    EXPECT_EQ(storedNamesMarked(), std::vector<std::string>{"bob*"});

    // The last one: nothing is current.
    press("remove-profile");
    EXPECT_TRUE(mWindow->getProfiles().empty());
    EXPECT_EQ(mWindow->getCurrent(), nullptr);
    EXPECT_EQ(mListener.calls.back(), "cleared");
    // -1 is the list box's value for no selection.
    EXPECT_EQ(mWindow->getListBox()->getSelected(), -1);
    EXPECT_EQ(readFile(kFile), "");

    // Nothing selected: nothing happens.
    press("remove-profile");
    // The three calls are the first "cleared", "selected bob null" and the final "cleared"; the
    // press on an empty list added none.
    EXPECT_EQ(mListener.calls.size(), 3u);
}

TEST_F(ProfileWndTest, TheOwnerHearsWhenTheProfileItChoseHereIsRemoved)
{
    // Chosen in this window after loading: removing it must not leave the
    // owner holding a deleted record.
    writeFile(kFile, storedFile({named("ann", true), named("bob")}));
    mWindow->loadProfiles();
    mWindow->getListBox()->setSelected(1);
    press("select-profile");
    EXPECT_EQ(mListener.calls, std::vector<std::string>{"selected bob window"});
    // bob is current by choice alone. His record was written without the flag, which still belongs
    // to ann.
    EXPECT_EQ(mWindow->getCurrent(), mWindow->getProfiles()[1]);

    press("remove-profile");
    // "cleared" is sent although bob's record was never flagged, so the window must compare with
    // its own current profile. Going by the flag would miss this case.
    EXPECT_EQ(mListener.calls, (std::vector<std::string>{"selected bob window", "cleared", "selected ann null"}));
    EXPECT_EQ(mWindow->getCurrent(), mListener.last);
    EXPECT_EQ(mListener.last->getName(), "ann");

    // The same for a profile created here.
    type(mWindow->getNameField(), "cid");
    press("create-profile");
    // cid was added behind ann and so has index 1.
    mWindow->getListBox()->setSelected(1);
    press("remove-profile");
    EXPECT_EQ(mListener.calls.back(), "selected ann null");
    EXPECT_EQ(listedNames(*mWindow), std::vector<std::string>{"ann"});
}

TEST_F(ProfileWndTest, SelectReportsTheSelectedProfileAndStoresTheList)
{
    writeFile(kFile, storedFile({named("ann", true), named("bob")}));
    mWindow->loadProfiles();
    press("select-profile");  // nothing selected
    EXPECT_TRUE(mListener.calls.empty());

    // The owner moves the current flag, as the main menu does; the window stores it.
    mWindow->getListBox()->setSelected(1);
    mWindow->getProfiles()[0]->setCurrent(false);
    mWindow->getProfiles()[1]->setCurrent(true);
    press("select-profile");
    EXPECT_EQ(mListener.calls, std::vector<std::string>{"selected bob window"});
    // The flags changed in memory above are in the file, so pressing select saves the list even
    // though no record was added or removed.
    EXPECT_EQ(storedNamesMarked(), (std::vector<std::string>{"ann", "bob*"}));
}

TEST_F(ProfileWndTest, AFailedWriteKeepsTheOldFileAndTheWindowGoesOn)
{
    writeFile(kFile, storedFile({named("ann", true)}));
    const std::string before = readFile(kFile);
    mWindow->loadProfiles();

    // Lets half a record go out and then reports a full disk. The count of bytes written is not
    // reset between saves, so the later saves fail at their first write.
    profiletest::FailingWriter disk(Profile::kRecordSize / 2);
    // Puts the previous writer back when the test ends. It is declared after the writer, so it is
    // destroyed first and the installed pointer stays valid until then.
    profiletest::WriterScope scope(&disk);
    type(mWindow->getNameField(), "bob");
    press("create-profile");
    mWindow->getListBox()->setSelected(0);
    press("remove-profile");
    mWindow->createProfile("cid");

    // Two creations and one removal have failed to save, yet the file is byte for byte the old one
    // and no temporary file is left.
    EXPECT_EQ(readFile(kFile), before);
    EXPECT_FALSE(std::filesystem::exists("profile.dat.tmp"));
    // The list in memory goes on without the file: ann is gone, and bob and cid are there.
    EXPECT_EQ(listedNames(*mWindow), (std::vector<std::string>{"bob", "cid"}));
    int warnings = 0;
    for (const std::string& message : logMessages())
        warnings += message.rfind("WARNING: ", 0) == 0 && message.find("profile") != std::string::npos;
    // At least one warning for each of the three failed saves. rfind with position 0 matches only
    // at the start of a message, so it works as a prefix test.
    EXPECT_GE(warnings, 3);
}

TEST_F(ProfileWndTest, PlayerCreatesAProfileWithKeysAndClicks)
{
    mWindow->loadProfiles();
    mWindow->setVisible(true);
    // Makes room for the mouse: a click must fall inside the window to reach its buttons.
    mWindow->setSize(kBackW, kBackH);
    frame();
    // Unlike the type helper, these keys come in through the game's input and go to the widget
    // that has the focus.
    mWindow->getNameField()->requestFocus();
    keyDown(HGEK_Z, 'z');
    keyDown(HGEK_O, 'o');
    frame();
    // Without it the create button would still be disabled from when the name was empty, and the
    // click would do nothing.
    mWindow->updateButtons();
    click(mWindow->getCreateButton());
    EXPECT_EQ(listedNames(*mWindow), (std::vector<std::string>{"Pilot", "zo"}));
    EXPECT_EQ(mListener.calls, std::vector<std::string>{"selected zo window"});

    click(mWindow->getBackButton());
    // Back is passed on to the outside listener, while the create click before it was handled by
    // the window and is not in this list.
    EXPECT_EQ(mOutside.ids, std::vector<std::string>{"back-profile"});
}

// Has no window of its own, because each case has to build one from a changed layout.
class ProfileLayoutTest : public MenuWindowTest
{
};

TEST_F(ProfileLayoutTest, AMissingWidgetIsFatalAndNamed)
{
    struct Case
    {
        const char* attribute;
        const char* value;
        const char* missing;
    };
    const Case cases[] = {
        {"xtype", "scrollarea", "scrollarea"},
        {"xtype", "textfield", "textfield"},
        {"actionEventId", "create-profile", "create-profile"},
        {"actionEventId", "remove-profile", "remove-profile"},
        {"actionEventId", "select-profile", "select-profile"},
        {"actionEventId", "back-profile", "back-profile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // A new document for each case takes a deep copy of the layout, so removing a widget does
        // not affect the other cases.
        pugi::xml_document document;
        pugi::xml_node layout = document.append_copy(window("profile"));
        // Removes the first widget whose attribute has the given value, which leaves exactly one
        // thing for the constructor to miss.
        layout.remove_child(layout.find_child_by_attribute("widget", c.attribute, c.value));
        EXPECT_EQ(fatalMessage([&] { ProfileWnd profile(layout, nullptr); }),
                  std::string("The layout of window-profile has no widget \"") + c.missing + "\"");
    }
    // An unknown widget type is reported by its xtype, and the message does not name the window.
    EXPECT_EQ(fatalMessage([&] { ProfileWnd profile(window("profile-unknown"), nullptr); }),
              "unknown type for \"xtype\" \"slider\"");
}
