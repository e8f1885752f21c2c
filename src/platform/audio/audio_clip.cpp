/*
 * Finds an embedded sound, accepts it only if it is already in the app's format, and reads single
 * frames straight from the embedded bytes.
 */
#include "platform/audio/audio_clip.h"

#include <cassert>
#include <cstring>

#include <QResource>

#include "base/log.h"
#include "platform/audio/wav_header.h"

namespace diraraz {
namespace {

bool IsPlayable(std::span<const std::byte> file) {
  // At least one frame is needed, because a looping voice that wraps to 0 reads a frame there at
  // once.
  if (file.size() < sizeof(WavHeader) + kAudioFrameBytes) return false;
  // Built from the file's size, so a file of 44 + 400 bytes passes only if its header declares 400
  // data bytes.
  const WavHeader expected((file.size() - sizeof(WavHeader)) / kAudioFrameBytes);
  return std::memcmp(file.data(), &expected, sizeof expected) == 0;
}

}  // namespace

std::optional<AudioClip> AudioClip::Load(std::string_view name) {
  const QResource resource(QString::fromStdString(fmt::format(":/sounds/{}.wav", name)));
  const auto file = std::as_bytes(std::span(resource.data(), resource.size()));
  if (!IsPlayable(file)) {
    LogError("The sound \"{}\" is {}", name, resource.isValid() ? "unreadable" : "missing");
    return std::nullopt;
  }
  return AudioClip(name, file.subspan(sizeof(WavHeader)));
}

AudioFrame AudioClip::Frame(std::size_t index) const {
  assert(index < FrameCount());
  // Embedded files are packed without regard to alignment.
  AudioFrame frame;
  std::memcpy(&frame, samples_.data() + index * kAudioFrameBytes, sizeof frame);
  return frame;
}

}  // namespace diraraz
