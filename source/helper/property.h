#pragma once

#include <string>
#include <string_view>

// The process-wide store of named values: float tuning values read once from
// property.xml, and integers and texts that states hand to one another at run
// time. The three tables are separate.
namespace Property {

// Reads every item of the file's root into the float table; a later item of
// the same name wins. A missing or malformed file is fatal.
void load(const std::string& path);

// A name that property.xml does not hold is fatal.
float getFloat(std::string_view name);
// The same value for readers that want it every frame: found once, the
// reference stays valid for the whole run and shows what a later load stores
// under the name. A name that property.xml does not hold is fatal.
const float& getFloatRef(std::string_view name);

// 0 when the name was never set.
int getInt(std::string_view name);
void setInt(std::string_view name, int value);

// "" when the name was never set.
std::string getString(std::string_view name);
void setString(std::string_view name, std::string value);
// The text for readers that want it every frame: the reference stays valid for
// the whole run and shows every later setString. A name never set is entered
// with "".
const std::string& getStringRef(std::string_view name);

}  // namespace Property
