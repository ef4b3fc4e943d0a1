#pragma once

#include <string>
#include <string_view>

/// The cipher of the tutorial record: AES-256 in CBC mode with PKCS#7 padding, as Base64 text.
///
/// The key and the initial vector come from DeploymentSettings. Where an installation sets none, it makes its own
/// from random printable characters once, and keeps them in the device's preferences.
namespace Halberd::EncryptionHelper {

inline constexpr int KEY_LENGTH = 32;
inline constexpr int INITIAL_VECTOR_LENGTH = 16;

/// The key and the initial vector, as printable ASCII.
struct Cipher
{
    std::string key;
    std::string initialVector;
};

/// Main thread only, since it may store this installation's own. Another thread is handed a copy.
Cipher CurrentCipher();

/// `text` is ASCII; any other byte is stored as "?".
std::string GetEncryptedString(std::string_view text);
std::string GetEncryptedString(std::string_view text, const Cipher& cipher);

/// Throws FormatError for text that is not Base64, and Crypto::CryptoError for what does not decrypt. A byte above 127
/// reads as "?".
std::string GetDecryptedString(std::string_view base64Text);
std::string GetDecryptedString(std::string_view base64Text, const Cipher& cipher);

} // namespace Halberd::EncryptionHelper
