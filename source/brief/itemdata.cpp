#include "brief/itemdata.h"

#include "helper/datanumber.h"
#include "helper/property.h"
#include "hge/hgesprite.h"
#include "log.h"
#include "resourcemanager.h"

#include <hge.h>

#include <cmath>
#include <string>

namespace {

// Both sprites are needed at once (their hot spots are centred), so a
// missing one ends the program with the resource manager's line.
hgeSprite* sharedSprite(std::string_view name)
{
    hgeSprite* sprite = ResourceManager::instance()->getSprite(name, false, false);
    if (!sprite)
        LOG_FATAL("Can't find resource " << DataNumber::named(name));
    return sprite;
}

// The hot spot goes to the middle of the image itself, not of the texture
// the engine padded it to.
void centreHotSpot(HGE* hge, hgeSprite* sprite)
{
    const HTEXTURE texture = sprite->GetTexture();
    sprite->SetHotSpot(static_cast<float>(hge->Texture_GetWidth(texture, true) / 2),
                       static_cast<float>(hge->Texture_GetHeight(texture, true) / 2));
}

void centreHotSpots(hgeSprite* icon, hgeSprite* tooltip)
{
    HGE* hge = hgeCreate(HGE_VERSION);
    centreHotSpot(hge, icon);
    centreHotSpot(hge, tooltip);
    hge->Release();
}

}  // namespace

bool ItemData::canShow(std::string_view name)
{
    ResourceManager* resources = ResourceManager::instance();
    return resources->getSprite(name, false, false) &&
           resources->getSprite(std::string(name) + "-tooltip", false, false);
}

void ItemData::sellToShop()
{
    owner = kOwnerShop;
    if (isResalePrice) {
        price = std::trunc(price / resaleFactor);
        isResalePrice = false;
    }
}

ItemData::ItemData(int id, std::string_view iconSprite, std::string_view tooltipSprite, int owner,
                   ItemCategory category)
    : category(category),
      id(id),
      icon(sharedSprite(iconSprite)),
      tooltip(sharedSprite(tooltipSprite)),
      owner(owner),
      mount(MOUNT_NONE),
      price(Property::getFloat(Enum::itemName(id)))
{
    centreHotSpots(icon, tooltip);
}

ItemData::ItemData(int id, std::string_view iconSprite, std::string_view tooltipSprite, ItemCategory category,
                   MountPosition mount)
    : category(category),
      id(id),
      icon(sharedSprite(iconSprite)),
      tooltip(sharedSprite(tooltipSprite)),
      owner(kOwnerPlayer),
      mount(mount),
      price(Property::getFloat(Enum::itemName(id)))
{
    centreHotSpots(icon, tooltip);
}
