/*
 * Shows a casing for as long as it has modifiers; one given none dies at its first process().
 */
#include "weapon/shell.h"

#include "resourcemanager.h"

Shell::Shell(float x, float y)
{
    mX = x;
    mY = y;
    setSprite(ResourceManager::instance()->getSprite("shell", true));
    centerHotSpot();
}

void Shell::process()
{
    processModifiers();
    if (!hasModifiers())
        mDead = true;
}
