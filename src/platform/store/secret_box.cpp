/*
 * Encrypts strings with AES-256 in GCM mode, so that a changed text is refused rather than
 * decrypted to nonsense. Seal and Unseal both run through Crypt and take their key from Key, which
 * obtains it on first use and caches it. Failure to encrypt throws, while failure to decrypt gives
 * nothing, which lets the caller fall back.
 */
#include "platform/store/secret_box.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "base/base64.h"
#include "platform/os/files.h"

namespace diraraz {
namespace {

// A sealed text is the Base64 of the nonce, the tag and the encrypted bytes.
constexpr int kKeyBytes = 32;
// The nonce length that OpenSSL assumes for GCM; another would have to be set on the context
// before the nonce is passed.
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

enum class Direction { Decrypt, Encrypt };

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string RandomBytes(int count) {
  std::string bytes(count, '\0');
  // Throwing here keeps the zero-filled buffer from ever serving as a key or nonce.
  if (RAND_bytes(Bytes(bytes), count) != 1) throw std::runtime_error("No random bytes to be had");
  return bytes;
}

// Works on `text` in place. Encrypting fills in the tag; decrypting checks it.
bool Crypt(Direction direction, std::string key, std::string nonce, std::string& tag,
           std::string& text) {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = context.get();
  const bool encrypt = direction == Direction::Encrypt;
  int length = static_cast<int>(text.size());
  // Stops at the first step that fails. The order matters: decrypting needs the tag before the
  // final call, which checks it, and encrypting has a tag only after that call. When decrypting
  // fails, `text` may already hold unverified bytes, so the caller must discard it.
  return cipher &&
         EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), encrypt) &&
         EVP_CipherUpdate(cipher, Bytes(text), &length, Bytes(text), length) &&
         (encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data())) &&
         EVP_CipherFinal_ex(cipher, Bytes(text) + length, &length) &&
         (!encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()));
}

}  // namespace

std::string SecretBox::Seal(std::string_view secret) {
  const std::string nonce = RandomBytes(kNonceBytes);
  std::string tag(kTagBytes, '\0');
  std::string text(secret);
  if (!Crypt(Direction::Encrypt, Key(), nonce, tag, text)) {
    throw std::runtime_error("A secret could not be encrypted");
  }
  return ToBase64(nonce + tag + text);
}

std::optional<std::string> SecretBox::Unseal(std::string_view sealed) {
  const std::string bytes = FromBase64(sealed).value_or("");
  // An empty secret makes exactly 28 bytes, 12 and 16, so anything shorter cannot be cut up. A
  // secret of 5 bytes makes 33, or 44 characters of Base64.
  if (bytes.size() < kNonceBytes + kTagBytes) return std::nullopt;
  const std::string nonce = bytes.substr(0, kNonceBytes);
  std::string tag = bytes.substr(kNonceBytes, kTagBytes);
  std::string text = bytes.substr(kNonceBytes + kTagBytes);
  // Also the way out when the key differs from the one that sealed the text.
  if (!Crypt(Direction::Decrypt, Key(), nonce, tag, text)) return std::nullopt;
  return text;
}

const std::string& SecretBox::Key() {
  // The key is what KeepInPrivateFile returns, not necessarily the fresh bytes offered to it.
  if (key_.empty()) key_ = KeepInPrivateFile(keyFile_, RandomBytes(kKeyBytes));
  return key_;
}

}  // namespace diraraz
