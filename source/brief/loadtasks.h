#pragma once

// The task cards of a planet from data\config\tasks.xml: the children of
// "root" (any element name) with "id", "image" (sprite key), "text" (string
// key; unknown: no text) and "faction".

#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

class Task;

namespace TaskCards {

constexpr const char* kFile = "data\\config\\tasks.xml";

// The parsed file (missing or malformed: the loader's fatal line). The map
// reads it once and builds every planet's cards from it.
std::unique_ptr<pugi::xml_document> loadFile();

// New cards for the comma list of task ids, in its order; an id without an
// element gives no card. The caller owns the cards.
std::vector<Task*> loadTasks(const pugi::xml_document& tasks, const std::string& taskList);

}  // namespace TaskCards
