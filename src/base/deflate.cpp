/*
 * Runs zlib over a whole input held in memory and collects the output chunk by chunk. Both
 * directions set up a z_stream, tie its end function to a StreamCloser and repeat Step while zlib
 * answers Z_OK. Inflate also limits the size of its input and output.
 */
#include "base/deflate.h"

#include <array>
#include <memory>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

#include "base/input_limits.h"
#include "base/record.h"

namespace diraraz {
namespace {

constexpr int kRawWindow = -MAX_WBITS;  // The sign asks zlib to leave out its frame.
constexpr int kMemoryLevel = 8;         // zlib's own default.
constexpr std::size_t kChunkBytes = 16 << 10;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The stream only points at the input, which must outlive it. The fields left out are zero, which
// makes zlib use its own allocator.
z_stream StreamOver(std::string_view input) {
  return {.next_in = reinterpret_cast<const Bytef*>(input.data()),
          .avail_in = static_cast<uInt>(input.size())};
}

// Runs deflate or inflate for one chunk of output, and gives its status.
int Step(int (*run)(z_stream*, int), z_stream& stream, int flush, std::string& output) {
  std::array<char, kChunkBytes> chunk;
  stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
  stream.avail_out = chunk.size();
  const int status = run(&stream, flush);
  output.append(chunk.data(), chunk.size() - stream.avail_out);
  return status;
}

}  // namespace

std::string Deflate(std::string_view bytes) {
  z_stream stream = StreamOver(bytes);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindow, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  // Made only after the set-up succeeded; it frees zlib's state on a throw too.
  const StreamCloser closer(&stream, deflateEnd);

  // Z_FINISH answers Z_OK while output is still waiting for room, and Z_STREAM_END after the last
  // of it.
  std::string compressed;
  while (Step(deflate, stream, Z_FINISH, compressed) == Z_OK) continue;
  return compressed;
}

std::string Inflate(std::string_view compressed) {
  if (compressed.size() > kMaxBodyBytes) throw DecodeError("the compressed data is too long");
  z_stream stream = StreamOver(compressed);
  if (inflateInit2(&stream, kRawWindow) != Z_OK) throw std::bad_alloc();
  const StreamCloser closer(&stream, inflateEnd);

  std::string bytes;
  while (true) {
    const int status = Step(inflate, stream, Z_NO_FLUSH, bytes);
    // Checked after each chunk, so the output passes the limit by at most one chunk before this
    // throws.
    if (bytes.size() > kMaxInflatedBytes) throw DecodeError("the data inflates beyond the limit");
    if (status == Z_STREAM_END) return bytes;
    // Input that is cut short ends here as well, since zlib answers Z_BUF_ERROR when it can get no
    // further.
    if (status != Z_OK) throw DecodeError("the data is not a complete DEFLATE stream");
  }
}

}  // namespace diraraz
