#pragma once

#include <algorithm>
#include <vector>

// The owned lists of Modifiable and EntityRenderable: adds and removals wait
// in queues while the list is walked, and the owner commits them between
// walks. The items are owned through plain pointers.
namespace DeferredList {

// Appends the queued adds to the list.
template <class T>
void commitAdds(std::vector<T*>& items, std::vector<T*>& adds)
{
    items.insert(items.end(), adds.begin(), adds.end());
    adds.clear();
}

// Takes each queued item out of the list and deletes it; one that is no
// longer listed is left alone.
template <class T>
void commitRemovals(std::vector<T*>& items, std::vector<T*>& removals)
{
    for (T* removed : removals) {
        const auto found = std::find(items.begin(), items.end(), removed);
        if (found != items.end()) {
            items.erase(found);
            delete removed;
        }
    }
    removals.clear();
}

// Queues for removal every listed item for which the test holds.
template <class T, class Test>
void queueRemovals(const std::vector<T*>& items, std::vector<T*>& removals, Test test)
{
    for (T* item : items) {
        if (test(item)) {
            removals.push_back(item);
        }
    }
}

// The first item for which the test holds, or null.
template <class T, class Test>
T* findFirst(const std::vector<T*>& items, Test test)
{
    for (T* item : items) {
        if (test(item)) {
            return item;
        }
    }
    return nullptr;
}

// Deletes what the list and its add queue own.
template <class T>
void deleteOwned(const std::vector<T*>& items, const std::vector<T*>& adds)
{
    for (T* item : items) {
        delete item;
    }
    for (T* item : adds) {
        delete item;
    }
}

}  // namespace DeferredList
