/*
 * Runs two saucers from one class, with a Side record holding what differs between them. "init"
 * sets up the glows, the disk's spin and the hidden smoke, then arms the first "open-lid". From
 * there the events form a ring: the lid opens, the smoke fades in, waits and fades out, the lid
 * closes and a timer opens it again. Each step is started by the end of the one before, through an
 * id or a timer name that comes back to onAction.
 */
#include "platform/ufo1.h"

#include "enemy/part/abstractpart.h"
#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "modifier/alphamodifier.h"
#include "modifier/rotationlimitmodifier.h"
#include "modifier/rotationmodifier.h"
#include "modifier/timermodifier.h"
#include "platform/platformdecor.h"
#include "platform/platformsteps.h"

namespace {

// White, see-through and opaque.
constexpr unsigned int kClear = 0x00FFFFFF;

constexpr float kSlowestPulse = 400.0f;
constexpr float kFastestPulse = 800.0f;
constexpr float kDiskSpeed = 80.0f;
constexpr float kLidSpeed = 30.0f;
constexpr float kLidSwing = 35.0f;
constexpr float kSmokeFade = 300.0f;
constexpr float kFirstWait = 2.0f;
constexpr float kSmokeTime = 3.0f;
constexpr float kClosedWait = 4.0f;
constexpr int kLoopForward = 4;
constexpr int kLoopBackAndForth = 6;

const PathPoint kUfo1Lights[] = {{79, 382}, {62, 402}, {49, 424}, {38, 447}, {29, 472}, {25, 496}, {24, 522},
                                 {26, 548}, {31, 573}, {40, 597}, {52, 620}, {66, 642}, {83, 661}};
const PathPoint kUfo2Lights[] = {{338, 50},  {355, 70},  {369, 91},  {390, 114}, {388, 138}, {392, 163}, {394, 189},
                                 {392, 214}, {386, 239}, {377, 262}, {366, 284}, {352, 306}, {336, 325}};

// A saucer keeps only a reference to its record, so these must outlive it and cannot be
// temporaries.
const Ufo1::Side kUfo1{true, kUfo1Lights, {130.0f, 512.0f}, 1};
const Ufo1::Side kUfo2{false, kUfo2Lights, {353.0f, 177.0f}, -1};

// Direction 1 brings the smoke in and -1 takes it away.
AlphaModifier* smokeFade(Entity& smoke, int direction)
{
    return new AlphaModifier(smoke.getAnimation(), kSmokeFade, direction, false);
}

}  // namespace

// Sprite, decorations, animations, fires, parts, whatever the visible flag.
const PlatformRenderRule Ufo1::kRender = [] {
    PlatformRenderRule rule;
    rule.testVisible = false;
    return rule;
}();

Ufo1::Ufo1() : Ufo1(kUfo1) {}

Ufo1::Ufo1(const Side& side) : mSide(side)
{
    setRules(nullptr, nullptr, &kRender);
}

// Everything else is inherited; the record alone turns the saucer into its mirror.
Ufo2::Ufo2() : Ufo1(kUfo2) {}

void Ufo1::swingLid(int direction, const char* event)
{
    AbstractPart* lid = findPart("lid");
    if (!lid)
        return;
    auto* swing = new RotationLimitModifier(lid, kLidSpeed, kLidSwing);
    swing->setDirection(direction);
    // One swing and no return, so the lid stays where it ends until the opposite call.
    swing->setSwingCount(1);
    // The id is the event that this saucer gets when the swing is over, which is how the lid
    // drives the next step.
    swing->setId(event);
    swing->setListener(this);
    lid->addModifier(swing);
}

void Ufo1::addPartGlow(const char* name)
{
    AbstractPart* part = findPart(name);
    // A missing part or one without an image simply gets no glow.
    hgeSprite* image = part ? PlatformSteps::partImage(*part) : nullptr;
    if (image)
        part->addModifier(PlatformSteps::blink(image, mHge->Random_Float(kSlowestPulse, kFastestPulse), true));
}

void Ufo1::addBlueLight(float x, float y)
{
    // Each light draws its own pulse between 400 and 800, so the ring does not blink in step.
    addEntity(PlatformSteps::makeBlinkingSprite("ufo1-blue-glow", x, y,
                                                mHge->Random_Float(kSlowestPulse, kFastestPulse), true));
}

void Ufo1::onAction(const std::string& name)
{
    if (name == "init") {
        if (mSide.rotor) {
            for (const auto& [animationName, mode] :
                 {std::pair{"rotor", kLoopForward}, {"window", kLoopForward}, {"antenna", kLoopBackAndForth}}) {
                PlatformAnimation* animation = findAnimation(animationName);
                if (animation && animation->mEntity->getAnimation())
                    animation->mEntity->getAnimation()->SetMode(mode);
            }
        }
        if (AbstractPart* disk = findPart("disk"))
            disk->addModifier(new RotationModifier(disk, kDiskSpeed, -1.0f));
        if (mSide.rotor) {
            addPartGlow("red-glow-1");
            addPartGlow("red-glow-2");
        }
        addModifier(new TimerModifier("open-lid", this, kFirstWait));
        for (const PathPoint& light : mSide.lights)
            addBlueLight(light.x, light.y);
        Entity* smoke = PlatformDecor::make(
            {PlatformDecor::Kind::Animation, "smoke-anim1", mSide.smoke.x, mSide.smoke.y, "smoke"});
        smoke->getAnimation()->SetHotSpot(31.0f, 119.0f);
        // The alpha byte is 0, so the smoke is attached from the start but stays unseen until
        // "open-lid-finish" fades it in.
        smoke->getAnimation()->SetColor(kClear);
        addEntity(smoke);
        return;
    }
    if (name == "open-lid") {
        swingLid(mSide.lidOpens, "open-lid-finish");
        return;
    }
    if (name == "open-lid-finish") {
        auto* smoke = dynamic_cast<Entity*>(findEntityByName("smoke"));
        if (!smoke)
            return;
        smoke->addModifier(smokeFade(*smoke, 1));
        // Armed together with the fade-in, so the 3 s include the time the smoke needs to appear.
        addModifier(new TimerModifier("hide-smoke", this, kSmokeTime));
        return;
    }
    if (name == "hide-smoke") {
        if (auto* smoke = dynamic_cast<Entity*>(findEntityByName("smoke"))) {
            AlphaModifier* fade = smokeFade(*smoke, -1);
            // The lid closes on the end of this fade, not on the timer, so it does not shut over
            // visible smoke.
            fade->setId("close-lid");
            fade->setListener(this);
            smoke->addModifier(fade);
        }
        return;
    }
    if (name == "close-lid") {
        // The opening direction negated: a lid that opens with 1 closes with -1, and the other way
        // round.
        swingLid(-mSide.lidOpens, "close-lid-finish");
        return;
    }
    // This closes the ring: after 4 s the lid opens again, while the first opening waits only 2 s.
    if (name == "close-lid-finish")
        addModifier(new TimerModifier("open-lid", this, kClosedWait));
}

void Ufo1::update(float dt)
{
    AbstractPlatform::update(dt);
    // There is no test for the distance above the screen, so the lid's cycle already runs before
    // the saucer comes into view.
    updateModifiers(dt);
    PlatformSteps::followAnchors(*this, {}, mX, mY, "", dt);
}

void Ufo1::render()
{
    AbstractPlatform::render();
    renderModifiers();
    // Lights and smoke come last, over the body and its parts.
    renderEntities();
}

void Ufo1::process()
{
    PlatformSteps::processModifiersThenEntities(*this, *this, *this);
}
