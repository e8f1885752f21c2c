/*
 * Turns bytes into text by deflating them and then encoding the result as Base64, and back in the
 * reverse order.
 */
#include "base/string_format.h"

#include "base/base64.h"
#include "base/deflate.h"

namespace diraraz {

std::string StringFormat::BytesToString(std::string_view bs) { return ToBase64(Deflate(bs)); }

std::string StringFormat::StringToBytes(std::string_view str) {
  const std::optional<std::string> compressed = FromBase64(str);
  if (!compressed) throw DecodeError("the text is not Base64");
  return Inflate(*compressed);
}

}  // namespace diraraz
