#pragma once

// Everything of namespace Utils in one include: geometry, XML loading and the
// data readers, formation shapes, text helpers, name scrambling, the level
// schedule helpers and the item-list conversions.

#include "helper/utilsgeometry.h"
#include "helper/utilsitems.h"
#include "helper/utilslevel.h"
#include "helper/utilsscramble.h"
#include "helper/utilsshape.h"
#include "helper/utilstext.h"
#include "helper/utilsxml.h"
