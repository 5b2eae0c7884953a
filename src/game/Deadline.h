#pragma once
// How close a deadline must be to count as reached. The game's times are
// built from float gaps, as the app's timed calls are, and come out up to
// 15 microseconds off; a model compares with this, as the engine does.
inline constexpr double kDeadlineTolerance = 1e-4;
