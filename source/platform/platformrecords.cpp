/*
 * Defines the records' constructors, destructors and moves where the types they own are complete:
 * the header only forward-declares those, and a unique_ptr needs the full type to delete its
 * object.
 */
#include "platform/platformrecords.h"

#include "enemy/fire.h"
#include "enemy/part/abstractpart.h"
#include "entity/entity.h"
#include "bonus/bonus.h"

PlatformPartRecord::PlatformPartRecord() = default;
PlatformPartRecord::~PlatformPartRecord() = default;

ExplosionZoneRecord::ExplosionZoneRecord() = default;
ExplosionZoneRecord::~ExplosionZoneRecord() = default;
// A declared destructor suppresses the implicit moves, so they are restored explicitly; noexcept
// lets a growing vector move its elements.
ExplosionZoneRecord::ExplosionZoneRecord(ExplosionZoneRecord&&) noexcept = default;
ExplosionZoneRecord& ExplosionZoneRecord::operator=(ExplosionZoneRecord&&) noexcept = default;

PlatformDecoration::PlatformDecoration() = default;
PlatformDecoration::~PlatformDecoration() = default;
PlatformDecoration::PlatformDecoration(PlatformDecoration&&) noexcept = default;
PlatformDecoration& PlatformDecoration::operator=(PlatformDecoration&&) noexcept = default;

PlatformAnimation::PlatformAnimation() = default;
PlatformAnimation::~PlatformAnimation() = default;
