#pragma once

// The profile window's list box shows the profiles through this model: one
// entry per record, its name. The records belong to the window.

#include <guichan/listmodel.hpp>

#include <string>
#include <vector>

class Profile;

class ProfileModel : public gcn::ListModel
{
public:
    int getNumberOfElements() override;
    // "" for an index outside the list.
    std::string getElementAt(int i) override;

    std::vector<Profile*>& getProfiles() { return mProfiles; }
    const std::vector<Profile*>& getProfiles() const { return mProfiles; }

private:
    std::vector<Profile*> mProfiles;  // not owned
};
