#pragma once

#include "engine/reflect/EnumNames.h"

namespace engine {

// How the passes of a looping tween follow each other: each from the start again, back and forth, or each
// continuing from where the last one ended.
enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

// Which part of the frame advances a tween: after the updates, after the late updates, or every fixed step.
enum class UpdateType { Normal = 0, Late = 1, Fixed = 2 };

// How a rotation tween given in Euler angles (degrees) turns: the shortest way to the end angles, the full
// way (beyond 360), or by the given angles around the world's axes or the object's own axes, added to its
// rotation.
enum class RotateMode { Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3 };

}  // namespace engine

LOCKUP_ENUM_NAMES(engine::LoopType, Restart, Yoyo, Incremental);
LOCKUP_ENUM_NAMES(engine::UpdateType, Normal, Late, Fixed);
LOCKUP_ENUM_NAMES(engine::RotateMode, Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd);
