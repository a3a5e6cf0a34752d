#pragma once

#include <string>

namespace engine {

// Where the mix goes: a sound device, or nowhere (mixing all the same, so tests can hear it).
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Once a frame on the main thread, after the frame's voices and gains are set.
    virtual void Update(double unscaledDeltaSeconds) = 0;
    virtual std::string Describe() const = 0;
};

}  // namespace engine
