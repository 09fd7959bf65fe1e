/*
 * Builds a move for a part, wires up its listener and hands it to the part; the overloads differ
 * only in reporting an id or an argument map.
 */
#include "platform/platformslide.h"

#include "enemy/part/abstractpart.h"
#include "modifier/movemodifier.h"

#include <algorithm>

namespace PlatformSlides {

void slide(AbstractPart& part, float speed, float angle, float distance, const std::string& id,
           AppearanceListener* listener)
{
    // A distance of -12, for example, becomes 0.
    auto* move = new MoveModifier(&part, speed, angle, std::max(distance, 0.0f));
    move->setId(id);
    move->setListener(listener);
    part.addModifier(move);
}

void slide(AbstractPart& part, float speed, float angle, float distance, std::unique_ptr<AppearanceParams> params,
           AppearanceListener* listener)
{
    auto* move = new MoveModifier(&part, speed, angle, std::max(distance, 0.0f));
    move->setParams(std::move(params), listener);
    part.addModifier(move);
}

}  // namespace PlatformSlides
