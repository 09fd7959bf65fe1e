// Shared pieces of the object-model tests: a headless engine for the test's
// lifetime, a listener that records what it is told, and a frame driver that
// runs the logic pass before the update pass as the game does.
#pragma once

#include "entity/entity.h"
#include "modifier/appearancelistener.h"
#include "modifier/modifiable.h"

#include <gtest/gtest.h>
#include <hge.h>
#include <hgetest.h>

#include <functional>
#include <string>
#include <vector>

class EngineTest : public testing::Test {
protected:
    void SetUp() override
    {
        hgetest::selectBackend(hgetest::Backend::Headless);
        mHge = hgeCreate(HGE_VERSION);
        ASSERT_NE(mHge, nullptr);
        mHge->Random_Seed(4321);
    }

    void TearDown() override { mHge->Release(); }

    HGE* mHge = nullptr;
};

// Records every report as "name", "params:<actionId>" or "fade:name", with
// the frame it came in when a frame counter is attached.
class Recorder : public AppearanceListener {
public:
    void onAction(const std::string& name) override
    {
        mEvents.push_back(name);
        mFrames.push_back(mFrame ? *mFrame : -1);
        if (mOnAction) mOnAction(name);
    }
    void onActionParams(std::unique_ptr<AppearanceParams> params) override
    {
        const auto found = params->find("actionId");
        mEvents.push_back("params:" + (found == params->end() ? std::string() : found->second));
        mFrames.push_back(mFrame ? *mFrame : -1);
        mLastParams = std::move(params);
    }
    void onFadeFinished(const std::string& name) override
    {
        mEvents.push_back("fade:" + name);
        mFrames.push_back(mFrame ? *mFrame : -1);
    }

    std::vector<std::string> mEvents;
    std::vector<int> mFrames;
    const int* mFrame = nullptr;
    std::unique_ptr<AppearanceParams> mLastParams;
    std::function<void(const std::string&)> mOnAction;
};

// One game frame of a holder: logic pass, then update pass.
inline void runFrame(Modifiable& holder, float dt)
{
    holder.processModifiers();
    holder.updateModifiers(dt);
}

// Frames of an entity, counted from 1.
struct FrameDriver {
    explicit FrameDriver(Entity& entity) : mEntity(entity) {}

    void run(int frames, float dt)
    {
        for (int i = 0; i < frames; ++i) {
            ++mFrame;
            mEntity.process();
            mEntity.update(dt);
        }
    }

    Entity& mEntity;
    int mFrame = 0;
};
