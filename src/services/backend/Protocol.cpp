/*
 * Builds the two JSON envelopes of an answer, names device kinds and hashes secrets, in free
 * functions that keep no state between calls.
 */
#include "services/backend/Protocol.h"

#include <openssl/sha.h>

namespace Services::Protocol {

using Engine::Json;
using Error = Platform::BackendError;

Answer Success(Json data) {
    return {200, Json::Object().Set("data", std::move(data)).Dump()};
}

Answer Refusal(int code, const std::string& message) {
    // The status is coarser than the code: a missing or invalid session gives 401, an unavailable
    // service 503, and the rest 400, so the exact code travels in the body.
    const int status = code == Error::ServiceUnavailable                                        ? 503
                       : code == Error::NotAuthenticated || code == Error::InvalidSessionTicket ? 401
                                                                                                : 400;
    const Json error = Json::Object().Set("code", code).Set("name", Error{code}.CodeName()).Set("message", message);
    return {status, Json::Object().Set("error", error).Dump()};
}

const char* NameOf(Platform::DeviceKind kind) {
    // Indexed by the enum's value, so the order here must stay DeviceKind's.
    constexpr const char* names[] = {"android", "ios", "custom"};
    return names[static_cast<int>(kind)];
}

std::string Hash(std::string_view kind, std::string_view secret) {
    // The kind is hashed along with the secret, so one secret gives different hashes under
    // different kinds.
    const std::string text = fmt::format("{}:{}", kind, secret);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Services::Protocol
