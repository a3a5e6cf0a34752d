#pragma once

namespace engine {

// The progress of a scene loading in the background. Loading stops at 0.9 until activation is allowed; the
// scene then replaces the current one and progress reaches 1.
class AsyncOperation {
public:
    float progress() const { return m_Progress; }
    bool isDone() const { return m_Done; }
    bool allowSceneActivation() const { return m_AllowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { m_AllowSceneActivation = allow; }

private:
    friend class SceneManager;

    float m_Progress = 0.0f;
    bool m_Done = false;
    bool m_AllowSceneActivation = true;
};

}  // namespace engine
