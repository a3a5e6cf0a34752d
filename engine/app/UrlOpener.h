#pragma once

#include <string_view>

namespace engine {

// The platform's way of opening a URL (a browser, the store app, a file manager). The engine only hands over
// URLs it has already checked.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(std::string_view url) = 0;
};

}  // namespace engine
