/*
 * Plays a timed scene that runs by itself on named events. enter() loads the resources, builds the
 * entities and starts timers; each timer or finished move calls onAction(), which compares the
 * name and creates the credits, launches a meteorite or arms its next launch. The meteorites
 * therefore loop until the state is left by Escape or a click. update(), logic() and render() use
 * the entities without a null check, so enter() must have run first.
 */
#include "state/endingstate.h"

#include "appearance/aboutappearance.h"
#include "entity/entity.h"
#include "helper/stream.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "log.h"
#include "modifier/easequintout.h"
#include "modifier/movemodifier.h"
#include "modifier/movemodifierease.h"
#include "modifier/scalemodifier.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"
#include "state/logostatepellor.h"

#include <guichan/gui.hpp>
#include <guichan/key.hpp>
#include <guichan/keyevent.hpp>
#include <guichan/widgets/container.hpp>
#include <hge.h>

namespace {

const char* const kResourceFile = "data\\config\\ending-resource.xml";
const char* const kShowAbout = "show-about";

// The three meteorites differ only in their look and their event names; the
// first ones start 3, 4 and 5 s into the scene.
struct MeteoriteRow
{
    const char* particle;
    const char* startEvent;
    const char* endEvent;
    float firstStart;
};
// The index of a row is also the index into mMeteorites, and the event names must differ between
// rows, since onAction() finds the meteorite by name alone.
constexpr MeteoriteRow kMeteoriteRows[EndingState::kMeteorites] = {
    {"meteorit00", "start-meteorit", "finish-meteorit", 3.0f},
    {"meteorit01", "start-meteorit1", "finish-meteorit1", 4.0f},
    {"meteorit02", "start-meteorit2", "finish-meteorit2", 5.0f},
};

// They enter above the right part of the screen and cross it down and to
// the left.
constexpr float kMeteoriteLeft = 768.0f;
constexpr float kMeteoriteRight = 1024.0f;
constexpr float kMeteoriteTop = -100.0f;
constexpr float kMeteoriteSpeed = 600.0f;
// At 600 px/s a flight of 2000 px lasts about 3.3 s.
constexpr float kMeteoriteDistance = 2000.0f;

}  // namespace

EndingState::EndingState()
{
    mStateName = "EndingState";
    mGui->addGlobalKeyListener(this);
}

EndingState::~EndingState()
{
    // A state that was never entered has loaded nothing, so there is nothing to unload.
    if (mEntered) {
        ResourceManager::instance()->unload(kResourceFile);
        Stream::instance()->unload(kResourceFile);
    }
    // The constructor added this listener, not enter(), so it is removed whether or not the scene
    // was entered.
    mGui->removeGlobalKeyListener(this);
}

void EndingState::enter()
{
    ResourceManager* resources = ResourceManager::instance();
    resources->load(kResourceFile);
    Stream::instance()->load(kResourceFile);
    mEntered = true;

    mEarth = std::make_unique<Entity>(500.0f, 90.0f, resources->getSprite("earth", true, true));

    mShip = std::make_unique<Entity>(-512.0f, 400.0f, resources->getSprite("user-ship-back", true, true));
    mShip->getSprite()->SetHotSpot(64.0f, 25.0f);
    // 290 px/s at first, easing to a stop over 27 s, right and a little up;
    // the ship shrinks into the distance meanwhile.
    mShip->addModifier(new MoveModifierEase(mShip.get(), new EaseQuintOut(290.0f, 27.0f), 350.0f));
    mShip->addModifier(new ScaleModifier(-1, mShip.get(), 0.135f, 0.001f, 1.0f));

    mBackdrop = std::make_unique<Entity>(0.0f, 0.0f, resources->getSprite("end-back", true, true));
    // The credits do not exist until this timer fires 4 s in, which is why mCredits is tested for
    // null wherever it is used.
    addModifier(new TimerModifier(kShowAbout, this, 4.0f));
    mClickArea.reset(addClickArea(this));

    for (int i = 0; i < kMeteorites; ++i) {
        auto meteorite = std::make_unique<Entity>();
        meteorite->setParticleSystem(resources->getParticle(kMeteoriteRows[i].particle, true, true));
        // Live particles stay where they were emitted: a trail.
        meteorite->mParticlesFollow = false;
        mMeteorites[i] = std::move(meteorite);
    }
    Stream::instance()->playMusic("end", 100.0f, -1.0f, true);
    // Only the first launch of each meteorite is scheduled here; rearmMeteorite() schedules the
    // later ones.
    for (const MeteoriteRow& row : kMeteoriteRows)
        addModifier(new TimerModifier(row.startEvent, this, row.firstStart));
}

void EndingState::update(float dt)
{
    updateModifiers(dt);
    mShip->update(dt);
    if (mCredits)
        mCredits->update(dt);
    for (int i = kMeteorites - 1; i >= 0; --i)
        mMeteorites[i]->update(dt);
}

void EndingState::logic()
{
    processModifiers();
    mGui->logic();
    mBackdrop->process();
    mShip->process();
    mEarth->process();
    if (mCredits)
        mCredits->apply();
    for (int i = kMeteorites - 1; i >= 0; --i)
        mMeteorites[i]->process();
}

void EndingState::render()
{
    mGui->draw();
    mBackdrop->render();
    // What is drawn later covers what came before: the meteorites lie over the backdrop but behind
    // the ship, and counting down puts meteorite 0 above the other two.
    for (int i = kMeteorites - 1; i >= 0; --i)
        mMeteorites[i]->render();
    mShip->render();
    // The earth passes in front of the ship.
    mEarth->render();
    if (mCredits)
        mCredits->render();
}

void EndingState::keyPressed(gcn::KeyEvent& keyEvent)
{
    if (keyEvent.getKey().getValue() != gcn::Key::ESCAPE)
        return;
    leaveFor(0.3f, 0.3f, [] {
        LOG_INFO("ending: back to the publisher's logo");
        return new LogoStatePellor();
    });
}

void EndingState::mousePressed(gcn::MouseEvent& mouseEvent)
{
    // A click is turned into an Escape press, so both ways out share the one path in keyPressed().
    gcn::KeyEvent escape(nullptr, false, false, false, false, gcn::KeyEvent::PRESSED, false,
                         gcn::Key(gcn::Key::ESCAPE));
    keyPressed(escape);
}

void EndingState::onAction(const std::string& name)
{
    if (name == kShowAbout) {
        // A repeated event must not replace credits that are already running.
        if (!mCredits)
            mCredits = std::make_unique<AboutAppearance>();
        return;
    }
    for (int i = 0; i < kMeteorites; ++i) {
        if (name == kMeteoriteRows[i].startEvent) {
            launchMeteorite(i);
            return;
        }
        if (name == kMeteoriteRows[i].endEvent) {
            rearmMeteorite(i);
            return;
        }
    }
}

void EndingState::launchMeteorite(int index)
{
    Entity& meteorite = *mMeteorites[index];
    meteorite.getParticleSystem()->Fire();
    const float x = mHge->Random_Float(kMeteoriteLeft, kMeteoriteRight);
    meteorite.setPosition(x, kMeteoriteTop);
    const float heading = mHge->Random_Float(100.0f, 170.0f);
    // The move carries the row's end event as its id and this state as listener; without both,
    // onAction() would not hear of the landing and the meteorite would not fly again.
    auto* move = new MoveModifier(&meteorite, kMeteoriteSpeed, heading, kMeteoriteDistance);
    move->setId(kMeteoriteRows[index].endEvent);
    move->setListener(this);
    meteorite.addModifier(move);
}

void EndingState::rearmMeteorite(int index)
{
    // The live particles fade out by themselves.
    mMeteorites[index]->getParticleSystem()->Stop();
    // The start event is reused, which closes the loop: with a flight of about 3.3 s and a pause
    // of 2 to 4 s, a meteorite sets out again roughly 5.3 to 7.3 s after its last launch.
    addModifier(new TimerModifier(kMeteoriteRows[index].startEvent, this, mHge->Random_Float(2.0f, 4.0f)));
}
