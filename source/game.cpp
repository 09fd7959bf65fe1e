#include "game.h"

#include "cursor.h"
#include "debugoptions.h"
#include "helper/inifiles.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "levelworld.h"
#include "log.h"
#include "modifier/appearancelistener.h"
#include "state/basestate.h"
#include "state/transition.h"
#include "state/transitionlistener.h"

#include <hge.h>

#include <algorithm>
#include <chrono>
#include <iomanip>

Game* Game::sInstance = nullptr;

namespace {

template <typename T>
void removeFirst(std::vector<T*>& list, T* item)
{
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) {
        list.erase(found);
    }
}

template <typename T>
bool contains(const std::vector<T*>& list, T* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

Game* Game::instance()
{
    if (!sInstance) {
        sInstance = new Game();
        sInstance->readDebugOptions();
    }
    return sInstance;
}

void Game::destroy()
{
    if (!sInstance) {
        return;
    }
    sInstance->clearStates();
    sInstance->mTransitionListeners.clear();
    delete sInstance;
    sInstance = nullptr;
}

Game::Game()
    : mHge(hgeCreate(HGE_VERSION))
{
}

Game::~Game()
{
    // A change that was requested but never carried out still owns its state
    // and fades.
    delete mPendingState;
    delete mFadeIn;
    delete mFadeOut;
    mHge->Release();
}

void Game::readDebugOptions()
{
    HGE* hge = hgeCreate(HGE_VERSION);
    IniFiles::use(hge, "options.ini");
    LevelWorld* world = LevelWorld::instance();
    world->mGodMode = DebugOptions::god(hge->Ini_GetString("options", "god", ""));
    world->mStartLevel = DebugOptions::level(hge->Ini_GetString("options", "level", ""));
    Property::setInt("debug", 0);
    world->mAutoGenerate = true;
    hge->Release();
}

void Game::replaceTransition(Transition*& slot, Transition* next)
{
    if (slot != next && slot != mFinishing) {
        delete slot;
    }
    slot = next;
}

void Game::changeState(Transition* fadeIn, Transition* fadeOut, BaseState* state)
{
    replaceTransition(mFadeIn, fadeIn);
    replaceTransition(mFadeOut, fadeOut);
    if (mStates.empty()) {
        mStates.push_back(state);
        state->enter();
        LOG_INFO("state: " << state->mStateName);
        return;
    }
    if (mPendingState != state) {
        delete mPendingState;
    }
    mPendingState = state;
    // The screen on the way out still runs under its fade, but whatever the
    // player clicks or types now must not act on it a second time.
    mStates.back()->beginLeaving();
}

void Game::swapStates()
{
    using Clock = std::chrono::steady_clock;
    const auto milliseconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    const Clock::time_point start = Clock::now();
    Clock::time_point left = start;
    Clock::time_point deleted = start;
    if (!mStates.empty()) {
        BaseState* old = mStates.back();
        old->leave();
        left = Clock::now();
        delete old;
        mStates.pop_back();
        deleted = Clock::now();
    }
    if (!mPendingState) {
        LOG_FATAL("NextState can not was NULL.");
    }
    mStates.push_back(mPendingState);
    mPendingState = nullptr;
    mStates.back()->enter();
    const Clock::time_point entered = Clock::now();
    // One line per change, so that a run's log shows the route taken (after
    // enter: some states take their name there) and what each change cost.
    LOG_INFO("state: " << mStates.back()->mStateName << std::fixed << std::setprecision(1) << ", leave "
                       << milliseconds(start, left) << " ms, delete " << milliseconds(left, deleted)
                       << " ms, enter " << milliseconds(deleted, entered) << " ms");
}

void Game::update(float dt)
{
    if (mFadeOut) {
        mFadeOut->update(dt);
        if (mFadeOut->isFinished()) {
            Transition* finished = mFadeOut;
            mFinishing = finished;
            swapStates();
            notifyTransitionOutFinished();
            mFinishing = nullptr;
            if (mFadeOut == finished) {
                mFadeOut = nullptr;
            }
            delete finished;
        }
    } else if (mPendingState) {
        // A change requested without a fade-out over a running state would
        // otherwise wait for ever.
        swapStates();
    } else if (mFadeIn) {
        mFadeIn->update(dt);
        if (mFadeIn->isFinished()) {
            Transition* finished = mFadeIn;
            mFinishing = finished;
            notifyTransitionInFinished();
            mFinishing = nullptr;
            if (mFadeIn == finished) {
                mFadeIn = nullptr;
            }
            delete finished;
        }
    }
    if (!mStates.empty()) {
        mStates.back()->update(dt);
    }
    Stream::instance()->updateModifiers(dt);
}

void Game::logic()
{
    if (!mStates.empty()) {
        mStates.back()->logic();
    }
    Stream::instance()->processModifiers();
    Cursor* cursor = Cursor::instance();
    mHge->Input_GetMousePos(&cursor->mX, &cursor->mY);
}

void Game::render()
{
    if (!mStates.empty()) {
        mStates.back()->render();
    }
    if (mFadeOut) {
        mFadeOut->render();
    } else if (mFadeIn) {
        mFadeIn->render();
    }
    Cursor::instance()->render();
}

void Game::clearStates()
{
    while (!mStates.empty()) {
        BaseState* top = mStates.back();
        top->leave();
        delete top;
        mStates.pop_back();
    }
}

void Game::notifyTransitionInFinished()
{
    // A listener may unregister itself or others while it is told (a change
    // it requests deletes a replaced pending state): only those still
    // registered are told.
    const std::vector<TransitionListener*> listeners = mTransitionListeners;
    for (TransitionListener* listener : listeners) {
        if (contains(mTransitionListeners, listener)) {
            listener->onTransitionInFinished();
        }
    }
}

void Game::notifyTransitionOutFinished()
{
    const std::vector<TransitionListener*> listeners = mTransitionListeners;
    for (TransitionListener* listener : listeners) {
        if (contains(mTransitionListeners, listener)) {
            listener->onTransitionOutFinished();
        }
    }
}

void Game::addTransitionListener(TransitionListener* listener)
{
    mTransitionListeners.push_back(listener);
}

void Game::removeTransitionListener(TransitionListener* listener)
{
    removeFirst(mTransitionListeners, listener);
}

void Game::addPausable(AppearanceListener* listener)
{
    mPausables.push_back(listener);
}

void Game::removePausable(AppearanceListener* listener)
{
    removeFirst(mPausables, listener);
}

void Game::pauseAll()
{
    // A copy, as for the transition notices: a pausable may unregister (or
    // register another) from its handler without the walk skipping one.
    const std::vector<AppearanceListener*> pausables = mPausables;
    for (AppearanceListener* pausable : pausables) {
        if (contains(mPausables, pausable)) {
            pausable->onPause();
        }
    }
    Stream::instance()->pauseChannels();
}

void Game::resumeAll()
{
    // A copy, as for the transition notices: a pausable may unregister (or
    // register another) from its handler without the walk skipping one.
    const std::vector<AppearanceListener*> pausables = mPausables;
    for (AppearanceListener* pausable : pausables) {
        if (contains(mPausables, pausable)) {
            pausable->onResume();
        }
    }
    Stream::instance()->resumeChannels();
}

namespace {

// The hardest setting (1) leaves every scaled value as it is.
bool isNeutralDifficulty(float difficulty)
{
    // Every value that truncates to 1, without a cast a damaged difficulty
    // (huge, NaN) would overflow.
    return difficulty >= 1.0f && difficulty < 2.0f;
}

}  // namespace

float Game::decreaseByDifficulty(float x) const
{
    if (isNeutralDifficulty(mDifficulty)) {
        return x;
    }
    return static_cast<float>(x - x * (static_cast<double>(mDifficulty) / 10.0));
}

float Game::increaseByDifficulty(float x) const
{
    if (isNeutralDifficulty(mDifficulty)) {
        return x;
    }
    return static_cast<float>(x + (static_cast<double>(mDifficulty) / 10.0) * x);
}
