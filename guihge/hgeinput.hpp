// guichan's input on the engine: every engine event of the frame becomes a
// guichan key or mouse input.
#pragma once

#include <guichan/input.hpp>
#include <guichan/keyinput.hpp>
#include <guichan/mouseinput.hpp>

#include "hge.h"

#include <cstddef>
#include <vector>

namespace gcn {

class HGEInput : public Input {
public:
    HGEInput();
    HGEInput(const HGEInput&) = delete;
    HGEInput& operator=(const HGEInput&) = delete;
    ~HGEInput() override;

    bool isKeyQueueEmpty() override;
    KeyInput dequeueKeyInput() override;
    bool isMouseQueueEmpty() override;
    MouseInput dequeueMouseInput() override;
    // Takes every engine event of this frame.
    void _pollInput() override;

    // Where the pointer was at the last mouse event seen.
    float getMouseX() const { return mMouseX; }
    float getMouseY() const { return mMouseY; }

    // guichan's key value for an engine key event; 0 when the key has none.
    static int keyValue(const hgeInputEvent& event);

protected:
    void pollKey(const hgeInputEvent& event);
    void pollMouse(const hgeInputEvent& event);
    void queueMouse(unsigned int button, unsigned int type, int timeStamp);

    // Queues that keep their storage between frames.
    template <typename T>
    struct Queue {
        std::vector<T> items;
        std::size_t head = 0;
        bool empty() const { return head == items.size(); }
        void push(const T& item) { items.push_back(item); }
        T pop();
    };

    HGE* mHGE;
    Queue<KeyInput> mKeyQueue;
    Queue<MouseInput> mMouseQueue;
    float mMouseX = 0.0f;
    float mMouseY = 0.0f;
    // The value each engine key gave when pressed, so that its release
    // (which carries no character) names the same key.
    int mPressedValue[256] = {};
};

}  // namespace gcn
