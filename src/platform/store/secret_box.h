// Encrypts short texts (AES-256-GCM) under a random key, which is made at first use and kept in a
// file that only its owner can read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace diraraz {

class SecretBox {
 public:
  // Without a file the key lasts as long as the box.
  explicit SecretBox(std::string keyFile = {}) : keyFile_(std::move(keyFile)) {}

  // Printable, and different every time.
  std::string Seal(std::string_view secret);

  // Nothing when the text was altered, or sealed under another key.
  std::optional<std::string> Unseal(std::string_view sealed);

 private:
  const std::string& Key();

  std::string keyFile_;
  std::string key_;
};

}  // namespace diraraz
