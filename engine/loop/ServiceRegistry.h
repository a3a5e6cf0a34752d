#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

// Services that the layers above the engine hand to each other through it, by type: the platform's stand-ins
// for outside clients (haptics, ads, analytics ...) registered at start-up and looked up by the SDK.
class ServiceRegistry {
public:
    template <class T>
    T& Register(std::unique_ptr<T> service) {
        T& registered = *service;
        m_Services[std::type_index(typeid(T))] = std::shared_ptr<void>(std::move(service));
        return registered;
    }

    // Null when nothing of that type is registered.
    template <class T>
    T* Get() const {
        const auto found = m_Services.find(std::type_index(typeid(T)));
        return found == m_Services.end() ? nullptr : static_cast<T*>(found->second.get());
    }

    template <class T>
    void Remove() {
        m_Services.erase(std::type_index(typeid(T)));
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_Services;
};

}  // namespace engine
