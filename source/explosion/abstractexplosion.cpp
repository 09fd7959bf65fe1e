/*
 * Defines only the defaulted constructor and destructor; the frame steps do nothing.
 */
#include "explosion/abstractexplosion.h"

AbstractExplosion::AbstractExplosion() = default;

AbstractExplosion::~AbstractExplosion() = default;
