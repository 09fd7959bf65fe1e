/*
 * Builds task cards from a comma list of ids by matching each id against the children of "root" in
 * a document the caller has already parsed. One parse can therefore serve many lists.
 */
#include "brief/loadtasks.h"

#include "helper/datanumber.h"
#include "brief/task.h"
#include "helper/utilsxml.h"
#include "resourcemanager.h"

#include <cstring>

namespace TaskCards {

std::unique_ptr<pugi::xml_document> loadFile()
{
    return Utils::loadXmlDocument(kFile);
}

std::vector<Task*> loadTasks(const pugi::xml_document& tasks, const std::string& taskList)
{
    std::vector<Task*> cards;
    if (taskList.empty()) {
        return cards;
    }
    ResourceManager* resources = ResourceManager::instance();
    DataNumber::FileScope numbersOf(kFile);
    const pugi::xml_node root = tasks.child("root");
    std::size_t from = 0;
    // The comma is clamped to the text's length, so the last id needs no comma after it. "1,2"
    // gives "1" with from = 2, then "2" with from = 4, past the length 3, which ends the loop. Ids
    // are not trimmed.
    while (from <= taskList.size()) {
        const std::size_t comma = std::min(taskList.find(',', from), taskList.size());
        const std::string id = taskList.substr(from, comma - from);
        from = comma + 1;
        if (id.empty()) {
            continue;
        }
        const pugi::xml_node task =
            root.find_child([&id](const pugi::xml_node& node) { return id == node.attribute("id").value(); });
        if (!task) {
            continue;
        }
        numbersOf.setElement("task", id);
        cards.push_back(new Task(resources->getSprite(task.attribute("image").value()),
                                 resources->getString(task.attribute("text").value(), false),
                                 task.attribute("faction").value()));
    }
    return cards;
}

}  // namespace TaskCards
