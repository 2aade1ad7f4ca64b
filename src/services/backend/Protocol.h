#pragma once

#include <string>

#include "engine/data/Json.h"
#include "platform/Backend.h"

// A request is a POST of a JSON object to PathPrefix + operation, with the ticket in a header. An answer is
// {"data": {...}} or {"error": {"code": N, "name": "...", "message": "..."}}.
namespace Services::Protocol {

inline constexpr const char* PathPrefix = "/api/";
inline constexpr const char* TicketHeader = "X-Session-Ticket";
inline constexpr std::size_t MaxRequestBytes = 512 << 10;

struct Answer {
    int Status = 200;
    std::string Body;
};
Answer Success(Engine::Json data);
Answer Refusal(int code, const std::string& message);

const char* NameOf(Platform::DeviceKind kind);
// How a secret of that kind is stored and compared. Secrets are long and random, so a plain SHA-256 serves.
std::string Hash(std::string_view kind, std::string_view secret);

}  // namespace Services::Protocol
