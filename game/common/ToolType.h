#pragma once

#include "engine/reflect/EnumNames.h"

// The tool in the player's hand; every interactive object names the one it needs.
enum class ToolType { Scanner = 0, Bin = 1, Broom = 2, PaintRoller = 3, Hand = 4 };

LOCKUP_ENUM_NAMES(ToolType, Scanner, Bin, Broom, PaintRoller, Hand);
