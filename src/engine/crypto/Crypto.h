#pragma once

#include "base/Error.h"

#include <string>
#include <string_view>

/// Hashes, ciphers and signatures. Keys and data are raw bytes unless said otherwise. Any thread may call these.
namespace Engine::Crypto {

/// A key is unfit, or data does not decrypt. The message never holds either.
class CryptoError : public Error
{
public:
    using Error::Error;
};

/// Unpredictable, whatever the game's seed.
std::string RandomBytes(size_t count);

/// Compares secrets in a time that does not tell where they differ.
bool AreEqual(std::string_view first, std::string_view second);

std::string Sha256(std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);

/// AES in CBC mode with PKCS#7 padding. The key has 16, 24 or 32 bytes, and the initial vector 16.
std::string EncryptAes(std::string_view key, std::string_view initialVector, std::string_view data);
std::string DecryptAes(std::string_view key, std::string_view initialVector, std::string_view data);

/// Both as PEM text.
struct KeyPair
{
    std::string privateKey;
    std::string publicKey;
};

KeyPair GenerateRsaKeyPair();

/// On the P-256 curve: made in well under a millisecond, where an RSA pair takes a tenth of a second or more.
KeyPair GenerateEcKeyPair();

/// Both as PEM text.
struct Certificate
{
    std::string certificate;
    std::string privateKey;
};

/// A certificate that vouches for itself, for the one IP address it names, such as "127.0.0.1". It is meant to be
/// trusted as it is, by a client that has been given it: it is made once and lasts for decades.
Certificate GenerateSelfSignedCertificate(std::string_view ipAddress);

/// RSA PKCS#1 v1.5 over SHA-256.
std::string SignRsa(std::string_view privateKey, std::string_view data);
bool VerifyRsa(std::string_view publicKey, std::string_view data, std::string_view signature);

/// ECDSA over SHA-256, the signature in DER, with a key of GenerateEcKeyPair.
std::string SignEc(std::string_view privateKey, std::string_view data);
bool VerifyEc(std::string_view publicKey, std::string_view data, std::string_view signature);

} // namespace Engine::Crypto
