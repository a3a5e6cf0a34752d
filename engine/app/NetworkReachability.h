#pragma once

#include <functional>

namespace engine {

class ServiceRegistry;

// Whether the device could reach the internet, as the platform reports it.
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// The desktop's answer: reachable through the local network while an interface other than the loopback is
// up with an address, else not reachable. It says nothing of whether a given server answers.
NetworkReachability ProbeNetworkReachability();

// Stands in for the device's answer when registered with the engine's services (a device without a
// network, in tests).
struct NetworkReachabilityOverride {
    std::function<NetworkReachability()> current;
};

// The device's reachability now: the registered override's, else the probe's.
NetworkReachability InternetReachability(const ServiceRegistry& services);

}  // namespace engine
