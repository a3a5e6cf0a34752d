/*
 * Encodes painted pictures and a computed tune into an MP4 with FFmpeg. WriteMp4 sets up the
 * container, opens an encoder and adds a stream for each wanted track, writes the header, then
 * runs WritePictures and WriteSound, and ends with the trailer. Both writers pass their frames
 * through Encode, sharing one packet, and flush their encoder with a null frame at the end. Failed
 * checks surface as exceptions, while smart pointers release the FFmpeg objects.
 */
#include "tools/promo-creatives/Mp4Writer.h"

#include "engine/video/ffmpeg/FfmpegHandles.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace promo {

namespace {

using namespace engine::video::ffmpeg;

constexpr int kSampleRate = 44100;

void Check(int result, const std::string& what) {
    if (result >= 0) return;
    throw std::runtime_error(what + ": " + ErrorText(result));
}

struct OutputCloser {
    void operator()(AVFormatContext* context) const {
        // The file handle lives in the context, so it is closed first; it is still null when setup
        // fails before avio_open.
        if (context->pb != nullptr) avio_closep(&context->pb);
        avformat_free_context(context);
    }
};

using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;

// A chime of three notes, each fading out, under the whole video.
float TuneAt(double seconds) {
    constexpr double kNotes[] = {523.25, 659.25, 783.99, 1046.5};
    const double beat = 0.5;
    // Four half-second notes repeat every two seconds: 1.2 seconds falls in the third, 0.2 in,
    // where the volume has faded from 0.2 to about 0.06.
    const int note = static_cast<int>(seconds / beat) % 4;
    const double into = std::fmod(seconds, beat);
    return static_cast<float>(0.2 * std::exp(-into * 6.0) *
                              std::sin(2.0 * std::numbers::pi * kNotes[note] * seconds));
}

// Sends `frame` (null to flush) and writes every packet the encoder gives back, each lasting `duration` in
// the codec's time base.
void Encode(AVFormatContext& output, AVCodecContext& codec, AVStream& stream, AVFrame* frame,
            AVPacket& packet, std::int64_t duration) {
    // A null frame tells the encoder to drain, after which it takes no more frames, so the flush
    // must be the last call for a codec.
    Check(avcodec_send_frame(&codec, frame), "encoding");
    for (;;) {
        const int result = avcodec_receive_packet(&codec, &packet);
        // One frame can yield no packet or several: EAGAIN means the encoder wants more input, EOF
        // that draining is done.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        Check(result, "encoding");
        // Without a duration the last packet would last nothing, and the file's edit list would cut it.
        if (packet.duration == 0) packet.duration = duration;
        // The muxer may have picked its own stream time base in the header, so times are converted
        // here, after the duration is filled in: with a base of 1/12800, one picture at 1/25 lasts
        // 512 ticks.
        av_packet_rescale_ts(&packet, codec.time_base, stream.time_base);
        packet.stream_index = stream.index;
        Check(av_interleaved_write_frame(&output, &packet), "writing");
    }
}

Codec OpenVideoCodec(const VideoSpec& spec, const AVFormatContext& output) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (codec == nullptr) codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (codec == nullptr) throw std::runtime_error("no H.264 or MPEG-4 encoder");
    Codec context(avcodec_alloc_context3(codec));
    // Both must be even for libx264, since 4:2:0 halves the colour planes.
    context->width = spec.width;
    context->height = spec.height;
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    context->time_base = {1, spec.framesPerSecond};
    context->framerate = {spec.framesPerSecond, 1};
    context->gop_size = spec.framesPerSecond * 2;
    context->max_b_frames = 0;  // the simplest stream any phone decodes
    context->thread_count = 1;  // the same bytes on every run
    context->flags |= AV_CODEC_FLAG_BITEXACT;
    // MP4 keeps the codec's setup data in its header rather than in the stream; the flag must be
    // set before avcodec_open2.
    if (output.oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (std::string(codec->name) == "libx264") {
        av_opt_set(context->priv_data, "preset", "veryslow", 0);
        av_opt_set(context->priv_data, "crf", "30", 0);
        av_opt_set(context->priv_data, "profile", "baseline", 0);
    } else {
        context->bit_rate = 200000;
    }
    Check(avcodec_open2(context.get(), codec, nullptr), "opening the video encoder");
    return context;
}

Codec OpenAudioCodec(const AVFormatContext& output) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (codec == nullptr) throw std::runtime_error("no AAC encoder");
    Codec context(avcodec_alloc_context3(codec));
    context->sample_fmt = AV_SAMPLE_FMT_FLTP;
    context->sample_rate = kSampleRate;
    context->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    context->bit_rate = 48000;
    context->time_base = {1, kSampleRate};
    context->flags |= AV_CODEC_FLAG_BITEXACT;
    if (output.oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Opening also settles frame_size, which WriteSound needs for its blocks.
    Check(avcodec_open2(context.get(), codec, nullptr), "opening the audio encoder");
    return context;
}

AVStream& AddStream(AVFormatContext& output, const AVCodecContext& codec) {
    AVStream* stream = avformat_new_stream(&output, nullptr);
    if (stream == nullptr) throw std::runtime_error("cannot add a stream");
    // Copies what the encoder settled on opening, setup data included, so the codec must already
    // be open.
    Check(avcodec_parameters_from_context(stream->codecpar, &codec), "describing a stream");
    stream->time_base = codec.time_base;
    return *stream;
}

void WritePictures(AVFormatContext& output, AVCodecContext& video, AVStream& stream, AVPacket& packet,
                   const VideoSpec& spec, const std::function<void(Picture&, double seconds)>& paint) {
    std::unique_ptr<AVFrame, FrameFreer> yuv(av_frame_alloc());
    yuv->format = AV_PIX_FMT_YUV420P;
    yuv->width = spec.width;
    yuv->height = spec.height;
    Check(av_frame_get_buffer(yuv.get(), 0), "making a picture");
    std::unique_ptr<SwsContext, SwsFreer> scaler(
        sws_getContext(spec.width, spec.height, AV_PIX_FMT_RGB24, spec.width, spec.height, AV_PIX_FMT_YUV420P,
                       SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
    Picture picture(spec.width, spec.height);
    const int frames = static_cast<int>(std::lround(spec.seconds * spec.framesPerSecond));
    for (int i = 0; i < frames; ++i) {
        paint(picture, static_cast<double>(i) / spec.framesPerSecond);
        // The encoder may still hold the last frame's buffer; if so, this gives a new one instead
        // of overwriting it.
        Check(av_frame_make_writable(yuv.get()), "writing a picture");
        const std::uint8_t* rows[1] = {picture.data()};
        const int strides[1] = {picture.width() * 3};
        sws_scale(scaler.get(), rows, strides, 0, spec.height, yuv->data, yuv->linesize);
        yuv->pts = i;
        Encode(output, video, stream, yuv.get(), packet, 1);
    }
    // Without the flush, pictures still inside the encoder would be lost.
    Encode(output, video, stream, nullptr, packet, 1);
}

void WriteSound(AVFormatContext& output, AVCodecContext& audio, AVStream& stream, AVPacket& packet,
                const VideoSpec& spec) {
    std::unique_ptr<AVFrame, FrameFreer> sound(av_frame_alloc());
    sound->format = AV_SAMPLE_FMT_FLTP;
    sound->sample_rate = kSampleRate;
    sound->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    sound->nb_samples = audio.frame_size;
    Check(av_frame_get_buffer(sound.get(), 0), "making a sound block");
    const std::int64_t total = static_cast<std::int64_t>(spec.seconds * kSampleRate);
    // Whole blocks only, the last padded with silence: one second is 44100 samples, so with blocks
    // of 1024 the 44th starts at 44032 and holds 68 samples of tune.
    for (std::int64_t at = 0; at < total; at += audio.frame_size) {
        Check(av_frame_make_writable(sound.get()), "writing a sound block");
        auto* samples = reinterpret_cast<float*>(sound->data[0]);
        for (int i = 0; i < audio.frame_size; ++i)
            samples[i] = at + i < total ? TuneAt(static_cast<double>(at + i) / kSampleRate) : 0.0f;
        sound->pts = at;
        Encode(output, audio, stream, sound.get(), packet, audio.frame_size);
    }
    Encode(output, audio, stream, nullptr, packet, audio.frame_size);
}

}  // namespace

void WriteMp4(const std::filesystem::path& path, const VideoSpec& spec,
              const std::function<void(Picture&, double seconds)>& paint) {
    AVFormatContext* raw = nullptr;
    Check(avformat_alloc_output_context2(&raw, nullptr, "mp4", path.c_str()), "making " + path.string());
    std::unique_ptr<AVFormatContext, OutputCloser> output(raw);
    output->flags |= AVFMT_FLAG_BITEXACT;

    Codec video = spec.withPictures ? OpenVideoCodec(spec, *output) : nullptr;
    AVStream* videoStream = video ? &AddStream(*output, *video) : nullptr;
    Codec audio = spec.withSound ? OpenAudioCodec(*output) : nullptr;
    AVStream* audioStream = audio ? &AddStream(*output, *audio) : nullptr;

    // Opened only now, so that a missing encoder leaves no file behind.
    Check(avio_open(&output->pb, path.c_str(), AVIO_FLAG_WRITE), "opening " + path.string());
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "+faststart", 0);
    // The result is kept so that the options are freed before Check can throw.
    const int headerResult = avformat_write_header(output.get(), &options);
    av_dict_free(&options);
    Check(headerResult, "writing the header of " + path.string());

    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    // av_interleaved_write_frame queues packets by time, so the sound may follow all the pictures
    // here and still be interleaved in a short file.
    if (video) WritePictures(*output, *video, *videoStream, *packet, spec, paint);
    if (audio) WriteSound(*output, *audio, *audioStream, *packet, spec);
    // Writes out the queued packets and the index, which faststart places at the front; both
    // encoders must be flushed by now.
    Check(av_write_trailer(output.get()), "finishing " + path.string());
}

}  // namespace promo
