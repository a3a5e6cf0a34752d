#pragma once

#include "engine/core/Component.h"

// Marks the object that holds the town's vehicle spawn places; it has no behaviour of its own.
class VehicleSpawnManager : public engine::Component {};
