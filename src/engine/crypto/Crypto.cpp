#include "engine/crypto/Crypto.h"

#include <memory>
#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>
#include <openssl/x509v3.h>

namespace Engine::Crypto {
namespace {

constexpr size_t AES_BLOCK = 16;
constexpr size_t RSA_BITS = 2048;

/// A modulus of three primes of a third of its length each, which OpenSSL allows at this size. Such a key is found two
/// to three times sooner than one of two primes, and signs and verifies as any RSA key of 2048 bits does: the public
/// key is the same modulus and exponent.
constexpr int RSA_PRIMES = 3;

/// The curve of a certificate's key: every TLS peer takes it, and its key is made in well under a millisecond, where
/// an RSA key of 2048 bits takes a tenth of a second or more.
constexpr const char* CERTIFICATE_CURVE = "P-256";
constexpr long CERTIFICATE_DAYS = 365L * 30;
constexpr long SECONDS_PER_DAY = 24 * 60 * 60;

template <class T, auto FREE>
using Owned = std::unique_ptr<T, decltype([](T* owned) { FREE(owned); })>;

using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Buffer = Owned<BIO, BIO_free>;
using DigestContext = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;
using CipherContext = Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>;
using X509Certificate = Owned<X509, X509_free>;
using Extension = Owned<X509_EXTENSION, X509_EXTENSION_free>;

const unsigned char* In(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int SizeOf(std::string_view bytes)
{
    return static_cast<int>(bytes.size());
}

void Require(bool hasSucceeded, const char* failure)
{
    if (!hasSucceeded) {
        throw CryptoError(failure);
    }
}

/// SHA-256 as the default provider gives it, fetched at the first use and never changed after. A fetch by name, which
/// the one-call functions make each time, costs more than hashing a short text.
const EVP_MD* Sha256Digest()
{
    static const EVP_MD* const digest = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    Require(digest != nullptr, "The system has no SHA-256");
    return digest;
}

/// The hash of the parts one after the other.
std::string Sha256Of(std::initializer_list<std::string_view> parts)
{
    const DigestContext context(EVP_MD_CTX_new());
    bool hasSucceeded = context && EVP_DigestInit_ex(context.get(), Sha256Digest(), nullptr) == 1;
    for (const std::string_view part : parts) {
        hasSucceeded = hasSucceeded && EVP_DigestUpdate(context.get(), part.data(), part.size()) == 1;
    }
    std::string hash(SHA256_DIGEST_LENGTH, '\0');
    hasSucceeded = hasSucceeded && EVP_DigestFinal_ex(context.get(), Out(hash), nullptr) == 1;
    Require(hasSucceeded, "The hash failed");
    return hash;
}

const EVP_CIPHER* AesCipherFor(std::string_view key)
{
    switch (key.size()) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        throw CryptoError("An AES key has 16, 24 or 32 bytes");
    }
}

std::string RunAes(std::string_view key, std::string_view initialVector, std::string_view data, bool isEncrypting)
{
    Require(initialVector.size() == AES_BLOCK, "An AES initial vector has 16 bytes");
    const CipherContext context(EVP_CIPHER_CTX_new());
    Require(EVP_CipherInit(context.get(), AesCipherFor(key), In(key), In(initialVector), isEncrypting) == 1,
            "The cipher cannot be set up");

    std::string result(data.size() + AES_BLOCK, '\0');
    int size = 0;
    int lastSize = 0;
    Require(EVP_CipherUpdate(context.get(), Out(result), &size, In(data), SizeOf(data)) == 1, "The cipher failed");
    Require(EVP_CipherFinal(context.get(), Out(result) + size, &lastSize) == 1, "The data does not decrypt");
    result.resize(size + lastSize);
    return result;
}

/// `algorithm` as OpenSSL names it: "RSA", "EC".
Key ReadKey(std::string_view text, decltype(&PEM_read_bio_PUBKEY) read, const char* algorithm)
{
    const Buffer buffer(BIO_new_mem_buf(In(text), SizeOf(text)));
    Key key(read(buffer.get(), nullptr, nullptr, nullptr));
    Require(key && EVP_PKEY_is_a(key.get(), algorithm), "This is not a key of the kind asked for");
    return key;
}

std::string TextOf(const Buffer& buffer)
{
    char* text = nullptr;
    const long size = BIO_get_mem_data(buffer.get(), &text);
    return {text, static_cast<size_t>(size)};
}

KeyPair WriteKeyPair(const Key& key)
{
    Require(key != nullptr, "No key pair can be generated");
    const Buffer privateKey(BIO_new(BIO_s_mem()));
    const Buffer publicKey(BIO_new(BIO_s_mem()));
    Require(PEM_write_bio_PrivateKey(privateKey.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
            "The private key cannot be written");
    Require(PEM_write_bio_PUBKEY(publicKey.get(), key.get()) == 1, "The public key cannot be written");
    return {TextOf(privateKey), TextOf(publicKey)};
}

std::string SignWith(const Key& key, std::string_view data)
{
    const DigestContext context(EVP_MD_CTX_new());
    size_t size = EVP_PKEY_get_size(key.get());
    std::string signature(size, '\0');
    Require(EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1, "The key cannot sign");
    Require(EVP_DigestSign(context.get(), Out(signature), &size, In(data), data.size()) == 1, "Signing failed");
    signature.resize(size);
    return signature;
}

bool VerifyWith(const Key& key, std::string_view data, std::string_view signature)
{
    const DigestContext context(EVP_MD_CTX_new());
    Require(EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1, "The key is unfit");
    return EVP_DigestVerify(context.get(), In(signature), signature.size(), In(data), data.size()) == 1;
}

} // namespace

std::string RandomBytes(size_t count)
{
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), SizeOf(bytes)) == 1, "The system has no randomness to give");
    return bytes;
}

bool AreEqual(std::string_view first, std::string_view second)
{
    return first.size() == second.size() && CRYPTO_memcmp(In(first), In(second), first.size()) == 0;
}

std::string Sha256(std::string_view data)
{
    return Sha256Of({data});
}

/// RFC 2104's construction over the digest fetched once: OpenSSL's own HMAC looks up the MAC and the digest by name at
/// every call, which cost twice the hashing of a short text.
std::string HmacSha256(std::string_view key, std::string_view data)
{
    constexpr size_t BLOCK_BYTES = 64;
    constexpr char INNER_PAD = 0x36;
    constexpr char OUTER_PAD = 0x5C;
    std::string inner = key.size() > BLOCK_BYTES ? Sha256(key) : std::string(key);
    inner.resize(BLOCK_BYTES, '\0');
    std::string outer = inner;
    for (size_t index = 0; index < BLOCK_BYTES; ++index) {
        inner[index] ^= INNER_PAD;
        outer[index] ^= OUTER_PAD;
    }
    return Sha256Of({outer, Sha256Of({inner, data})});
}

std::string EncryptAes(std::string_view key, std::string_view initialVector, std::string_view data)
{
    return RunAes(key, initialVector, data, true);
}

std::string DecryptAes(std::string_view key, std::string_view initialVector, std::string_view data)
{
    return RunAes(key, initialVector, data, false);
}

KeyPair GenerateRsaKeyPair()
{
    const Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    Require(context != nullptr && EVP_PKEY_keygen_init(context.get()) == 1 &&
                EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), RSA_BITS) == 1 &&
                EVP_PKEY_CTX_set_rsa_keygen_primes(context.get(), RSA_PRIMES) == 1 &&
                EVP_PKEY_generate(context.get(), &key) == 1,
            "No key pair can be generated");
    return WriteKeyPair(Key(key));
}

KeyPair GenerateEcKeyPair()
{
    return WriteKeyPair(Key(EVP_EC_gen(CERTIFICATE_CURVE)));
}

void AddExtension(X509* certificate, int id, const std::string& value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Extension extension(X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str()));
    Require(extension != nullptr && X509_add_ext(certificate, extension.get(), -1) == 1,
            "The certificate's extension cannot be written");
}

Certificate GenerateSelfSignedCertificate(std::string_view ipAddress)
{
    const Key key(EVP_EC_gen(CERTIFICATE_CURVE));
    const X509Certificate certificate(X509_new());
    Require(key != nullptr && certificate != nullptr, "No certificate can be made");

    // A random serial, so that a certificate made again is never taken for the one before.
    const std::string serial = RandomBytes(16);
    const Owned<BIGNUM, BN_free> serialNumber(BN_bin2bn(In(serial), SizeOf(serial), nullptr));
    Require(X509_set_version(certificate.get(), X509_VERSION_3) == 1 &&
                BN_to_ASN1_INTEGER(serialNumber.get(), X509_get_serialNumber(certificate.get())) != nullptr,
            "The certificate's serial cannot be written");

    // A day of leeway for a clock that is a little behind.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -SECONDS_PER_DAY);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), CERTIFICATE_DAYS * SECONDS_PER_DAY);

    X509_NAME* name = X509_get_subject_name(certificate.get());
    const std::string commonName(ipAddress);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, In(commonName), SizeOf(commonName), -1, 0);
    Require(X509_set_issuer_name(certificate.get(), name) == 1 && X509_set_pubkey(certificate.get(), key.get()) == 1,
            "The certificate's names cannot be written");
    AddExtension(certificate.get(), NID_subject_alt_name, "IP:" + commonName);
    AddExtension(certificate.get(), NID_basic_constraints, "critical,CA:FALSE");
    // An elliptic-curve key signs the handshake; it enciphers nothing.
    AddExtension(certificate.get(), NID_key_usage, "critical,digitalSignature");
    AddExtension(certificate.get(), NID_ext_key_usage, "serverAuth");
    Require(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "The certificate cannot be signed");

    const Buffer certificateText(BIO_new(BIO_s_mem()));
    const Buffer privateKey(BIO_new(BIO_s_mem()));
    Require(PEM_write_bio_X509(certificateText.get(), certificate.get()) == 1 &&
                PEM_write_bio_PrivateKey(privateKey.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
            "The certificate cannot be written");
    return {TextOf(certificateText), TextOf(privateKey)};
}

std::string SignRsa(std::string_view privateKey, std::string_view data)
{
    return SignWith(ReadKey(privateKey, &PEM_read_bio_PrivateKey, "RSA"), data);
}

bool VerifyRsa(std::string_view publicKey, std::string_view data, std::string_view signature)
{
    return VerifyWith(ReadKey(publicKey, &PEM_read_bio_PUBKEY, "RSA"), data, signature);
}

std::string SignEc(std::string_view privateKey, std::string_view data)
{
    return SignWith(ReadKey(privateKey, &PEM_read_bio_PrivateKey, "EC"), data);
}

bool VerifyEc(std::string_view publicKey, std::string_view data, std::string_view signature)
{
    return VerifyWith(ReadKey(publicKey, &PEM_read_bio_PUBKEY, "EC"), data, signature);
}

} // namespace Engine::Crypto
