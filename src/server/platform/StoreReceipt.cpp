/*
 * Turns a receipt into signed text and back. Signing writes the fields as one JSON text, signs
 * exactly those bytes and joins both parts with a dot; verifying splits the text again and reads a
 * field only once the signature over the decoded record has held. A missing dot, a bad signature
 * and an empty field all give the same empty result.
 */
#include "server/platform/StoreReceipt.h"

#include "base/json/Json.h"
#include "base/text/Encodings.h"
#include "engine/crypto/Crypto.h"

namespace GameServer {
namespace {

// An absent key, a value that is not text and an empty text all count as missing, so Verify needs
// a single test per field.
std::optional<std::string> TextOf(const Json& record, std::string_view key)
{
    const Json* value = record.Find(key);
    if (!value || !value->IsText() || value->AsText().empty()) {
        return std::nullopt;
    }
    return value->AsText();
}

} // namespace

std::string StoreReceipt::Sign(std::string_view privateKey) const
{
    const std::string record = Json(Json::Members{
                                        {"orderId", orderId},
                                        {"productId", productId},
                                        {"packageName", packageName},
                                        {"purchaseTime", purchaseTime},
                                    })
                                   .ToText();
    return Base64::Encode(record) + "." + Base64::Encode(Crypto::SignEc(privateKey, record));
}

std::optional<StoreReceipt> StoreReceipt::Verify(std::string_view text, std::string_view publicKey)
{
    // Base64 has no dot in its alphabet, so the first one found is the separator.
    const size_t dot = text.find('.');
    if (text.size() > MAX_TEXT_SIZE || dot == std::string_view::npos) {
        return std::nullopt;
    }
    try {
        const std::string record = Base64::Decode(text.substr(0, dot));
        const std::string signature = Base64::Decode(text.substr(dot + 1));
        // Checked over the decoded bytes as they arrived, not over a record written anew, so the
        // order of the JSON members does not matter.
        if (!Crypto::VerifyEc(publicKey, record, signature)) {
            return std::nullopt;
        }
        const Json fields = Json::Parse(record);
        const auto orderId = TextOf(fields, "orderId");
        const auto productId = TextOf(fields, "productId");
        const auto packageName = TextOf(fields, "packageName");
        const auto purchaseTime = TextOf(fields, "purchaseTime");
        if (!orderId || !productId || !packageName || !purchaseTime) {
            return std::nullopt;
        }
        return StoreReceipt{*orderId, *productId, *packageName, *purchaseTime};
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

} // namespace GameServer
