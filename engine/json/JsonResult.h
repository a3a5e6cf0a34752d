#pragma once

#include <string>
#include <utility>

namespace engine {

// The outcome of reading JSON into an object: success, or a message that names the field path or the
// position in the text where reading stopped.
class JsonResult {
public:
    static JsonResult Success() { return JsonResult(true, {}); }
    static JsonResult Failure(std::string message) { return JsonResult(false, std::move(message)); }

    bool Succeeded() const { return m_Succeeded; }
    explicit operator bool() const { return m_Succeeded; }

    // Empty on success.
    const std::string& Error() const { return m_Error; }

private:
    JsonResult(bool succeeded, std::string error) : m_Succeeded(succeeded), m_Error(std::move(error)) {}

    bool m_Succeeded;
    std::string m_Error;
};

}  // namespace engine
