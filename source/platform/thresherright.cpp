/*
 * Hands the kMirrored record to the base, which does the rest.
 */
#include "platform/thresherright.h"

ThresherRight::ThresherRight()
    : Thresher(kMirrored)
{
}
