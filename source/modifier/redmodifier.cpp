/*
 * Fades a sprite from red to white: update raises one level from 0 to 255, apply writes it into
 * the colour, and isFinished reports once the level is full.
 */
#include "modifier/redmodifier.h"

#include "hge/hgesprite.h"
#include "modifier/modifiernames.h"

#include <algorithm>

RedModifier::RedModifier(hgeSprite* sprite)
    : mSprite(sprite)
{
    if (mSprite) {
        mSprite->SetColor(0xFFFF0000u);
    }
}

RedModifier::RedModifier(hgeSprite* sprite, const std::string& name)
    : RedModifier(sprite)
{
    mTypeName = name;
}

void RedModifier::update(float dt)
{
    mLevel = std::min(mLevel + mRate * dt, 255.0f);
}

void RedModifier::apply()
{
    if (mSprite) {
        const DWORD level = static_cast<DWORD>(std::clamp(static_cast<int>(mLevel), 0, 255));
        // Multiplying by 0x101 copies the level into both the green and the blue byte: 128 is 0x80
        // and gives 0xFFFF8080.
        mSprite->SetColor(0xFFFF0000u + level * 0x101u);
    }
}

bool RedModifier::isFinished()
{
    if (mLevel < 255.0f) {
        return false;
    }
    reportPlain(ModifierNames::redModifier());
    return true;
}
