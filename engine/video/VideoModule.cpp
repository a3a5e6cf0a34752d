#include "engine/video/VideoModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace engine::video {

namespace {

struct LoadedModule {
    OpenVideoEntry open = nullptr;
    std::string failure;
};

// The directories the loader searches for the executable's own libraries, its run path first. A sanitizer
// that wraps dlopen becomes the caller the loader consults, and its run path is empty, so the module is
// looked for in these by its full path rather than left to the loader.
std::vector<std::filesystem::path> LoaderSearchDirectories() {
    std::vector<std::filesystem::path> directories;
#if defined(__GLIBC__)  // dlinfo is glibc's; a phone finds the module by name
    void* self = dlopen(nullptr, RTLD_NOW);
    if (self == nullptr) return directories;
    Dl_serinfo size{};
    if (dlinfo(self, RTLD_DI_SERINFOSIZE, &size) == 0) {
        std::vector<Dl_serinfo> buffer(size.dls_size / sizeof(Dl_serinfo) + 1);
        Dl_serinfo* info = buffer.data();
        if (dlinfo(self, RTLD_DI_SERINFOSIZE, info) == 0 && dlinfo(self, RTLD_DI_SERINFO, info) == 0) {
            for (unsigned i = 0; i < info->dls_cnt; ++i)
                directories.emplace_back(info->dls_serpath[i].dls_name);
        }
    }
    dlclose(self);
#endif
    return directories;
}

LoadedModule LoadModule() {
    LoadedModule loaded;
    const std::string found = FindVideoModule();
    loaded.open = LoadVideoModule(found.empty() ? std::string(kVideoModuleFile) : found, loaded.failure);
    return loaded;
}

}  // namespace

std::string FindVideoModule() {
    std::error_code error;
    std::vector<std::filesystem::path> directories;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) directories.push_back(executable.parent_path());
    for (std::filesystem::path& directory : LoaderSearchDirectories())
        directories.push_back(std::move(directory));
    for (const std::filesystem::path& directory : directories) {
        const std::filesystem::path candidate = directory / kVideoModuleFile;
        if (std::filesystem::exists(candidate, error)) return candidate.string();
    }
    return {};
}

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
    std::call_once(once, [] { module = LoadModule(); });
    if (module.open == nullptr) {
        failure = "cannot be decoded: " + module.failure;
        return nullptr;
    }
    std::unique_ptr<VideoDecoder> decoder;
    module.open(location, abort, wantAudio, decoder, failure);
    return decoder;
}

}  // namespace engine::video
