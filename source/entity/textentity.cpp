#include "entity/textentity.h"

#include "helper/myfont.h"
#include "log.h"

void TextEntity::render()
{
    drawSprites();
    // A hidden entity draws nothing, its text included.
    if (!mVisible || mText.empty()) {
        return;
    }
    if (!mFont) {
        LOG_FATAL("Font can not be empty.");
    }
    // At the position itself: the draw offset moves only the pictures.
    mFont->render(mX, mY, 2, mText);
}
