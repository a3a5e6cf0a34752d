/*
 * Keeps a camera's lens, clip and viewport settings and turns them into matrices, point
 * conversions and rays. The setters pass bad numbers to Reject, which logs them and leaves the old
 * value in place. Conversions go through viewport space: pixelRect links it to screen pixels, and
 * the pose with the projection settings links it to the world. Matrices are worked out on each
 * call, so a moved transform or a resized target shows at once. OnEnable and OnDisable keep the
 * current renderer's registry up to date, which is where the static lookups read from.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

Camera* Camera::main() {
    Renderer* renderer = Renderer::Current();
    return renderer != nullptr ? renderer->registry().MainCamera() : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    Renderer* renderer = Renderer::Current();
    return renderer != nullptr ? renderer->registry().cameras() : std::vector<Camera*>{};
}

Camera::~Camera() {
    // The registry hands out raw camera pointers, so a destroyed camera must not stay listed, even
    // if OnDisable has not run.
    if (Renderer* renderer = Renderer::Current()) renderer->registry().Remove(*this);
}

void Camera::OnEnable() {
    if (Renderer* renderer = Renderer::Current()) renderer->registry().Add(*this);
}

void Camera::OnDisable() {
    if (Renderer* renderer = Renderer::Current()) renderer->registry().Remove(*this);
}

void Camera::Reject(const char* what, float value) const {
    Engine::Get().log().Error("camera '" + gameObject().name() + "': " + what + " " + std::to_string(value) +
                              " refused");
}

void Camera::SetFieldOfView(float degrees) {
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(degrees > 0.0f && degrees < 180.0f)) return Reject("field of view", degrees);
    m_FieldOfView = degrees;
}

void Camera::SetNearClipPlane(float distance) {
    // Checked against the current far plane, so the order of calls matters. From the defaults 0.3
    // and 1000, moving to 2000 and 3000 needs the far plane set first.
    if (!(distance > 0.0f && distance < m_Far)) return Reject("near clip plane", distance);
    m_Near = distance;
}

void Camera::SetFarClipPlane(float distance) {
    // NaN fails the first test. Infinity passes it and needs the second, since the projection
    // divides by terms that contain the far distance.
    if (!(distance > m_Near) || !std::isfinite(distance)) return Reject("far clip plane", distance);
    m_Far = distance;
}

void Camera::SetOrthographicSize(float halfHeight) {
    if (!(halfHeight > 0.0f)) return Reject("orthographic size", halfHeight);
    m_OrthographicSize = halfHeight;
}

void Camera::SetTargetTexture(std::shared_ptr<Texture> texture) {
    // The texture is marked before it is stored. One that is replaced here keeps its mark; the
    // camera just drops its share of the ownership.
    if (texture) texture->SetRenderTarget(true);
    m_TargetTexture = std::move(texture);
}

void Camera::SetRect(const glm::vec4& rect) {
    // Kept inside the target, as a viewport must be.
    const float x = std::clamp(rect.x, 0.0f, 1.0f);
    const float y = std::clamp(rect.y, 0.0f, 1.0f);
    // Width and height get what the clamped corner leaves over: x = 0.75 with a width of 0.5 is
    // cut to 0.25.
    m_Rect = glm::vec4(x, y, std::clamp(rect.z, 0.0f, 1.0f - x), std::clamp(rect.w, 0.0f, 1.0f - y));
}

glm::vec2 Camera::TargetSize() const {
    if (m_TargetTexture) return glm::vec2(m_TargetTexture->width(), m_TargetTexture->height());
    const Screen& screen = Engine::Get().screen();
    return glm::vec2(screen.width(), screen.height());
}

glm::vec4 Camera::pixelRect() const {
    const glm::vec2 size = TargetSize();
    return glm::vec4(m_Rect.x * size.x, m_Rect.y * size.y, m_Rect.z * size.x, m_Rect.w * size.y);
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().z));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().w));
}

float Camera::aspect() const {
    const glm::vec4 pixels = pixelRect();
    // An empty viewport would divide by zero, so it counts as square. The left half of a 1920x1080
    // screen gives 960 / 1080, about 0.89.
    return pixels.w > 0.0f ? pixels.z / pixels.w : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // The camera's pose without scale, inverted.
    const Transform& pose = transform();
    // The inverse of "rotate, then move" is "move back, then rotate back", and a unit quaternion's
    // conjugate is its inverse. Leaving scale out keeps view distances in world units under a
    // scaled parent.
    return glm::mat4_cast(glm::conjugate(pose.rotation())) *
           glm::translate(glm::mat4(1.0f), -pose.position());
}

glm::mat4 Camera::projectionMatrix() const {
    if (m_Orthographic) {
        // The size fixes the height and the aspect widens it: size 5 at 16:9 shows 10 units by
        // about 17.8.
        const float halfWidth = m_OrthographicSize * aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -m_OrthographicSize, m_OrthographicSize, m_Near, m_Far);
    }
    return glm::perspectiveLH_NO(glm::radians(m_FieldOfView), aspect(), m_Near, m_Far);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    // In perspective clip.w is the distance ahead, so this shrinks far points; in orthographic it
    // is 1. The returned z comes from view space, not clip depth, so ViewportToWorldPoint can take
    // the result back.
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return glm::vec3((ndc + 1.0f) * 0.5f, view.z);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    // Back through the projection at the given distance ahead.
    const glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
    // Half the height of the view's slice at that distance: 60 degrees at distance 10 gives 10 *
    // tan(30), about 5.77. An orthographic slice has the same height at any distance.
    const float halfHeight =
        m_Orthographic ? m_OrthographicSize : viewport.z * std::tan(glm::radians(m_FieldOfView) * 0.5f);
    const glm::vec3 view(ndc.x * halfHeight * aspect(), ndc.y * halfHeight, viewport.z);
    return transform().position() + transform().rotation() * view;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const glm::vec4 pixels = pixelRect();
    return glm::vec3(pixels.x + viewport.x * pixels.z, pixels.y + viewport.y * pixels.w, viewport.z);
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const glm::vec4 pixels = pixelRect();
    // An empty viewport divides by 1 instead of 0, so the result stays finite.
    const float width = pixels.z > 0.0f ? pixels.z : 1.0f;
    const float height = pixels.w > 0.0f ? pixels.w : 1.0f;
    return glm::vec3((screen.x - pixels.x) / width, (screen.y - pixels.y) / height, screen.z);
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    // Two points at the same viewport position, one on each clip plane, give the direction in both
    // projections: perspective rays fan out, orthographic ones run parallel. The setters keep far
    // beyond near, so the two points differ.
    const glm::vec3 nearPoint = ViewportToWorldPoint(glm::vec3(viewport, m_Near));
    const glm::vec3 farPoint = ViewportToWorldPoint(glm::vec3(viewport, m_Far));
    return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint(glm::vec3(screen, 0.0f))));
}

}  // namespace engine
