/*
 * Checks hashing, keyed hashing, AES and signatures, first against published results and then by
 * their own rules. The signature test runs RSA and elliptic-curve keys through the same steps,
 * from key pair to signature to verification. A signature that does not fit gives false, while a
 * key or ciphertext of the wrong form throws a CryptoError.
 */
#include "engine/crypto/Crypto.h"

#include "base/text/Encodings.h"

#include <gtest/gtest.h>

namespace Engine::Crypto {
namespace {

TEST(Crypto, MatchesThePublishedVectors)
{
    EXPECT_EQ(Hex::Encode(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hex::Encode(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Hex::Encode(HmacSha256(std::string(20, '\x0b'), "Hi There")),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    // A key longer than the hash's block is hashed first.
    EXPECT_EQ(
        Hex::Encode(HmacSha256(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
        "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");

    const std::string key = Hex::Decode("2b7e151628aed2a6abf7158809cf4f3c");
    const std::string initialVector = Hex::Decode("000102030405060708090a0b0c0d0e0f");
    const std::string data = Hex::Decode("6bc1bee22e409f96e93d7e117393172a");
    // The published result covers a single block of 16 bytes. Only the first block of the output
    // is compared with it, since padding may follow; the way back must give exactly the data.
    const std::string encrypted = EncryptAes(key, initialVector, data);
    EXPECT_EQ(Hex::Encode(encrypted.substr(0, 16)), "7649abac8119b246cee98e9b12e9197d");
    EXPECT_EQ(DecryptAes(key, initialVector, encrypted), data);
    // One byte short, the ciphertext is no longer a whole number of 16-byte blocks.
    EXPECT_THROW(DecryptAes(key, initialVector, encrypted.substr(1)), CryptoError);
}

TEST(Crypto, ASignatureHoldsOnlyForItsData)
{
    // Holds one kind of key as three functions, so both kinds must keep the same signatures and
    // behaviour.
    struct Kind
    {
        KeyPair (*generate)();
        std::string (*sign)(std::string_view, std::string_view);
        bool (*verify)(std::string_view, std::string_view, std::string_view);
    };
    const Kind kinds[] = {{&GenerateRsaKeyPair, &SignRsa, &VerifyRsa}, {&GenerateEcKeyPair, &SignEc, &VerifyEc}};
    for (const Kind& kind : kinds) {
        const KeyPair keys = kind.generate();
        const std::string signature = kind.sign(keys.privateKey, "server=a");
        EXPECT_TRUE(kind.verify(keys.publicKey, "server=a", signature));
        EXPECT_FALSE(kind.verify(keys.publicKey, "server=b", signature));
        // An empty signature is an ordinary mismatch and gives false, whereas the unreadable key
        // below throws.
        EXPECT_FALSE(kind.verify(keys.publicKey, "server=a", ""));
        EXPECT_THROW(kind.verify("no key", "server=a", signature), CryptoError);
    }
    // The environment file's key stays one of 2048 bits, whose signatures have as many.
    EXPECT_EQ(SignRsa(GenerateRsaKeyPair().privateKey, "server=a").size(), 2048 / 8);
    // A key of the other kind is refused, not taken for one.
    EXPECT_THROW(VerifyEc(GenerateRsaKeyPair().publicKey, "server=a", "x"), CryptoError);
    EXPECT_THROW(SignRsa(GenerateEcKeyPair().privateKey, "server=a"), CryptoError);
}

} // namespace
} // namespace Engine::Crypto
