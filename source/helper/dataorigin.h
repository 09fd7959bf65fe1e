#pragma once

#include <string_view>

namespace DataNumber {

// Where a name that running code uses came from: the data file and, when
// known, the element that holds it ("wave" "mite", "weapon" "shot-x"). The
// texts are views: they must outlive every user (the object's own fields,
// or intern()'s copies).
struct Origin
{
    std::string_view file;
    std::string_view kind;
    std::string_view name;
};

}  // namespace DataNumber
