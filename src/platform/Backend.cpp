/*
 * Spells an error code as its constant's name, and one without a case here as its decimal number:
 * 1302 gives "WrittenSince", 1500 gives "1500". A new constant needs its own case.
 */
#include "platform/Backend.h"

namespace Platform {

std::string BackendError::CodeName() const {
    switch (Code) {
        case InvalidParams: return "InvalidParams";
        case AccountNotFound: return "AccountNotFound";
        case NotAuthenticated: return "NotAuthenticated";
        case InvalidSessionTicket: return "InvalidSessionTicket";
        case ServiceUnavailable: return "ServiceUnavailable";
        case PurchasePending: return "PurchasePending";
        case IdentityTaken: return "IdentityTaken";
        case WrittenSince: return "WrittenSince";
        default: return std::to_string(Code);
    }
}

}  // namespace Platform
