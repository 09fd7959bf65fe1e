/*
 * Manages the list of player profiles: builds the window from its layout, loads the records, and
 * creates, selects or removes them on button events. The records are heap objects owned by the
 * list, and row i of the list box stands for record i, so code that changes the list must keep the
 * selection in step. mCurrent points at the record in play, and the profile listener is told when
 * a button changes it. The button handlers save after that call, so changes the listener makes to
 * the records are stored too.
 */
#include "window/profilewnd.h"

#include "helper/datanumber.h"
#include "helper/profile.h"
#include "helper/profilelistener.h"
#include "helper/stream.h"
#include "log.h"
#include "resourcemanager.h"
#include "widget/simpleimagebutton.h"
#include "widget/textfield.h"
#include "widget/widgetfactory.h"

#include <guichan/actionevent.hpp>
#include <guichan/mouseevent.hpp>
#include <guichan/widgets/listbox.hpp>
#include <guichan/widgets/scrollarea.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <string_view>

namespace {

// These ids pick the slot for a layout button and come back in action(), so they must match the
// actionEventId values in the layout.
constexpr std::string_view kCreate = "create-profile";
constexpr std::string_view kRemove = "remove-profile";
constexpr std::string_view kSelect = "select-profile";
constexpr std::string_view kBack = "back-profile";

}  // namespace

ProfileWnd::ProfileWnd(const pugi::xml_node& element, gcn::ActionListener* listener)
    : mModel(std::make_unique<ProfileModel>())
{
    layOutClosed("window-profile", element);

    for (pugi::xml_node child = element.child("widget"); child; child = child.next_sibling("widget")) {
        const std::string_view type = child.attribute("xtype").value();
        if (type == "button") {
            buildButton(child, listener);
        } else if (type == "textfield") {
            mNameField.reset(WidgetFactory::createTextField(child));
            mNameField->mMaxLength = kMaxNameLength;
            mNameField->addKeyListener(this);
            add(mNameField.get());
        } else if (type == "scrollarea") {
            buildScrollArea(child);
        } else {
            LOG_FATAL("unknown type for \"xtype\" " << DataNumber::quoted(type) << DataNumber::origin());
        }
    }
    // The other methods use the widgets without null checks, so the layout has to prove complete
    // before the constructor ends.
    checkLayout();
}

ProfileWnd::~ProfileWnd()
{
    // The list holds raw pointers, so its records are deleted by hand; clearing it leaves no
    // dangling entries while the members are destroyed.
    for (Profile* record : profiles())
        delete record;
    profiles().clear();
}

void ProfileWnd::buildButton(const pugi::xml_node& element, gcn::ActionListener* listener)
{
    // An id outside the four is skipped without an error. A misspelt "create-profile" therefore
    // surfaces later, when checkLayout() finds that button missing. A repeated id replaces the
    // earlier button.
    const std::string_view id = element.attribute("actionEventId").value();
    std::unique_ptr<SimpleImageButton>* slot = nullptr;
    if (id == kCreate)
        slot = &mCreateButton;
    else if (id == kRemove)
        slot = &mRemoveButton;
    else if (id == kSelect)
        slot = &mSelectButton;
    else if (id == kBack)
        slot = &mBackButton;
    else
        return;

    // Leaving the window is its owner's business; the rest is the window's.
    slot->reset(WidgetFactory::createButton(element, id == kBack ? listener : this));
    (*slot)->addMouseListener(this);
    add(slot->get());
}

void ProfileWnd::buildScrollArea(const pugi::xml_node& element)
{
    mScrollArea.reset(WidgetFactory::createScrollArea(element));
    mListBox = std::make_unique<gcn::ListBox>(mModel.get());
    mListBox->setFont(mScrollArea->getFont());
    mListBox->setSelectionColor(gcn::Color(163, 163, 163, 255));
    mListBox->setBackgroundColor(gcn::Color(255, 255, 255, 0));
    // Applied after the scroll area's font, so a font set from the layout element wins over that
    // default.
    WidgetFactory::applyFont(element, mListBox.get());
    // Rows are as wide as the scroll area because horizontal scrolling is switched off below.
    mListBox->setWidth(mScrollArea->getWidth());
    mScrollArea->setContent(mListBox.get());
    mListBox->setPosition(0, 0);
    mScrollArea->setVerticalScrollPolicy(gcn::ScrollArea::SHOW_AUTO);
    mScrollArea->setHorizontalScrollPolicy(gcn::ScrollArea::SHOW_NEVER);
    add(mScrollArea.get());
}

void ProfileWnd::checkLayout() const
{
    const std::pair<bool, std::string_view> required[] = {
        {mScrollArea != nullptr, "scrollarea"}, {mNameField != nullptr, "textfield"},
        {mCreateButton != nullptr, kCreate},    {mRemoveButton != nullptr, kRemove},
        {mSelectButton != nullptr, kSelect},    {mBackButton != nullptr, kBack},
    };
    for (const auto& [present, name] : required) {
        if (!present)
            LOG_FATAL("The layout of window-profile has no widget \"" << name << "\"");
    }
}

Profile* ProfileWnd::loadProfiles()
{
    // A second load replaces the list rather than doubling it.
    for (Profile* record : profiles())
        delete record;
    profiles().clear();
    // The old row number and the old mCurrent refer to records just deleted, so both are reset
    // before anything reads them.
    mListBox->setSelected(-1);
    mCurrent = nullptr;

    // A partial record at the end of the file is left out: read with
    // defaults, it would be written back as a record nobody saved.
    std::vector<Profile> stored = Profile::loadAll();
    profiles().reserve(stored.size());
    for (Profile& record : stored) {
        // Each record gets its own heap object, so pointers to it stay valid when the list grows.
        // If several records are marked current, the last one wins.
        auto* kept = new Profile(std::move(record));
        if (kept->isCurrent())
            mCurrent = kept;
        profiles().push_back(kept);
    }
    // Reached with an empty store, but also when no stored record is marked current; the new
    // profile then joins the loaded ones.
    if (!mCurrent)
        mCurrent = createProfile(ResourceManager::instance()->getString("label-noname", true));
    return mCurrent;
}

Profile* ProfileWnd::createProfile(const std::string& name)
{
    // The list owns the record, and the caller gets a borrowed pointer. A failed append changes
    // nothing in memory, so the profile stays playable.
    auto* record = new Profile(name);
    profiles().push_back(record);
    mCurrent = record;
    if (!Profile::append(*record))
        LOG_WARNING("Profile " << record->getName() << " is not stored, it lives until the game ends");
    return record;
}

Profile* ProfileWnd::recreateProfile(Profile* record)
{
    // Copied because the record is deleted below. Callers must go on with the returned pointer, as
    // the one they passed in is dead if it was in the list.
    const std::string name = record->getName();
    auto& list = profiles();
    const auto at = std::find(list.begin(), list.end(), record);
    if (at != list.end()) {
        list.erase(at);
        delete record;
    }
    // The new record goes to the end of the list, so the old row number would point at a different
    // profile.
    mListBox->setSelected(-1);
    Profile::remove(name);
    return createProfile(name);
}

void ProfileWnd::selectProfile(Profile* profile)
{
    const auto& list = profiles();
    const auto found = std::find(list.begin(), list.end(), profile);
    // A profile that is not in the list leaves the selection as it was; the name field is emptied
    // either way.
    if (found != list.end())
        mListBox->setSelected(static_cast<int>(found - list.begin()));
    mNameField->setText("");
}

Profile* ProfileWnd::getSelected() const
{
    const int index = mListBox->getSelected();
    const auto& list = getProfiles();
    // The list box reports -1 for no selection, and a row can outlive its record: row 3 in a list
    // of three gives null.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return nullptr;
    return list[static_cast<std::size_t>(index)];
}

Profile* ProfileWnd::findByName(const std::string& name) const
{
    const auto& list = getProfiles();
    const auto found =
        std::find_if(list.begin(), list.end(), [&name](const Profile* record) { return record->getName() == name; });
    return found == list.end() ? nullptr : *found;
}

bool ProfileWnd::saveProfiles()
{
    if (Profile::saveAll(profiles()))
        return true;
    // Profile has logged why; the list stays as the player sees it.
    LOG_WARNING("The profile list is not stored, profile.dat keeps its previous records");
    return false;
}

void ProfileWnd::updateButtons()
{
    // Back needs at least one profile, so the window cannot be left through it with an empty list.
    // Select and remove need a valid row, create needs some text.
    const bool any = !getProfiles().empty();
    const bool selected = any && getSelected() != nullptr;
    mSelectButton->setEnabled(selected);
    mRemoveButton->setEnabled(selected);
    mBackButton->setEnabled(any);
    mCreateButton->setEnabled(!mNameField->getText().empty());
}

void ProfileWnd::action(const gcn::ActionEvent& actionEvent)
{
    const std::string& id = actionEvent.getId();
    if (id == kCreate)
        createFromField();
    else if (id == kRemove)
        removeSelected();
    else if (id == kSelect)
        selectFromList();
}

void ProfileWnd::mouseEntered(gcn::MouseEvent& mouseEvent)
{
    const gcn::Widget* source = mouseEvent.getSource();
    // Disabled widgets and those without an action id stay silent.
    if (source->isEnabled() && !source->getActionEventId().empty())
        Stream::instance()->playEffect("btn-hover");
}

void ProfileWnd::createFromField()
{
    Stream::instance()->playEffect("close-window");
    if (mNameField->getText().empty())
        return;
    // Taken before the field is cleared, since the name is still needed for the lookup and the new
    // record.
    const std::string name = mNameField->getText();
    mNameField->setText("");

    Profile* record = findByName(name);
    // A name already in the list does not get a second record: the existing one is used again with
    // its mission count set back to 1.
    if (record) {
        record->setMissionCount(1);
    } else {
        record = new Profile(name);
        profiles().push_back(record);
    }
    // The window must know which record its owner plays with, or removing
    // it later would leave the owner holding a deleted record.
    mCurrent = record;
    if (mProfileListener)
        mProfileListener->onProfileSelected(record, this);
    saveProfiles();
}

void ProfileWnd::removeSelected()
{
    Stream::instance()->playEffect("btn-click");
    Profile* removed = getSelected();
    if (!removed)
        return;
    auto& list = profiles();
    const auto at = std::find(list.begin(), list.end(), removed);
    // Worked out before the erase, which invalidates the iterator. getSelected() took the record
    // from this same list, so the search always finds it.
    const bool wasLast = at + 1 == list.end();
    list.erase(at);
    const bool wasCurrent = removed == mCurrent;

    if (list.empty()) {
        mListBox->setSelected(-1);
        if (wasCurrent) {
            mCurrent = nullptr;
            if (mProfileListener)
                mProfileListener->onProfileCleared();
        }
    } else {
        // Removing row 2 of three leaves rows 0 and 1, so the selection moves to 1. Removing row 1
        // keeps the number, which now means the following record. Either way getSelected() below
        // finds a record.
        if (wasLast)
            mListBox->setSelected(static_cast<int>(list.size()) - 1);
        if (wasCurrent) {
            Profile* next = getSelected();
            next->setCurrent(true);
            mCurrent = next;
            if (mProfileListener) {
                // The listener lets go of the old record before it hears of the next. The null
                // second argument differs from create and select, which pass this window.
                mProfileListener->onProfileCleared();
                mProfileListener->onProfileSelected(next, nullptr);
            }
        }
    }
    // Deleted only after mCurrent and the listener have moved on, because both may have pointed at
    // this record until now.
    delete removed;
    saveProfiles();
}

void ProfileWnd::selectFromList()
{
    Stream::instance()->playEffect("close-window");
    Profile* selected = getSelected();
    if (!selected)
        return;
    // Set before the listener is called, so that a later removal recognises this record as the one
    // in play.
    mCurrent = selected;
    if (mProfileListener)
        mProfileListener->onProfileSelected(selected, this);
    saveProfiles();
}
