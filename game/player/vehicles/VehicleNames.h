#pragma once

#include <string>
#include <string_view>

// A parked vehicle named N drives as the template "MyVehicles/N"; a driven vehicle parks as
// "IdleVehicles/" + its name without any "(Clone)".
std::string VehicleBaseName(std::string_view objectName);
std::string DriveableTemplatePath(std::string_view vehicleName);
std::string ParkedTemplatePath(std::string_view vehicleName);
