#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Ray.h"

namespace engine {

class Texture;

enum class CameraClearFlags {
    Sky,         // the render settings' sky colour
    SolidColor,  // the camera's background colour
    DepthOnly,   // keeps the colours under it (an overlay camera)
};

// A view of the scene. It looks along its transform's +Z with +Y up and +X to the right. Of the enabled
// cameras without a target texture, the one with the highest depth draws the screen; cameras with a target
// texture draw into it first, lowest depth first. Screen points are pixels from the bottom-left corner of
// the screen (or of the target texture); a screen point's z is the distance in front of the camera.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    ~Camera() override;

    // The enabled camera tagged "MainCamera" (the first one enabled), else the camera that draws the
    // screen; null when there is none or no renderer runs.
    static Camera* main();
    // Every enabled camera, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    // Vertical field of view in degrees, between 0 and 180.
    float fieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return m_Near; }
    float farClipPlane() const { return m_Far; }
    // Near must be positive and closer than far; a bad value is reported and changes nothing.
    void SetNearClipPlane(float distance);
    void SetFarClipPlane(float distance);
    bool orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    // Half the height of the orthographic view, in world units.
    float orthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float halfHeight);

    float depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    CameraClearFlags clearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
    const glm::vec4& backgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const glm::vec4& color) { m_BackgroundColor = color; }
    // The layers it sees, one bit per game object layer.
    std::uint32_t cullingMask() const { return m_CullingMask; }
    void SetCullingMask(std::uint32_t mask) { m_CullingMask = mask; }

    // Draws into this texture (made a render target) instead of the screen; null draws the screen.
    const std::shared_ptr<Texture>& targetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(std::shared_ptr<Texture> texture);

    // The part of the screen or target it draws, as fractions (x, y, width, height) from the bottom-left.
    const glm::vec4& rect() const { return m_Rect; }
    void SetRect(const glm::vec4& rect);
    // The same in pixels of its screen or target.
    glm::vec4 pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to the camera's space (left-handed: +Z ahead), and the camera's space to OpenGL clip space.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    // From the near plane through the point, away from the camera.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    Ray ViewportPointToRay(const glm::vec2& viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Pixels of the screen or the target texture.
    glm::vec2 TargetSize() const;
    void Reject(const char* what, float value) const;

    float m_FieldOfView = 60.0f;
    float m_Near = 0.3f;
    float m_Far = 1000.0f;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    float m_Depth = 0.0f;
    CameraClearFlags m_ClearFlags = CameraClearFlags::Sky;
    glm::vec4 m_BackgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    std::uint32_t m_CullingMask = 0xFFFFFFFFu;
    std::shared_ptr<Texture> m_TargetTexture;
    glm::vec4 m_Rect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
