#include "engine/window/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height) {
    m_Width = std::max(1, width);
    m_Height = std::max(1, height);
}

}  // namespace engine
