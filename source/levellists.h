#pragma once

#include <cstdint>
#include <initializer_list>
#include <list>
#include <memory>

class AbstractEnemy;
class AbstractPlatform;
class AbstractWeapon;
class Bonus;
class EnemyDescription;
class Explosion;

// The object lists of a running level. Lists, so that appending never moves
// what a walk is standing on and queued objects join a list without copying.
using EnemyList = std::list<std::shared_ptr<AbstractEnemy>>;
using WeaponList = std::list<AbstractWeapon*>;
using ExplosionList = std::list<Explosion*>;
using BonusList = std::list<Bonus*>;
using PlatformList = std::list<AbstractPlatform*>;

// The scheduled waves. Waves end and join while the level runs, so whoever
// keeps a wave between frames asks `stamp()` whether the list is still the
// one it searched: every change, and every new list, takes a stamp never
// handed out before. Its elements are read-only through iterators, so no
// change can slip past the stamp.
class WaveList
{
public:
    using Items = std::list<EnemyDescription*>;
    using const_iterator = Items::const_iterator;
    using iterator = const_iterator;
    using const_reverse_iterator = Items::const_reverse_iterator;
    using value_type = EnemyDescription*;

    WaveList() = default;
    WaveList(std::initializer_list<EnemyDescription*> waves) : mItems(waves) {}
    WaveList(const WaveList&) = delete;
    WaveList& operator=(const WaveList&) = delete;
    WaveList& operator=(std::initializer_list<EnemyDescription*> waves)
    {
        mItems = waves;
        touch();
        return *this;
    }

    const_iterator begin() const { return mItems.begin(); }
    const_iterator end() const { return mItems.end(); }
    const_reverse_iterator rbegin() const { return mItems.rbegin(); }
    const_reverse_iterator rend() const { return mItems.rend(); }
    bool empty() const { return mItems.empty(); }
    std::size_t size() const { return mItems.size(); }
    EnemyDescription* front() const { return mItems.front(); }
    EnemyDescription* back() const { return mItems.back(); }

    void push_back(EnemyDescription* wave)
    {
        mItems.push_back(wave);
        touch();
    }
    void push_front(EnemyDescription* wave)
    {
        mItems.push_front(wave);
        touch();
    }
    const_iterator insert(const_iterator position, EnemyDescription* wave)
    {
        touch();
        return mItems.insert(position, wave);
    }
    const_iterator erase(const_iterator position)
    {
        touch();
        return mItems.erase(position);
    }
    void remove(EnemyDescription* wave)
    {
        mItems.remove(wave);
        touch();
    }
    void clear()
    {
        mItems.clear();
        touch();
    }

    std::uint64_t stamp() const { return mStamp; }

private:
    static std::uint64_t nextStamp()
    {
        static std::uint64_t last = 0;
        return ++last;
    }
    void touch() { mStamp = nextStamp(); }

    Items mItems;
    std::uint64_t mStamp = nextStamp();
};

// Deletes every object a list of raw pointers owns and empties it.
template <class List>
void deleteAll(List& list)
{
    for (auto* object : list)
        delete object;
    list.clear();
}
