/*
 * Turns tutorial text into encrypted Base64 and back. The one-argument calls fetch CurrentCipher
 * and pass it to the two-argument ones, which hold the actual steps. Encrypting goes through
 * ASCII, AES and Base64, and decrypting takes them backwards, so both need the same key and
 * initial vector.
 */
#include "game/tutorial/EncryptionHelper.h"

#include "base/object/Global.h"
#include "base/text/Encodings.h"
#include "engine/crypto/Crypto.h"
#include "engine/device/Preferences.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/helpers/device/PrefHelper.h"

#include <algorithm>

namespace Halberd::EncryptionHelper {

namespace {

constexpr char PRINTABLE[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_+=";

std::string RandomPrintable(int length)
{
    std::string text = Crypto::RandomBytes(length);
    std::ranges::transform(text, text.begin(), [](char byte) {
        // The - 1 leaves out the closing null, so 66 characters can be chosen: byte 70 gives 70 %
        // 66 = 4, which is 'e'.
        return PRINTABLE[static_cast<unsigned char>(byte) % (sizeof(PRINTABLE) - 1)];
    });
    return text;
}

/// The setting, or this installation's own value.
std::string SecretOf(const std::string& setting, const char* preferenceKey, int length)
{
    if (!setting.empty()) {
        return setting;
    }
    Preferences& preferences = Global<Preferences>();
    std::string secret = preferences.GetString(preferenceKey);
    // A stored value of any other length, an empty one included, is replaced for good; text
    // encrypted under the old value then no longer opens.
    if (static_cast<int>(secret.size()) != length) {
        secret = RandomPrintable(length);
        preferences.SetString(preferenceKey, secret);
    }
    return secret;
}

std::string ToAscii(std::string_view bytes)
{
    std::string ascii(bytes);
    std::ranges::replace_if(ascii, [](char byte) { return static_cast<unsigned char>(byte) > 127; }, '?');
    return ascii;
}

} // namespace

Cipher CurrentCipher()
{
    const DeploymentSettings& settings = Global<DeploymentSettings>();
    return {
        .key = SecretOf(settings.tutorialRecordKey, PrefHelper::TUTORIAL_RECORD_KEY, KEY_LENGTH),
        .initialVector =
            SecretOf(settings.tutorialRecordInitialVector, PrefHelper::TUTORIAL_RECORD_IV, INITIAL_VECTOR_LENGTH),
    };
}

std::string GetEncryptedString(std::string_view text)
{
    return GetEncryptedString(text, CurrentCipher());
}

std::string GetEncryptedString(std::string_view text, const Cipher& cipher)
{
    return Base64::Encode(Crypto::EncryptAes(cipher.key, cipher.initialVector, ToAscii(text)));
}

std::string GetDecryptedString(std::string_view base64Text)
{
    return GetDecryptedString(base64Text, CurrentCipher());
}

std::string GetDecryptedString(std::string_view base64Text, const Cipher& cipher)
{
    return ToAscii(Crypto::DecryptAes(cipher.key, cipher.initialVector, Base64::Decode(base64Text)));
}

} // namespace Halberd::EncryptionHelper
