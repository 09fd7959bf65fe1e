/*
 * Answers the list box from borrowed record pointers, reading the name anew on each call, so
 * renames show.
 */
#include "helper/profilemodel.h"

#include "helper/profile.h"

int ProfileModel::getNumberOfElements()
{
    return static_cast<int>(mProfiles.size());
}

std::string ProfileModel::getElementAt(int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= mProfiles.size())
        return {};
    return mProfiles[static_cast<std::size_t>(i)]->getName();
}
