/*
 * Gives a modifier its default kind name, which derived constructors can overwrite.
 */
#include "modifier/modifier.h"

Modifier::Modifier()
{
    mTypeName = "modifier";
}
