/*
 * Wraps OpenSSL for hashing, text encodings, sealed data and random identifiers. Sealing draws a
 * nonce from `RandomBytes`, runs `Gcm` and joins nonce, encrypted bytes and tag into one string,
 * which `Decrypt` cuts apart at the same fixed sizes. Failures come in three kinds: `Check` throws
 * when the library fails, malformed Base64 throws `DataError`, and data that can't be decrypted
 * gives an empty optional.
 */
#include "engine/data/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/data/json_fwd.h"

namespace engine::Crypto {
namespace {

constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

const unsigned char* In(std::string_view bytes) {
  // An empty view may carry a null pointer, which OpenSSL's init calls read as an argument left
  // out, so a real address stands in for it.
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Count(std::string_view bytes) { return static_cast<int>(bytes.size()); }

void Check(bool worked) {
  if (!worked) throw std::runtime_error("the cryptographic library failed");
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  Check(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, kind, nullptr) == 1);
  return digest;
}

/// One pass of AES-256-GCM. It makes the tag when it encrypts and checks it when it decrypts.
std::optional<std::string> Gcm(bool encrypt, std::string_view key, std::string_view nonce,
                               std::string_view bytes, std::string& tag) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owner.get();
  // GCM adds no padding, so the output is as long as the input.
  std::string result(bytes.size(), '\0');
  int written = 0;
  // The chain stops at the first failed step, and its order matters. The key's size is checked
  // first because OpenSSL reads 32 bytes from the bare pointer. When decrypting, the expected tag
  // must be set before the final call, which compares it; when encrypting, the tag exists only
  // after that call. On a mismatch the bytes already decrypted are dropped with `result`.
  const bool worked =
      cipher && key.size() == kKeyBytes &&
      EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, In(key), In(nonce), encrypt) == 1 &&
      EVP_CipherUpdate(cipher, Out(result), &written, In(bytes), Count(bytes)) == 1 &&
      (encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) == 1) &&
      EVP_CipherFinal_ex(cipher, Out(result) + written, &written) == 1 &&
      (!encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) == 1);
  return worked ? std::optional(std::move(result)) : std::nullopt;
}

}  // namespace

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }
std::string Sha1(std::string_view bytes) { return Digest(EVP_sha1(), bytes); }

std::string HmacSha256(std::string_view key, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
  Check(HMAC(EVP_sha256(), In(key), Count(key), In(bytes), bytes.size(), Out(digest), nullptr));
  return digest;
}

bool SameSecret(std::string_view a, std::string_view b) {
  // Different lengths answer false at once; `CRYPTO_memcmp` needs equal ones and, unlike `memcmp`,
  // does not stop at the first difference.
  return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string Hex(std::string_view bytes, Letters letters) {
  const char* digits = letters == Letters::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string text;
  // The byte is unsigned so that the shift can't give a negative index. 0xAF splits into 10 and
  // 15, which makes "af".
  for (const unsigned char byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for each started group of three bytes, and one more for the zero that
  // `EVP_EncodeBlock` puts at the end. Four bytes need 8 + 1, and the resize then trims the text
  // to 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Count(bytes)));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
  // Without a "=", `find` gives `npos`, and the minimum turns that into a padding of 0.
  const size_t end = std::min(digits.find('='), digits.size());
  const size_t padding = digits.size() - end;
  const auto is_digit = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; };
  std::string bytes(digits.size() / 4 * 3, '\0');
  if (digits.size() % 4 != 0 || padding > 2 || !digits.ends_with(std::string(padding, '=')) ||
      !std::ranges::all_of(digits.substr(0, end), is_digit) ||
      EVP_DecodeBlock(Out(bytes), In(digits), Count(digits)) < 0) {
    throw DataError("the text is not valid Base64");
  }
  // `EVP_DecodeBlock` counts padding as zero bytes. "QQ==" decodes to three bytes, of which the
  // last two are dropped, leaving "A".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string ToBase64Url(std::string_view bytes) {
  std::string text = ToBase64(bytes);
  std::erase(text, '=');
  std::ranges::replace(text, '+', '-');
  std::ranges::replace(text, '/', '_');
  return text;
}

std::string FromBase64Url(std::string_view text) {
  std::string standard(text);
  std::ranges::replace(standard, '-', '+');
  std::ranges::replace(standard, '_', '/');
  // Restores the padding that `FromBase64` demands: 6 characters get two "=", 8 get none. A length
  // of 5 would get three, which `FromBase64` refuses.
  return FromBase64(standard.append((4 - standard.size() % 4) % 4, '='));
}

std::string Encrypt(std::string_view key, std::string_view bytes) {
  // GCM breaks down if a nonce is used twice under one key, so each call draws a new one and sends
  // it along in the result.
  const std::string nonce = RandomBytes(kNonceBytes);
  std::string tag(kTagBytes, '\0');
  const std::optional<std::string> encrypted = Gcm(true, key, nonce, bytes, tag);
  Check(encrypted.has_value());
  return nonce + *encrypted + tag;
}

std::optional<std::string> Decrypt(std::string_view key, std::string_view sealed) {
  // Nonce and tag alone take 28 bytes. Exactly 28 is valid and stands for an empty content, which
  // comes back as an empty string, not as an empty optional.
  if (sealed.size() < kNonceBytes + kTagBytes) return std::nullopt;
  // The tag is copied out before the view is shortened past it.
  std::string tag(sealed.substr(sealed.size() - kTagBytes));
  sealed.remove_suffix(kTagBytes);
  return Gcm(false, key, sealed.substr(0, kNonceBytes), sealed.substr(kNonceBytes), tag);
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  Check(RAND_bytes(Out(bytes), Count(bytes)) == 1);
  return bytes;
}

std::string NewGuid() {
  std::string bytes = RandomBytes(16);
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4
  // The two top bits become 10, so this group starts with 8, 9, a or b.
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // the usual variant
  std::string text = Hex(bytes);
  // The positions are those in the finished text and count the dashes before them, so they must be
  // inserted in rising order.
  for (const size_t dash : {8, 13, 18, 23}) text.insert(dash, "-");
  return text;
}

}  // namespace engine::Crypto
