#include "explosion/explosion.h"

#include "explosion/abstractdebris.h"

#include <algorithm>

Explosion::Explosion(float x, float y) : mX(x), mY(y) {}

void Explosion::addDebris(std::shared_ptr<AbstractDebris> piece)
{
    if (piece)
        mDebris.push_back(std::move(piece));
}

void Explosion::update(float dt)
{
    for (const auto& piece : mDebris)
        piece->update(dt);
}

void Explosion::render()
{
    for (const auto& piece : mDebris)
        piece->render();
}

void Explosion::apply()
{
    for (const auto& piece : mDebris)
        piece->process();
    // Erasing keeps the order of the rest and frees no list memory.
    std::erase_if(mDebris, [](const std::shared_ptr<AbstractDebris>& piece) { return piece->isFinished(); });
}
