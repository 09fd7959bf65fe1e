/*
 * Draws entities through an engine that records draw calls instead of showing them, then compares
 * the recorded corners with positions and sizes worked out by hand. The fixture supplies a 64 x 32
 * texture and makes sprites and particle systems for the entities, while its helpers reduce a call
 * to a centre and side lengths that hold at any angle. Other tests drive the process and update
 * passes, on which timers, animations and the queued changes of an entity list depend. For fatal
 * errors the log's handler is swapped for one that throws, and the log file is read back.
 */
#include "hge_support.h"

#include "entity/entity.h"
#include "entity/entityrenderable.h"
#include "entity/entityscalable.h"
#include "entity/textentity.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "log.h"
#include "modifier/timermodifier.h"

#include <cmath>
#include <fstream>
#include <memory>

namespace {

struct EntityFatalThrown {};
// Throwing leaves the failing call at once, so the test can check that the error was raised and
// carry on.
void throwEntityFatal(int) { throw EntityFatalThrown{}; }

class EntityTest : public HgeHelperTest {
protected:
    void SetUp() override
    {
        HgeHelperTest::SetUp();
        mTexture = makeTexture(64, 32);
        // Made here, not as a member: the engine must be headless first.
        mParticleSprite = std::make_unique<hgeSprite>(0, 0, 0, 2, 2);
    }

    void TearDown() override
    {
        // The sprite goes before the base class shuts the engine down, the reverse of the order in
        // SetUp.
        mParticleSprite.reset();
        HgeHelperTest::TearDown();
    }

    hgeSprite* sprite() { return new hgeSprite(mTexture, 0, 0, 10, 10); }

    hgeParticleSystem* particles()
    {
        hgeParticleSystemInfo info;
        info.sprite = mParticleSprite.get();
        // In HGE a lifetime of -1 means emission without end. The system copies this structure but
        // only points to the sprite, so the sprite is a fixture member that outlives it.
        info.fLifetime = -1;
        return new hgeParticleSystem(&info);
    }

    static float centreX(const hgetest::DrawCall& call)
    {
        return (call.v[0].x + call.v[1].x + call.v[2].x + call.v[3].x) / 4;
    }
    static float centreY(const hgetest::DrawCall& call)
    {
        return (call.v[0].y + call.v[1].y + call.v[2].y + call.v[3].y) / 4;
    }
    static float edge(const hgetest::DrawCall& call, int a, int b)
    {
        // Corners 0 to 1 give the width and 1 to 2 the height; measured as distances, both are
        // unaffected by rotation.
        return std::hypot(call.v[b].x - call.v[a].x, call.v[b].y - call.v[a].y);
    }

    HTEXTURE mTexture = 0;
    std::unique_ptr<hgeSprite> mParticleSprite;
};

TEST_F(EntityTest, DrawsSpriteUnderAnimationAndMovesParticlesToItsPlacement)
{
    Entity entity(100, 50, sprite());
    auto* animation = new hgeAnimation(mTexture, 2, 10, 0, 0, 8, 8);
    entity.setAnimation(animation);
    entity.setParticleSystem(particles());
    // The size must be set before the hot spot is centred. With the 10 x 10 of the drawn piece the
    // hot spot is (5, 5), where the whole texture's 64 x 32 would put it elsewhere.
    entity.mWidth = 10;
    entity.mHeight = 10;
    entity.centerHotSpot();
    entity.mOffsetX = 5;
    entity.mOffsetY = -5;
    entity.mAngle = 450;  // wraps to 90
    entity.mScale = 2;
    entity.render();

    ASSERT_EQ(calls().size(), 2u);
    // The offsets move the centre to (105, 45). The top-left corner lies (-5, -5) from the hot
    // spot, doubled to (-10, -10) and turned to (10, -10), which puts it at (115, 35).
    const auto& spriteCall = calls()[0];
    // The middle of an 8 x 8 frame is (4, 4), which is (-1, -1) from the hot spot at (5, 5).
    // Doubled and turned a quarter it becomes (2, -2), hence the 2 px added to x.
    const auto& animationCall = calls()[1];
    EXPECT_EQ(spriteCall.tex, mTexture);
    EXPECT_NEAR(centreX(spriteCall), 105, 1e-3f);
    EXPECT_NEAR(centreY(spriteCall), 45, 1e-3f);
    EXPECT_NEAR(edge(spriteCall, 0, 1), 20, 1e-3f);
    // Turned a quarter clockwise: the top-left corner went to the top right.
    EXPECT_NEAR(spriteCall.v[0].x, 115, 1e-3f);
    EXPECT_NEAR(spriteCall.v[0].y, 35, 1e-3f);
    // The animation's hot spot is also centred; its frame is 8 wide.
    EXPECT_NEAR(centreX(animationCall), 105 + 2, 1e-3f);
    EXPECT_NEAR(edge(animationCall, 0, 1), 16, 1e-3f);

    float x = 0, y = 0;
    entity.getParticleSystem()->GetPosition(&x, &y);
    EXPECT_FLOAT_EQ(x, 105);
    EXPECT_FLOAT_EQ(y, 45);
}

TEST_F(EntityTest, HiddenEntityDrawsNothingAndLeavesItsEmitter)
{
    Entity entity(100, 50, sprite());
    entity.setParticleSystem(particles());
    entity.getParticleSystem()->MoveTo(1, 2);
    entity.mVisible = false;
    entity.render();
    EXPECT_TRUE(calls().empty());
    float x = 0, y = 0;
    entity.getParticleSystem()->GetPosition(&x, &y);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 2);
}

TEST_F(EntityTest, SizeComesFromTheWholeTextureImage)
{
    Entity entity;
    auto* cut = new hgeSprite(mTexture, 8, 8, 10, 10);
    entity.setSprite(cut);
    EXPECT_FLOAT_EQ(entity.mWidth, 64);
    EXPECT_FLOAT_EQ(entity.mHeight, 32);
    // Clearing the sprite does not delete it, so the test still owns the piece and frees it at the
    // end.
    entity.setSprite(nullptr);
    EXPECT_FLOAT_EQ(entity.mWidth, 0);
    delete cut;
}

TEST_F(EntityTest, ScalableEntityStretchesEachAxis)
{
    EntityScalable entity(50, 50, sprite());
    entity.mScaleH = 3;
    // A vertical scale of 0 means "same as horizontal", so the first drawing is 30 x 30; 0.5 then
    // gives 30 x 5.
    entity.mScaleV = 0;
    entity.render();
    entity.mScaleV = 0.5f;
    entity.render();
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_NEAR(edge(calls()[0], 0, 1), 30, 1e-3f);
    EXPECT_NEAR(edge(calls()[0], 1, 2), 30, 1e-3f);
    EXPECT_NEAR(edge(calls()[1], 0, 1), 30, 1e-3f);
    EXPECT_NEAR(edge(calls()[1], 1, 2), 5, 1e-3f);
}

TEST_F(EntityTest, SpriteExFallsBackToTheAnimationAndIsFatalWithoutEither)
{
    Entity withSprite(0, 0, sprite());
    EXPECT_EQ(withSprite.getSpriteEx(), withSprite.getSprite());
    Entity withAnimation;
    withAnimation.setAnimation(new hgeAnimation(mTexture, 2, 10, 0, 0, 8, 8));
    EXPECT_EQ(withAnimation.getSpriteEx(), withAnimation.getAnimation());

    Entity empty;
    zlog::reopen("entity_test.log");
    // The previous handler is kept and put back below, so later tests do not get the throwing one.
    const auto previous = zlog::setFatalHandler(throwEntityFatal);
    EXPECT_THROW(empty.getSpriteEx(), EntityFatalThrown);
    TextEntity text;
    text.render();  // empty text needs no font
    text.setText("SCORE");
    EXPECT_THROW(text.render(), EntityFatalThrown);
    text.mVisible = false;
    EXPECT_NO_THROW(text.render());
    zlog::setFatalHandler(previous);

    std::ifstream log("entity_test.log");
    std::string first, second;
    std::getline(log, first);
    std::getline(log, second);
    // Only the start and the message are compared, because the part in brackets between them is
    // not fixed here.
    EXPECT_EQ(first.rfind("entity\\entity [", 0), 0u) << first;
    EXPECT_NE(first.find("] : getSpriteEx() return null"), std::string::npos) << first;
    EXPECT_NE(second.find("] : Font can not be empty."), std::string::npos) << second;
}

TEST_F(EntityTest, FramePassesDriveAnimationParticlesAndModifiers)
{
    Entity entity(0, 0, sprite());
    auto* animation = new hgeAnimation(mTexture, 4, 10, 0, 0, 8, 8);
    animation->Play();
    entity.setAnimation(animation);
    entity.addModifier(new TimerModifier("tick", nullptr, 0.5f));
    entity.process();
    for (int i = 0; i < 4; ++i) entity.update(0.1f);
    // HGE's first update after Play only starts the clock, so four updates of 0.1 s at 10 frames a
    // second reach frame 3.
    EXPECT_EQ(animation->GetFrame(), 3);
    // A timer leaves in process(): it is kept after 0.4 s and gone after the full 0.5 s.
    entity.process();
    EXPECT_NE(entity.findModifierById("tick"), nullptr);
    entity.update(0.1f);
    entity.process();
    EXPECT_EQ(entity.findModifierById("tick"), nullptr);
}

class NamedEntity : public AbstractEntity {
public:
    // The counter belongs to the test, so calls to process() can be counted across several
    // entities.
    NamedEntity(const char* name, int& processed) : mProcessed(processed) { mName = name; }
    void process() override { ++mProcessed; }
    int& mProcessed;
};

TEST_F(EntityTest, RenderableListQueuesAddsAndRemovals)
{
    EntityRenderable list;
    int processed = 0;
    auto* first = new NamedEntity("flash", processed);
    list.addEntity(first);
    EXPECT_EQ(list.findEntityByName("flash"), nullptr);
    // Queued entities join before the list is processed, so the new one is found and already
    // counted in this pass.
    list.processEntities();
    EXPECT_EQ(list.findEntityByName("flash"), first);
    EXPECT_EQ(processed, 1);

    list.removeEntityByName("flash");
    // Asking twice before the pass must do no more than asking once, and the entity stays in place
    // until then.
    list.removeEntityByName("flash");
    EXPECT_EQ(list.findEntityByName("flash"), first);
    list.addEntity(new NamedEntity("flash", processed));
    list.processEntities();
    EXPECT_NE(list.findEntityByName("flash"), nullptr);
    // The second pass adds just one call: the old "flash" left unprocessed, and the new one of the
    // same name was not taken by the earlier removals.
    EXPECT_EQ(processed, 2);
    list.updateEntities(0.1f);
    list.renderEntities();
}

}  // namespace
