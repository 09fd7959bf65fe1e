#pragma once

class AbstractEnemy;

namespace Standin {

// Stand-in until the enemy class Cargo exists (it replaces this file): when
// the enemy's class is exactly Cargo, Cargo::releaseBlastWave on it. The
// nuclear ring calls it once per part it damages. Does nothing yet.
inline void releaseBlastWaveIfCargo(AbstractEnemy*)
{
}

}  // namespace Standin
