/*
 * Serves named values out of three maps, one per value type. The float map is filled from XML by
 * load, which has to run before the float getters, since they treat an unknown name as fatal. The
 * integer and text maps start empty and grow as names are set, or when getStringRef first asks for
 * one.
 */
#include "helper/property.h"

#include "helper/datanumber.h"

#include "helper/utilsxml.h"
#include "log.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <map>

namespace Property {

namespace {

// Made on first use, so that they exist before any static that reads them.
// Nothing is ever erased from them: getFloatRef hands out references to
// their values.
template <class Value>
using Table = std::map<std::string, Value, std::less<>>;

Table<float>& floats()
{
    static Table<float> table;
    return table;
}

Table<int>& integers()
{
    static Table<int> table;
    return table;
}

Table<std::string>& texts()
{
    static Table<std::string> table;
    return table;
}

}  // namespace

void load(const std::string& path)
{
    const auto document = Utils::loadXmlDocument(path);
    const DataNumber::FileScope numbersOf(path);
    const pugi::xml_node root = document->child("root");
    for (pugi::xml_node item = root.child("item"); item; item = item.next_sibling("item")) {
        const char* name = item.attribute("name").value();
        const float value = DataNumber::readAny(item, "value");
        // Assigning into an existing entry keeps its address, so references from getFloatRef see
        // the new value; emplace would keep the old one.
        floats().insert_or_assign(std::string(name), value);
    }
}

float getFloat(std::string_view name)
{
    return getFloatRef(name);
}

const float& getFloatRef(std::string_view name)
{
    const auto found = floats().find(name);
    if (found == floats().end()) {
        // Must not return: found is end() here, and the return below would dereference it.
        LOG_FATAL(name << " is not exist in map property.xml");
    }
    return found->second;
}

int getInt(std::string_view name)
{
    const auto found = integers().find(name);
    return found == integers().end() ? 0 : found->second;
}

void setInt(std::string_view name, int value)
{
    const auto found = integers().find(name);
    if (found != integers().end()) {
        // Overwrites in place, because emplace does nothing when the name already exists.
        found->second = value;
        return;
    }
    integers().emplace(std::string(name), value);
}

std::string getString(std::string_view name)
{
    const auto found = texts().find(name);
    return found == texts().end() ? std::string() : found->second;
}

void setString(std::string_view name, std::string value)
{
    const auto found = texts().find(name);
    if (found != texts().end()) {
        found->second = std::move(value);
        return;
    }
    texts().emplace(std::string(name), std::move(value));
}

const std::string& getStringRef(std::string_view name)
{
    const auto found = texts().find(name);
    if (found != texts().end())
        return found->second;
    // Entering the empty text gives the caller a lasting address: map entries do not move on later
    // inserts, and setString assigns into this same string.
    return texts().emplace(std::string(name), std::string()).first->second;
}

}  // namespace Property
