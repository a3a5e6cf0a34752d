#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::video {

// Where a video is read from, as the decoder opens it: a local file, or an http or https URL that streams.
struct VideoLocation {
    std::string url;        // what the demuxer opens
    std::string protocols;  // the only protocols it may use, for this URL and anything the file refers to
};

// The location of `source`: a local path, a file:// URL, or an http:// or https:// URL. Any other scheme,
// an empty source and a file URL naming another host are refused, with the reason in `refusal`.
std::optional<VideoLocation> LocateVideo(std::string_view source, std::string& refusal);

}  // namespace engine::video
