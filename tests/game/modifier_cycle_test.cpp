#include "modifier_support.h"

#include "modifier/modifier.h"
#include "modifier/timermodifier.h"

#include <memory>

namespace {

// Logs its calls as "<tag>:<call>" and counts its deletion.
class Probe : public Modifier {
public:
    Probe(std::vector<std::string>& log, std::string tag, int* deletions = nullptr)
        : mLog(log), mTag(std::move(tag)), mDeletions(deletions)
    {
        mTypeName = mTag;
        mId = mTag;
    }
    ~Probe() override
    {
        if (mDeletions) ++*mDeletions;
    }
    void update(float) override { mLog.push_back(mTag + ":update"); }
    void apply() override { mLog.push_back(mTag + ":apply"); }
    bool isFinished() override
    {
        if (mFinish) reportPlain(mTag);
        return mFinish;
    }

    bool mFinish = false;

private:
    std::vector<std::string>& mLog;
    std::string mTag;
    int* mDeletions;
};

using ModifierCycleTest = EngineTest;

TEST_F(ModifierCycleTest, LogicPassRunsBeforeUpdateAndHandOverWaitsAFrame)
{
    Entity holder;
    int frame = 0;
    Recorder recorder;
    recorder.mFrame = &frame;
    holder.addModifier(new TimerModifier("zero", &recorder, 0.0f));
    holder.addModifier(new TimerModifier("one", &recorder, 1.0f));

    ++frame;
    holder.process();
    // The zero timer reported in its first logic pass, never updated.
    EXPECT_EQ(recorder.mEvents, std::vector<std::string>{"zero"});
    EXPECT_EQ(holder.findModifierById("zero"), nullptr);
    holder.update(0.25f);

    // Handed over between the passes of frame 1: no update in frame 1, first
    // apply in the logic pass of frame 2.
    std::vector<std::string> log;
    holder.addModifier(new Probe(log, "late"));
    holder.update(0.0f);
    EXPECT_TRUE(log.empty());
    ++frame;
    holder.process();
    EXPECT_EQ(log, std::vector<std::string>{"late:apply"});
    holder.update(0.25f);
    EXPECT_EQ(log.back(), "late:update");

    // "one" reaches its end in the update of frame 4 and reports in frame 5.
    for (int i = 0; i < 2; ++i) {
        ++frame;
        holder.process();
        holder.update(0.25f);
    }
    EXPECT_EQ(recorder.mEvents.size(), 1u);
    ++frame;
    holder.process();
    ASSERT_EQ(recorder.mEvents, (std::vector<std::string>{"zero", "one"}));
    EXPECT_EQ(recorder.mFrames, (std::vector<int>{1, 5}));

    // Nothing is reported twice.
    for (int i = 0; i < 10; ++i) runFrame(holder, 0.25f);
    EXPECT_EQ(recorder.mEvents.size(), 2u);
}

TEST_F(ModifierCycleTest, HandlerAddsAndRemovalsOnlyQueue)
{
    Entity holder;
    Recorder recorder;
    int deletions = 0;
    std::vector<std::string> log;
    recorder.mOnAction = [&](const std::string& name) {
        if (name == "first") {
            holder.addModifier(new TimerModifier("second", &recorder, 0.0f));
            // Already walked and still to be walked: both keep running now.
            holder.removeModifierById("probe");
        }
    };
    holder.addModifier(new TimerModifier("first", &recorder, 0.0f));
    holder.addModifier(new Probe(log, "probe", &deletions));

    holder.processModifiers();
    EXPECT_EQ(recorder.mEvents, std::vector<std::string>{"first"});
    EXPECT_EQ(log, std::vector<std::string>{"probe:apply"});
    EXPECT_EQ(deletions, 0);

    holder.processModifiers();
    EXPECT_EQ(recorder.mEvents, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ModifierCycleTest, RemovalByNameKeepsPendingAddsRemovalByIdDeletesThem)
{
    Entity holder;
    std::vector<std::string> log;
    int deletions = 0;

    holder.addModifier(new Probe(log, "kept", &deletions));
    holder.removeModifierByName("kept");
    holder.addModifier(new Probe(log, "dropped", &deletions));
    holder.removeModifierById("dropped");
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(holder.findModifierById("dropped"), nullptr);

    holder.processModifiers();
    EXPECT_EQ(log, std::vector<std::string>{"kept:apply"});

    // Asked twice in one frame: deleted once, and still found until then.
    holder.removeModifierByName("kept");
    holder.removeModifierByName("kept");
    EXPECT_NE(holder.findModifierByName("kept"), nullptr);
    holder.processModifiers();
    EXPECT_EQ(deletions, 2);
    EXPECT_EQ(holder.findModifierByName("kept"), nullptr);
    EXPECT_FALSE(holder.hasModifiers());
}

TEST_F(ModifierCycleTest, RemoveAllDeletesEverythingUnreported)
{
    Entity holder;
    Recorder recorder;
    holder.addModifier(new TimerModifier("active", &recorder, 0.5f));
    holder.processModifiers();
    holder.addModifier(new TimerModifier("pending", &recorder, 0.0f));
    holder.removeAllModifiers();
    EXPECT_EQ(holder.findModifierById("pending"), nullptr);
    EXPECT_NE(holder.findModifierById("active"), nullptr);
    for (int i = 0; i < 5; ++i) runFrame(holder, 0.25f);
    EXPECT_TRUE(recorder.mEvents.empty());
    EXPECT_FALSE(holder.hasModifiers());
}

// What the logic pass removed does not run in the update pass that follows:
// it may act on something its owner has just let go.
TEST_F(ModifierCycleTest, AModifierRemovedInTheLogicPassIsNotUpdatedAfterIt)
{
    Entity holder;
    std::vector<std::string> log;
    int deletions = 0;
    holder.addModifier(new Probe(log, "removed", &deletions));
    holder.addModifier(new Probe(log, "kept", &deletions));
    holder.processModifiers();
    holder.removeModifierById("removed");
    holder.update(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"removed:apply", "kept:apply", "kept:update"}));
    holder.removeAllModifiers();
    holder.update(0.25f);
    EXPECT_EQ(log.size(), 3u) << "nothing runs after removeAllModifiers";
    holder.processModifiers();
    EXPECT_EQ(deletions, 2);
}

TEST_F(ModifierCycleTest, StaleRemovalOfAFinishedModifierSparesItsSuccessor)
{
    // "first" queues the removal of every modifier; "victim" then finishes in
    // the same walk and is deleted. A modifier added afterwards may get the
    // victim's address: it must still run and report. That address is seldom
    // handed out again (never under the sanitizer, which holds freed memory
    // back), so the queue itself is looked at too: it keeps no deleted one.
    struct Holder : Entity
    {
        const std::vector<Modifier*>& pendingRemovals() const { return mPendingRemovals; }
    };
    Holder holder;
    Recorder recorder;
    recorder.mOnAction = [&](const std::string& name) {
        if (name == "first") holder.removeAllModifiers();
    };
    holder.addModifier(new TimerModifier("first", &recorder, 0.0f));
    holder.addModifier(new TimerModifier("victim", &recorder, 0.0f));
    holder.processModifiers();
    ASSERT_EQ(recorder.mEvents, (std::vector<std::string>{"first", "victim"}));
    EXPECT_TRUE(holder.pendingRemovals().empty());

    holder.addModifier(new TimerModifier("victim", &recorder, 0.0f));
    holder.processModifiers();
    EXPECT_EQ(recorder.mEvents, (std::vector<std::string>{"first", "victim", "victim"}));
}

TEST_F(ModifierCycleTest, ParamsCarryTheIdAndBelongToTheReceiverOrTheAppearance)
{
    Entity holder;
    Recorder recorder;
    auto* timer = new TimerModifier(0.0f);
    auto params = std::make_unique<AppearanceParams>();
    (*params)["actionId"] = "x";
    (*params)["value"] = "7";
    timer->setParams(std::move(params), &recorder);
    EXPECT_EQ(timer->getId(), "x");
    holder.addModifier(timer);
    EXPECT_EQ(holder.findModifierById("x"), timer);
    holder.processModifiers();
    ASSERT_EQ(recorder.mEvents, std::vector<std::string>{"params:x"});
    ASSERT_TRUE(recorder.mLastParams);
    EXPECT_EQ(recorder.mLastParams->at("value"), "7");

    // Deleted before reporting: the appearance frees its arguments (the leak
    // checker of the sanitizer build watches this).
    auto* unreported = new TimerModifier("late", &recorder, 5.0f);
    unreported->setParams(std::make_unique<AppearanceParams>(), &recorder);
    holder.addModifier(unreported);
    holder.removeModifierById("late");
    EXPECT_EQ(recorder.mEvents.size(), 1u);
}

TEST_F(ModifierCycleTest, FindSearchesActiveThenPending)
{
    Entity holder;
    std::vector<std::string> log;
    auto* active = new Probe(log, "same");
    holder.addModifier(active);
    holder.processModifiers();
    auto* pending = new Probe(log, "same");
    holder.addModifier(pending);
    holder.addModifier(new Probe(log, "other"));
    EXPECT_EQ(holder.findModifierByName("same"), active);
    EXPECT_NE(holder.findModifierByName("other"), nullptr);
    EXPECT_EQ(holder.findModifierById("none"), nullptr);
    holder.removeModifierByName("same");
    EXPECT_EQ(holder.findModifierByName("same"), active);
    holder.processModifiers();
    EXPECT_EQ(holder.findModifierByName("same"), pending);
}

}  // namespace
