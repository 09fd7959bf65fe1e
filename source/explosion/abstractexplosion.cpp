#include "explosion/abstractexplosion.h"

#include "explosion/abstractdebris.h"

AbstractExplosion::AbstractExplosion() = default;

AbstractExplosion::~AbstractExplosion() = default;
