// Names of the HGEK_* key codes: the lower-case names input scripts use and
// the names shown to the player.
#pragma once

#include <string_view>

namespace hgeimpl {

// "escape", "a", "7", "f5"... (ignoring case); 0 when unknown.
int keyFromName(std::string_view name);
// "Escape", "A", "F5"...; "?" for a code without a name.
const char* keyDisplayName(int key);

}  // namespace hgeimpl
