#pragma once

#include <vector>

class AppearanceListener;
class BaseState;
class HGE;
class Transition;
class TransitionListener;

// Holds the running states and moves between them behind fades. Only the top
// of the stack runs; a requested state waits as the pending state until the
// fade-out over the current one has finished.
class Game
{
public:
    // Created on first use; the first call also reads the debug options.
    static Game* instance();
    // Leaves and deletes every state and the Game itself.
    static void destroy();

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Takes ownership of all three; either transition may be null. A state
    // requested before the previous request was carried out replaces it, and
    // the replaced state and fades are deleted. The running state is told
    // that it is leaving: it gets no more input.
    void changeState(Transition* fadeIn, Transition* fadeOut, BaseState* state);

    void logic();
    void update(float dt);
    void render();

    void clearStates();

    void addTransitionListener(TransitionListener* listener);
    void removeTransitionListener(TransitionListener* listener);
    void addPausable(AppearanceListener* listener);
    void removePausable(AppearanceListener* listener);
    void pauseAll();
    void resumeAll();

    float decreaseByDifficulty(float x) const;
    float increaseByDifficulty(float x) const;

    void readDebugOptions();

    BaseState* getTopState() const { return mStates.empty() ? nullptr : mStates.back(); }
    std::size_t getStateCount() const { return mStates.size(); }
    BaseState* getPendingState() const { return mPendingState; }
    Transition* getFadeIn() const { return mFadeIn; }
    Transition* getFadeOut() const { return mFadeOut; }

    bool mToggleWindowed = false;
    bool mQuit = false;
    float mWidth = 1024.0f;
    float mHeight = 768.0f;
    float mDifficulty = 1.0f;

private:
    Game();
    ~Game();

    void replaceTransition(Transition*& slot, Transition* next);
    void swapStates();
    void notifyTransitionInFinished();
    void notifyTransitionOutFinished();

    HGE* mHge;
    Transition* mFadeIn = nullptr;
    Transition* mFadeOut = nullptr;
    // The fade whose end is being announced: a change requested from inside
    // that announcement must not delete it under the Game's feet.
    Transition* mFinishing = nullptr;
    BaseState* mPendingState = nullptr;
    std::vector<BaseState*> mStates;
    std::vector<TransitionListener*> mTransitionListeners;
    std::vector<AppearanceListener*> mPausables;

    static Game* sInstance;
};
