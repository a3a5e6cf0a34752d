/*
 * Demuxes and decodes a video with FFmpeg, handing out one RGBA picture per call and passing the
 * sound met on the way to a receiver. Open checks the source and builds the contexts first, so a
 * decoder exists only with a video stream of accepted size and an opened codec. DecodeNext then
 * feeds packets to the codec they belong to until a picture comes out, and Rewind seeks back and
 * clears the end state so that another pass can begin. The calls share one picture, one sound
 * frame, one packet and the last time given, so they must not overlap.
 */
#include "engine/video/ffmpeg/FfmpegVideoDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/video/VideoFrame.h"
#include "engine/video/ffmpeg/FfmpegHandles.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine::video {

namespace {

using namespace ffmpeg;

// Promo videos are small; a header claiming more is refused before anything is allocated for it.
constexpr int kMaxSide = 4096;
// The containers, and the codecs inside them, that videos are made in; anything else is refused unread.
constexpr const char* kFormats = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm";
constexpr const char* kCodecs = "h264,hevc,mpeg4,vp8,vp9,av1,aac,mp3,opus,vorbis";
// A stream that sends nothing for this long (microseconds) fails rather than holding the decoder forever.
constexpr const char* kReadTimeoutMicroseconds = "10000000";

// Closes the input as well as freeing the context; avformat_free_context alone would leave the
// file or connection open.
struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};

// FFmpeg polls this while it blocks on input. A result of 1 makes the blocked call return
// AVERROR_EXIT, which Open and DecodeNext report as cancelled. The format context keeps the flag's
// address, so the flag must outlive the decoder.
int AbortRequested(void* flag) {
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

// Null on failure, with the reason in `failure`. The context has an owner from its allocation, so
// the early returns free it.
std::unique_ptr<AVCodecContext, CodecFreer> OpenDecoder(const AVStream& stream, std::string& failure) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (codec == nullptr) {
        failure =
            "no decoder for its " + std::string(avcodec_get_name(stream.codecpar->codec_id)) + " stream";
        return nullptr;
    }
    std::unique_ptr<AVCodecContext, CodecFreer> context(avcodec_alloc_context3(codec));
    int result = avcodec_parameters_to_context(context.get(), stream.codecpar);
    if (result >= 0) {
        context->thread_count = 1;  // small pictures; the decoder thread is one of many on a phone
        // The codec parameters do not carry the unit of the packets' timestamps, so the decoder is
        // told it here.
        context->pkt_timebase = stream.time_base;
        result = avcodec_open2(context.get(), codec, nullptr);
    }
    if (result < 0) {
        failure = "its " + std::string(codec->name) + " stream cannot be decoded: " + ErrorText(result);
        return nullptr;
    }
    return context;
}

// Whether the container's index points past the end of the file: a file cut short in its middle still opens
// and shows its first pictures, and would fail only on the way.
bool IsCutShort(AVFormatContext& format, const AVStream& stream) {
    const std::int64_t size = format.pb != nullptr ? avio_size(format.pb) : -1;
    const int entries = avformat_index_get_entries_count(&stream);
    // Without a known size (a network stream, say) or an index there is nothing to compare, and
    // the video counts as whole.
    if (size <= 0 || entries <= 0) return false;
    const AVIndexEntry* last = avformat_index_get_entry(const_cast<AVStream*>(&stream), entries - 1);
    // In a file of 1000 bytes, a last entry at 900 with 200 bytes would end at 1100, so the file
    // is cut short; one ending at exactly 1000 is whole.
    return last != nullptr && last->pos + last->size > size;
}

// A stream the container names without saying what it holds: its description was cut off.
bool HasUndescribedStream(const AVFormatContext& format) {
    for (unsigned i = 0; i < format.nb_streams; ++i) {
        if (format.streams[i]->codecpar->codec_id == AV_CODEC_ID_NONE) return true;
    }
    return false;
}

}  // namespace

// Members are destroyed from the last to the first, so the codecs, scaler and resampler go before
// the format context.
struct FfmpegVideoDecoder::Contexts {
    std::unique_ptr<AVFormatContext, FormatCloser> format;
    std::unique_ptr<AVCodecContext, CodecFreer> video;
    std::unique_ptr<AVCodecContext, CodecFreer> audio;
    std::unique_ptr<SwsContext, SwsFreer> scaler;
    std::unique_ptr<SwrContext, SwrFreer> resampler;
    // The two frames and the packet are allocated once and reused; unreferencing them drops their
    // data but keeps the shells.
    std::unique_ptr<AVFrame, FrameFreer> picture{av_frame_alloc()};
    std::unique_ptr<AVFrame, FrameFreer> sound{av_frame_alloc()};
    std::unique_ptr<AVPacket, PacketFreer> packet{av_packet_alloc()};
    // No packet has the index -1, so while `audioStream` stays so DecodeNext passes over sound
    // packets and never touches the null audio codec.
    int videoStream = -1;
    int audioStream = -1;
};

FfmpegVideoDecoder::FfmpegVideoDecoder(std::unique_ptr<Contexts> contexts)
    : m_Contexts(std::move(contexts)) {}

// Defined here because destroying the unique_ptr needs the complete Contexts.
FfmpegVideoDecoder::~FfmpegVideoDecoder() = default;

std::unique_ptr<FfmpegVideoDecoder> FfmpegVideoDecoder::Open(const VideoLocation& location,
                                                             const std::atomic<bool>& abort, bool wantAudio,
                                                             std::string& failure) {
    // The reason a video fails is told through the player; FFmpeg's own messages would only repeat it on
    // standard error.
    static std::once_flag quiet;
    // The log level belongs to the whole process, so setting it once is enough, and it holds for
    // other uses of FFmpeg too.
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    auto contexts = std::make_unique<Contexts>();
    AVFormatContext* format = avformat_alloc_context();
    // Set before the open, which may itself block on the network; that is why the context is
    // allocated here rather than by avformat_open_input. The const_cast only fits the callback's
    // void pointer, as AbortRequested just reads the flag.
    format->interrupt_callback = {&AbortRequested, const_cast<std::atomic<bool>*>(&abort)};
    AVDictionary* rawOptions = nullptr;
    av_dict_set(&rawOptions, "protocol_whitelist", location.protocols.c_str(), 0);
    av_dict_set(&rawOptions, "format_whitelist", kFormats, 0);
    av_dict_set(&rawOptions, "codec_whitelist", kCodecs, 0);
    av_dict_set(&rawOptions, "rw_timeout", kReadTimeoutMicroseconds, 0);
    int result = avformat_open_input(&format, location.url.c_str(), nullptr, &rawOptions);
    // Wrapped only after the call, because the open replaces the dictionary with one of the
    // options it did not use.
    std::unique_ptr<AVDictionary, DictionaryFreer> options(rawOptions);
    if (result < 0) {  // the context is freed by the failed open
        failure = result == AVERROR_EXIT          ? "was not opened: cancelled"
                  : result == AVERROR_INVALIDDATA ? "is not a video (" + ErrorText(result) + ")"
                                                  : "cannot be opened (" + ErrorText(result) + ")";
        return nullptr;
    }
    // Owned only from here: with an owner set earlier, a failed open would lead to a second free.
    contexts->format.reset(format);
    // Reads ahead to fill in what the header leaves out. Packets examined here are buffered, so
    // DecodeNext still receives them.
    if ((result = avformat_find_stream_info(format, nullptr)) < 0) {
        failure = "is not a video (" + ErrorText(result) + ")";
        return nullptr;
    }
    contexts->videoStream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (contexts->videoStream < 0) {
        failure = HasUndescribedStream(*format) ? "is cut short or damaged" : "has no video stream";
        return nullptr;
    }
    const AVStream& stream = *format->streams[contexts->videoStream];
    const int width = stream.codecpar->width;
    const int height = stream.codecpar->height;
    // Later buffer sizes rest on this range: the largest picture takes 4096 x 4096 x 4 =
    // 67,108,864 bytes, which fits an int.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        failure = "has pictures of " + std::to_string(width) + "x" + std::to_string(height) +
                  " pixels, which is out of range";
        return nullptr;
    }
    if (IsCutShort(*format, stream)) {
        failure = "is cut short";
        return nullptr;
    }
    if (!(contexts->video = OpenDecoder(stream, failure))) return nullptr;

    VideoInfo info;
    info.width = width;
    info.height = height;
    const AVRational rate = av_guess_frame_rate(format, const_cast<AVStream*>(&stream), nullptr);
    // The fallback keeps the rate above zero, as TimeOf divides by it.
    info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30.0;
    if (format->duration > 0) info.length = static_cast<double>(format->duration) / AV_TIME_BASE;
    // The picture stream's own duration wins over the container's, which may cover longer sound. A
    // duration of 450000 in units of 1/90000 gives 5 seconds.
    if (stream.duration > 0) info.length = static_cast<double>(stream.duration) * av_q2d(stream.time_base);
    const int indexed = avformat_index_get_entries_count(&stream);
    // Takes the container's count, then the index's, then an estimate: 10.01 seconds at 29.97
    // pictures a second is 299.9997, rounded to 300 where a plain cast would give 299.
    info.frameCount = stream.nb_frames > 0 ? static_cast<int>(stream.nb_frames)
                      : indexed > 0        ? indexed
                                           : static_cast<int>(std::lround(info.length * info.frameRate));

    if (wantAudio) {
        const int audioStream =
            av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, contexts->videoStream, nullptr, 0);
        std::string soundFailure;
        // Trouble with the sound does not fail the video: `soundFailure` is dropped and the video
        // plays silent.
        if (audioStream >= 0 && !IsCutShort(*format, *format->streams[audioStream])) {
            contexts->audio = OpenDecoder(*format->streams[audioStream], soundFailure);
        }
        if (contexts->audio) {
            AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
            SwrContext* resampler = nullptr;
            // The output is interleaved stereo floats, which is why DecodeSound counts two floats
            // for each frame.
            result = swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, AudioClip::kSampleRate,
                                         &contexts->audio->ch_layout, contexts->audio->sample_fmt,
                                         contexts->audio->sample_rate, 0, nullptr);
            contexts->resampler.reset(resampler);
            if (result < 0 || swr_init(resampler) < 0) contexts->audio.reset();
        }
        // Set only once both the codec and the resampler work, so a packet matching this index can
        // go straight to DecodeSound.
        if (contexts->audio) contexts->audioStream = audioStream;
        info.hasAudio = contexts->audio != nullptr;
    }

    std::unique_ptr<FfmpegVideoDecoder> decoder(new FfmpegVideoDecoder(std::move(contexts)));
    decoder->m_Info = info;
    return decoder;
}

// Seconds since the stream's start: stamp 93600 with start 90000 in units of 1/90000 gives 0.04. A
// picture without a stamp follows the last by one frame, so at 25 a second the next is at 0.08. As
// the first picture it would get -1 + 0.04, which is raised to 0.
double FfmpegVideoDecoder::TimeOf(const AVFrame& picture) {
    const AVStream& stream = *m_Contexts->format->streams[m_Contexts->videoStream];
    const std::int64_t stamp = picture.best_effort_timestamp;
    double time = m_LastTime + 1.0 / m_Info.frameRate;
    if (stamp != AV_NOPTS_VALUE) {
        const std::int64_t start = stream.start_time != AV_NOPTS_VALUE ? stream.start_time : 0;
        time = static_cast<double>(stamp - start) * av_q2d(stream.time_base);
    }
    m_LastTime = std::max(time, 0.0);
    return m_LastTime;
}

bool FfmpegVideoDecoder::ConvertPicture(VideoFrame& frame) {
    const AVFrame& picture = *m_Contexts->picture;
    // FFmpeg returns the context it is given or frees it and makes another, so ownership is
    // released first to avoid a double free. A picture whose size changes midway gets a new scaler
    // but still comes out at the size in `m_Info`.
    SwsContext* scaler =
        sws_getCachedContext(m_Contexts->scaler.release(), picture.width, picture.height,
                             static_cast<AVPixelFormat>(picture.format), m_Info.width, m_Info.height,
                             AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    m_Contexts->scaler.reset(scaler);
    if (scaler == nullptr) return false;
    const int stride = m_Info.width * 4;
    frame.pixels.resize(static_cast<std::size_t>(stride) * static_cast<std::size_t>(m_Info.height));
    // Written from the last row up, so that the bottom row comes first as textures hold it.
    std::uint8_t* const rows[4] = {
        frame.pixels.data() + static_cast<std::size_t>(stride) * (m_Info.height - 1), nullptr, nullptr,
        nullptr};
    // At 1280x720 the stride is 5120: the top row goes to byte 5120 x 719 = 3,681,280, and each
    // next row 5120 bytes lower, down to 0.
    const int strides[4] = {-stride, 0, 0, 0};
    sws_scale(scaler, picture.data, picture.linesize, 0, picture.height, rows, strides);
    // TimeOf moves `m_LastTime` on, so it is called once for each picture.
    frame.time = TimeOf(picture);
    return true;
}

// Empties the sound codec, which must exist, so that it can take the next packet. With a null
// receiver the sound is still decoded and resampled, then discarded.
void FfmpegVideoDecoder::DecodeSound(DecodedSound* receiver) {
    AVCodecContext& decoder = *m_Contexts->audio;
    AVFrame& sound = *m_Contexts->sound;
    while (avcodec_receive_frame(&decoder, &sound) >= 0) {
        // An upper bound that counts what the resampler still holds, in frames. 1024 samples at
        // half the mixer's rate need at least 2048 frames, that is 4096 floats.
        const int room = swr_get_out_samples(m_Contexts->resampler.get(), sound.nb_samples);
        if (room > 0 && m_Sound.size() < static_cast<std::size_t>(room) * 2) m_Sound.resize(room * 2);
        auto* out = reinterpret_cast<std::uint8_t*>(m_Sound.data());
        const int frames =
            swr_convert(m_Contexts->resampler.get(), &out, room,
                        const_cast<const std::uint8_t**>(sound.extended_data), sound.nb_samples);
        // What the mixer has no room for is dropped: the picture keeps the clock, and a mix that is not
        // running must not hold the decoder back.
        if (frames > 0 && receiver != nullptr)
            receiver->Write({m_Sound.data(), static_cast<std::size_t>(frames) * 2});
        av_frame_unref(&sound);
    }
}

VideoDecoder::Step FfmpegVideoDecoder::DecodeNext(VideoFrame& frame, DecodedSound* sound,
                                                  std::string& failure) {
    Contexts& c = *m_Contexts;
    for (;;) {
        // Asked before any packet is sent, since one packet may yield no picture or several. A
        // packet is sent only when the codec wants input, so it is not turned away for a full
        // codec.
        int result = avcodec_receive_frame(c.video.get(), c.picture.get());
        if (result >= 0) {
            const bool converted = ConvertPicture(frame);
            av_frame_unref(c.picture.get());
            if (converted) return Step::Frame;
            failure = "a picture could not be converted";
            return Step::Error;
        }
        if (result == AVERROR_EOF) return Step::End;
        if (result != AVERROR(EAGAIN)) {
            failure = "decoding failed: " + ErrorText(result);
            return Step::Error;
        }
        // The codec wants input but the source has ended; without this the loop would go on
        // reading past the end.
        if (m_InputEnded) return Step::End;
        result = av_read_frame(c.format.get(), c.packet.get());
        if (result == AVERROR_EOF) {
            m_InputEnded = true;
            avcodec_send_packet(c.video.get(), nullptr);  // lets the decoder give up the pictures it holds
            if (c.audio) {
                avcodec_send_packet(c.audio.get(), nullptr);
                DecodeSound(sound);
            }
            // The codec now gives up its held pictures one per call: with two held, two calls
            // return Frame and the third End.
            continue;
        }
        if (result < 0) {
            failure =
                result == AVERROR_EXIT ? "reading was cancelled" : "reading failed: " + ErrorText(result);
            return Step::Error;
        }
        // A damaged packet is skipped, as players do; the pictures after it may still decode.
        if (c.packet->stream_index == c.videoStream) {
            avcodec_send_packet(c.video.get(), c.packet.get());
        } else if (c.packet->stream_index == c.audioStream) {
            if (avcodec_send_packet(c.audio.get(), c.packet.get()) >= 0) DecodeSound(sound);
        }
        // Reached for packets of other streams too; each read hands over a new reference that
        // would leak if not dropped.
        av_packet_unref(c.packet.get());
    }
}

bool FfmpegVideoDecoder::Rewind() {
    Contexts& c = *m_Contexts;
    const AVStream& stream = *c.format->streams[c.videoStream];
    const std::int64_t start = stream.start_time != AV_NOPTS_VALUE ? stream.start_time : 0;
    // Backward lands on a key frame at or before the start, where decoding can begin. When the
    // source cannot seek, the fields below keep their values.
    if (av_seek_frame(c.format.get(), c.videoStream, start, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // Besides dropping old pictures, flushing ends the draining begun by the null packet; without
    // it the codec would keep answering that it is at its end.
    avcodec_flush_buffers(c.video.get());
    if (c.audio) avcodec_flush_buffers(c.audio.get());
    m_InputEnded = false;
    m_LastTime = -1.0;
    return true;
}

}  // namespace engine::video
