/*
 * Decodes one audio or video track of a media file held in memory, by way of FFmpeg. A Track joins
 * the demuxer, which reads through Input's callbacks, to a decoder that opens when the first frame
 * is asked for. TrackReader passes the frames through a resampler into 16-bit stereo, or through a
 * scaler into RGBA pictures. Reading goes forward; to go back, Rewind builds a new Track over the
 * same shared bytes.
 */
#include "engine/media/track_reader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>

#include "engine/data/json_fwd.h"

namespace engine {
namespace {

constexpr int kReadBufferBytes = 32 << 10;
constexpr size_t kMaxSamples = size_t{10} * 60 * kSampleRate * 2;
constexpr double kFallbackFrameRate = 30;
/// Containers that hold their own data. Playlists and the like, which name other sources, are not.
constexpr const char* kContainers = "mov,matroska,ogg,mp3,wav";
/// The scaler converts blocks of pixels, and leaves out a last block that its row has no room for.
constexpr int kScalerBlockPixels = 16;

template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Free(&owned); })>;

// The context doesn't free its buffer. It is taken from the context, since FFmpeg may have put
// another in place of the one it was given.
void FreeIo(AVIOContext** io) {
  av_freep(static_cast<void*>(&(*io)->buffer));
  avio_context_free(io);
}
void FreeScaler(SwsContext** scaler) { sws_freeContext(*scaler); }

void Check(int result) {
  if (result >= 0) return;
  char text[AV_ERROR_MAX_STRING_SIZE];
  throw DataError(av_make_error_string(text, sizeof text, result));
}

// FFmpeg keeps the address of this object, so it must stay where it is while the file is open.
struct Input {
  MediaBytes bytes;
  int64_t position = 0;

  static int Read(void* self, uint8_t* to, int wanted) {
    Input& input = *static_cast<Input*>(self);
    // With 100 bytes, a position of 90 and 4096 wanted, 10 are given. At the end or past it the
    // count is zero or less, which is reported as the end of the file.
    const int64_t count = std::min<int64_t>(wanted, std::ssize(*input.bytes) - input.position);
    if (count <= 0) return AVERROR_EOF;
    std::memcpy(to, input.bytes->data() + input.position, count);
    input.position += count;
    return static_cast<int>(count);
  }

  static int64_t Seek(void* self, int64_t offset, int whence) {
    Input& input = *static_cast<Input*>(self);
    if (whence == AVSEEK_SIZE) return std::ssize(*input.bytes);
    if (whence != SEEK_SET || offset < 0) return -1;
    return input.position = offset;
  }
};

/// One open file and the decoder of one of its tracks.
class Track {
 public:
  Track(MediaBytes bytes, AVMediaType type) : _input{std::move(bytes)} {
    static std::once_flag quiet;
    // The log level belongs to the whole process, and tracks may be opened on several threads at
    // once.
    std::call_once(quiet, av_log_set_level, AV_LOG_QUIET);

    _io.reset(avio_alloc_context(static_cast<uint8_t*>(av_malloc(kReadBufferBytes)),
                                 kReadBufferBytes, 0, &_input, Input::Read, nullptr, Input::Seek));
    AVFormatContext* file = avformat_alloc_context();
    file->pb = _io.get();
    file->format_whitelist = av_strdup(kContainers);
    file->protocol_whitelist = av_strdup("none");
    // On failure this frees the context itself, so `_file` takes it over only afterwards.
    Check(avformat_open_input(&file, "", nullptr, nullptr));
    _file.reset(file);

    // Looking into the packets is slow, and most headers tell all.
    int index = av_find_best_stream(file, type, -1, -1, nullptr, 0);
    if (index < 0 || file->streams[index]->duration <= 0) {
      Check(avformat_find_stream_info(file, nullptr));
      Check(index = av_find_best_stream(file, type, -1, -1, nullptr, 0));
    }
    _stream = file->streams[index];
  }

  double Seconds(int64_t ticks) const { return ticks * av_q2d(_stream->time_base); }

  double Length() const {
    if (_stream->duration > 0) return Seconds(_stream->duration);
    // The file's duration is in microseconds: 2,500,000 gives 2.5. An unknown one is negative and
    // becomes 0.
    return std::max<double>(0, _file->duration) / AV_TIME_BASE;
  }

  double FrameSeconds() const {
    const double rate = av_q2d(_stream->avg_frame_rate);
    // An unknown rate comes as 0 or as NaN, and both fail the comparison.
    return 1 / (rate > 0 ? rate : kFallbackFrameRate);
  }

  /// Null at the end. Damaged packets are passed over.
  AVFrame* NextFrame() {
    if (!_decoder) OpenDecoder();
    // The decoder is asked before it is fed, since one packet can hold several frames and another
    // may yield none at once. At the end of the file a null packet makes it give out the frames it
    // held back.
    while (avcodec_receive_frame(_decoder.get(), _frame.get()) < 0) {
      if (_draining) return nullptr;
      _draining = av_read_frame(_file.get(), _packet.get()) < 0;
      if (_draining || _packet->stream_index == _stream->index) {
        avcodec_send_packet(_decoder.get(), _draining ? nullptr : _packet.get());
      }
      av_packet_unref(_packet.get());
    }
    return _frame.get();
  }

 private:
  void OpenDecoder() {
    const AVCodec* codec = avcodec_find_decoder(_stream->codecpar->codec_id);
    if (!codec) Check(AVERROR_DECODER_NOT_FOUND);
    _decoder.reset(avcodec_alloc_context3(codec));
    Check(avcodec_parameters_to_context(_decoder.get(), _stream->codecpar));
    _decoder->pkt_timebase = _stream->time_base;
    // This bounds the area alone. A long, narrow picture can pass, so ReadPicture checks the
    // sides.
    _decoder->max_pixels = Bitmap::kMaxSide * Bitmap::kMaxSide;
    Check(avcodec_open2(_decoder.get(), codec, nullptr));
  }

  // Members are destroyed from the last to the first, so the file closes while its reader and the
  // bytes still exist.
  Input _input;
  Owned<AVIOContext, FreeIo> _io;
  Owned<AVFormatContext, avformat_close_input> _file;
  AVStream* _stream = nullptr;
  Owned<AVCodecContext, avcodec_free_context> _decoder;
  Owned<AVPacket, av_packet_free> _packet{av_packet_alloc()};
  Owned<AVFrame, av_frame_free> _frame{av_frame_alloc()};
  bool _draining = false;
};

}  // namespace

struct TrackReader::State {
  MediaBytes bytes;
  AVMediaType type;
  std::optional<Track> track;
  Owned<SwsContext, FreeScaler> scaler;
  Size size{0};
  std::optional<double> first_time;
  double last_end = 0;
};

TrackReader::TrackReader(MediaBytes bytes, Kind kind) : _state(std::make_unique<State>()) {
  _state->bytes = std::move(bytes);
  _state->type = kind == Kind::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
  Rewind();
}

TrackReader::~TrackReader() = default;

double TrackReader::Length() const { return _state->track->Length(); }

void TrackReader::Rewind() {
  // Opening afresh is cheap from memory, and works for files without an index too.
  _state->track.emplace(_state->bytes, _state->type);
  // Times count from 0 again. The size stays, so that pictures keep it after a rewind too.
  _state->first_time.reset();
  _state->last_end = 0;
}

Samples TrackReader::ReadSound(const std::stop_token& stop) {
  Samples samples;
  // A little to spare, since growing would hold a long piece twice.
  samples.reserve(static_cast<size_t>(
      std::min<double>((Length() * 1.01 + 0.05) * kSampleRate * 2, kMaxSamples)));
  int channels = 0;
  const Owned<SwrContext, swr_free> resampler(swr_alloc());
  const Owned<AVFrame, av_frame_free> converted(av_frame_alloc());
  // Null flushes the resampler. False means that the frame can't be converted, such as when the
  // format changes midway; the sound so far is kept.
  const auto convert = [&](const AVFrame* frame) {
    av_frame_unref(converted.get());
    converted->format = AV_SAMPLE_FMT_S16;
    converted->sample_rate = kSampleRate;
    // A single channel is copied to both sides below; the resampler would lower it by 3 dB.
    av_channel_layout_default(&converted->ch_layout, channels);
    if (swr_convert_frame(resampler.get(), converted.get(), frame) < 0) return false;
    const auto* values = reinterpret_cast<const int16_t*>(converted->data[0]);
    for (int i = 0; i < converted->nb_samples; ++i) {
      // For i = 3, a single channel gives value 3 twice, and two channels give values 6 and 7.
      samples.push_back(values[i * channels]);
      samples.push_back(values[i * channels + channels - 1]);
    }
    return true;
  };
  while (samples.size() < kMaxSamples && !stop.stop_requested()) {
    AVFrame* frame = _state->track->NextFrame();
    // A track without frames never set up the resampler, so there is nothing to flush.
    if (!frame && samples.empty()) break;
    if (frame) {
      if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
      }
      channels = std::min(frame->ch_layout.nb_channels, 2);
    }
    if (!convert(frame) || !frame) break;
  }
  return samples;
}

bool TrackReader::ReadPicture(Picture& picture) {
  State& state = *_state;
  const AVFrame* frame = state.track->NextFrame();
  if (!frame) return false;
  if (std::max(frame->width, frame->height) > Bitmap::kMaxSide) {
    throw DataError("the picture is too large");
  }
  if (state.size.x == 0) state.size = {frame->width, frame->height};
  // The call reuses the scaler or frees it for another, so its owner must let go first.
  state.scaler.reset(sws_getCachedContext(state.scaler.release(), frame->width, frame->height,
                                          static_cast<AVPixelFormat>(frame->format), state.size.x,
                                          state.size.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                                          nullptr, nullptr));
  if (!state.scaler) throw DataError("the picture's format is unknown");

  const int row_bytes = state.size.x * 4;
  // A width of 100 is rounded up to 112 pixels, so rows lie 448 bytes apart but hold 400 that
  // count.
  const int strides[4] = {FFALIGN(state.size.x, kScalerBlockPixels) * 4};
  std::vector<uint8_t>& pixels = picture.bitmap.pixels;
  pixels.resize(static_cast<size_t>(strides[0]) * (state.size.y + 1));
  uint8_t* const planes[4] = {pixels.data()};
  sws_scale(state.scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
  // Closes the gaps from the top down, so that no row is overwritten before it has moved. A row's
  // old and new places can overlap, hence memmove: row 1 goes from byte 448 to 400.
  for (int row = 1; row < state.size.y && strides[0] != row_bytes; ++row) {
    std::memmove(&pixels[row * row_bytes], &pixels[row * strides[0]], row_bytes);
  }
  pixels.resize(static_cast<size_t>(row_bytes) * state.size.y);
  picture.bitmap.size = state.size;

  picture.start = state.last_end;
  if (frame->best_effort_timestamp != AV_NOPTS_VALUE) {
    const double time = state.track->Seconds(frame->best_effort_timestamp);
    if (!state.first_time) state.first_time = time;
    // When the first stamp is 1.4, that picture starts at 0 and one stamped 1.44 at 0.04. Without
    // a stamp a picture starts where the one before ended.
    picture.start = time - *state.first_time;
  }
  picture.end = state.last_end = picture.start + state.track->FrameSeconds();
  return true;
}

}  // namespace engine
