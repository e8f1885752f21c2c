// Raw DEFLATE (RFC 1951), without a zlib or gzip frame.
#pragma once

#include <string>
#include <string_view>

namespace diraraz {

std::string Deflate(std::string_view bytes);

// Throws DecodeError unless the bytes begin with a complete stream of at most kMaxInflatedBytes.
std::string Inflate(std::string_view compressed);

}  // namespace diraraz
