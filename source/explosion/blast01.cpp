/*
 * Plays a blast once, as an animation or as particles, and reports when it is over. The
 * constructor picks one of the two, and the other methods branch on whether mAnimation is set.
 */
#include "explosion/blast01.h"

#include "helper/property.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "resourcemanager.h"

Blast01::Blast01(const std::string& name, float x, float y, float scale) : AbstractDebris(x, y, 0.0f)
{
    mName = "blast01";
    mRenderScale = scale;
    ResourceManager* resources = ResourceManager::instance();
    // This call only asks whether the animation exists; the one below fetches the piece's own.
    if (resources->getAnimation(name, false, false)) {
        mAnimation.reset(resources->getAnimation(name, true));
        mAnimation->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
        // Without looping the animation stops by itself, which is what isFinished waits for.
        const float size = Property::getFloat(name);
        mAnimation->SetHotSpot(size / 2.0f, size / 2.0f);
        mAnimation->Play();
    } else {
        mParticles.emplace(Debris::sharedParticles(name));
        mParticles->FireAt(x, y);
    }
}

// Defaulted here, where hgeAnimation is a complete type that unique_ptr can delete.
Blast01::Blast01(Blast01&&) noexcept = default;
Blast01& Blast01::operator=(Blast01&&) noexcept = default;
Blast01::~Blast01() = default;

void Blast01::update(float dt)
{
    mStarted = true;
    if (mAnimation)
        mAnimation->Update(dt);
    else
        mParticles->Update(dt);
}

void Blast01::render()
{
    // The scale applies to the animation only; particles draw where FireAt put them.
    if (mAnimation)
        mAnimation->RenderEx(mX, mY, 0.0f, mRenderScale);
    else
        mParticles->Render();
}

bool Blast01::isFinished() const
{
    if (mAnimation)
        return !mAnimation->IsPlaying();
    return mStarted && mParticles->GetParticlesAlive() == 0;
}
