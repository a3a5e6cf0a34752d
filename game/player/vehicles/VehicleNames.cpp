/*
 * Turns vehicle object names into template paths; the parked path strips the clone mark, while the
 * driveable one takes the name as given.
 */
#include "game/player/vehicles/VehicleNames.h"

namespace {

constexpr std::string_view kCloneMark = "(Clone)";

}  // namespace

std::string VehicleBaseName(std::string_view objectName) {
    std::string name(objectName);
    // Searching again from the cut also catches a mark that follows directly: "Van(Clone)(Clone)"
    // loses both at index 3 and gives "Van".
    for (auto at = name.find(kCloneMark); at != std::string::npos; at = name.find(kCloneMark, at)) {
        name.erase(at, kCloneMark.size());
    }
    return name;
}

std::string DriveableTemplatePath(std::string_view vehicleName) {
    return "MyVehicles/" + std::string(vehicleName);
}

std::string ParkedTemplatePath(std::string_view vehicleName) {
    return "IdleVehicles/" + VehicleBaseName(vehicleName);
}
