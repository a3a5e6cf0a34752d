#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The addresses of the game's loadable content: each names an object template (by its resource path) or a
// sprite (by its image file below the assets folder).
class ContentCatalogue {
public:
    enum class Kind { ObjectTemplate, Sprite };
    struct Entry {
        Kind kind = Kind::ObjectTemplate;
        std::string path;
    };

    // {"addresses": {"Vehicles/Pickup": {"template": "MyVehicles/Pickup"}, "Splash/Logo": {"sprite":
    // "boot/logo.png"}}}. Entries that cannot be read are left out, each with a message in `errors`.
    static ContentCatalogue Parse(std::string_view json, std::string_view file,
                                  std::vector<std::string>& errors);

    void Add(std::string address, Entry entry);
    std::optional<Entry> Find(std::string_view address) const;
    std::size_t size() const { return m_Entries.size(); }

private:
    std::map<std::string, Entry, std::less<>> m_Entries;
};

}  // namespace engine
