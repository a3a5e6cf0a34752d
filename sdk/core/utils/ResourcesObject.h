#pragma once

#include <string>
#include <utility>

namespace VelmoraSDKSlim {

// Names an object template of the built-in content: its full project path, and the resource path it is
// instantiated by ("Debug/FrameRateCounter").
class ResourcesObject {
public:
    std::string m_FullPath;
    std::string m_Path;

    const std::string& Path() const { return m_Path; }
    void SetPath(std::string value) { m_Path = std::move(value); }

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("m_FullPath", m_FullPath);
        visitor("m_Path", m_Path);
    }
};

}  // namespace VelmoraSDKSlim
