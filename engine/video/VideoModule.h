#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoLocation.h"

// The video decoder is a shared module of its own, loaded when the first video is prepared: FFmpeg and the
// many libraries it pulls in then load only in runs that play a video, instead of at every start.
namespace engine::video {

// The module's file, built next to the game's executable (and packed beside the other native libraries
// on a phone).
inline constexpr const char* kVideoModuleFile = "liblockup_video.so";
// The one symbol the module exports: an OpenVideoEntry.
inline constexpr const char* kVideoModuleEntry = "lockup_video_open";

// Opens `location` as OpenVideoDecoder does, setting `decoder`, or leaving it null and saying why in
// `failure`.
using OpenVideoEntry = void (*)(const VideoLocation& location, const std::atomic<bool>& abort, bool wantAudio,
                                std::unique_ptr<VideoDecoder>& decoder, std::string& failure);

// Loads the module at `file` (a path, or a bare name for the loader's search) and finds its entry; null
// with the reason in `failure`. A loaded module stays for the life of the process: FFmpeg is not made to be
// unloaded.
OpenVideoEntry LoadVideoModule(const std::string& file, std::string& failure);
// Where the player looks for the module: beside the executable, then in the directories the loader searches
// for the executable's libraries (its run path first), then by name. The path found, or empty.
std::string FindVideoModule();

}  // namespace engine::video
