#include "engine/video/VideoModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <system_error>

namespace engine::video {

namespace {

struct LoadedModule {
    OpenVideoEntry open = nullptr;
    std::string failure;
};

// Beside the executable first (the desktop game and the build tree), then wherever the loader looks (the
// executable's run path, a phone's native library folder).
LoadedModule LoadBesideExecutable() {
    LoadedModule loaded;
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside = executable.parent_path() / kVideoModuleFile;
        if (std::filesystem::exists(beside, error)) {
            loaded.open = LoadVideoModule(beside.string(), loaded.failure);
            return loaded;
        }
    }
    loaded.open = LoadVideoModule(kVideoModuleFile, loaded.failure);
    return loaded;
}

}  // namespace

OpenVideoEntry LoadVideoModule(const std::string& file, std::string& failure) {
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* reason = dlerror();
        failure =
            "the video module cannot be loaded (" + std::string(reason != nullptr ? reason : file) + ")";
        return nullptr;
    }
    void* entry = dlsym(module, kVideoModuleEntry);
    if (entry == nullptr) {
        dlclose(module);
        failure = "the video module " + file + " has no " + kVideoModuleEntry;
        return nullptr;
    }
    return reinterpret_cast<OpenVideoEntry>(entry);
}

std::unique_ptr<VideoDecoder> OpenVideoDecoder(const VideoLocation& location, const std::atomic<bool>& abort,
                                               bool wantAudio, std::string& failure) {
    static std::once_flag once;
    static LoadedModule module;
    std::call_once(once, [] { module = LoadBesideExecutable(); });
    if (module.open == nullptr) {
        failure = "cannot be decoded: " + module.failure;
        return nullptr;
    }
    std::unique_ptr<VideoDecoder> decoder;
    module.open(location, abort, wantAudio, decoder, failure);
    return decoder;
}

}  // namespace engine::video
