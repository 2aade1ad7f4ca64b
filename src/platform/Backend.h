#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct BackendError {
    static constexpr int InvalidParams = 1000, AccountNotFound = 1001, NotAuthenticated = 1074,
                         InvalidSessionTicket = 1100, ServiceUnavailable = 1123, PurchasePending = 1300,
                         IdentityTaken = 1301, WrittenSince = 1302;

    // The code's name, or its number if it has none.
    std::string CodeName() const;

    int Code = ServiceUnavailable;
    std::string Message;
    // No sound answer came, so the request may have been carried out all the same.
    bool Unanswered = false;
};

enum class DeviceKind { Android, Ios, Custom };

struct LoginResult {
    std::string PlayerId;
    // Stays true until something is stored for the account, so that a first login that was cut short is made up for.
    bool NewlyCreated = false;
    // Of the account's devices; see Backend::HashOfDevice.
    std::vector<std::string> DeviceHashes;
};

// A purchase that was credited and is kept until it is confirmed.
struct CreditedPurchase {
    std::string Id, ItemId;
    // The device that it is for, as its buyer named it; empty for whichever device asks.
    std::string Device = {};
};

// Amounts by currency code.
using Balances = std::map<std::string, int>;
using UserData = std::map<std::string, std::string>;
// How often each value has been written, by key.
using Versions = std::map<std::string, std::int64_t>;

// The account's stored data, and for each value the seconds since it was written, by the backend's clock, and its
// version. An older backend gives neither; a value that an older one wrote has no time, or reads as older than it is.
struct StoredUserData {
    UserData Values;
    std::map<std::string, std::int64_t> SecondsSinceWritten = {};
    Versions VersionOf = {};
};

struct CatalogItem {
    struct BundleInfo {
        // An id that is repeated means that many.
        std::optional<std::vector<std::string>> Items;
        Balances Currencies;
    };
    std::string ItemId, DisplayName;
    std::optional<BundleInfo> Bundle;
};

// Accounts, their stored data, two currencies, the catalogue and player events. Requests are carried out in order,
// and each ends in one call of one of its two callbacks, in a later frame.
class Backend {
public:
    template <class Result>
    using Reply = std::function<void(const Result&)>;
    using Done = std::function<void()>;
    using Failed = Reply<BackendError>;

    virtual ~Backend() = default;
    // Once a frame.
    virtual void Poll() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string HashOfDevice(DeviceKind kind, const std::string& deviceId) const = 0;

    // Creates the account if the device has none.
    virtual void LoginWithDevice(DeviceKind kind, const std::string& deviceId, const std::string& model,
                                 Reply<LoginResult> reply, Failed failed) = 0;
    virtual void LoginWithSocial(const std::string& token, Reply<LoginResult> reply, Failed failed) = 0;
    // Both take the identity away from any other account. A device link that fails returns the client to the account
    // of its last login with a device, and with it every request that hasn't left yet; one that succeeds keeps the
    // client in the account that it joined, which is the device's own from then on.
    virtual void LinkDevice(DeviceKind kind, const std::string& deviceId, const std::string& model, Done done,
                            Failed failed) = 0;
    // The account that the client is in, as a text that a later run may hand to LinkDeviceWith. Empty while logged out.
    virtual std::string Ticket() const = 0;
    // Links the device to the account of that ticket, without a login.
    virtual void LinkDeviceWith(const std::string& ticket, DeviceKind kind, const std::string& deviceId,
                                const std::string& model, Done done, Failed failed) = 0;
    // Unless `force`, an identity that another account holds stays there, and the link is refused with IdentityTaken.
    virtual void LinkSocial(const std::string& token, bool force, Done done, Failed failed) = 0;

    // A value whose key `basedOn` names is written only over that version of it; if another device has written one
    // since, the write is refused with WrittenSince. `written` gets the values' new versions; none from an older
    // backend, which writes over whatever is there.
    virtual void WriteUserData(const UserData& data, const Versions& basedOn, Reply<Versions> written,
                               Failed failed) = 0;
    virtual void ReadUserData(Reply<StoredUserData> reply, Failed failed) = 0;

    // A change, or a purchase, is applied once however often its id is sent. A balance may go below zero. A change
    // goes to the account of `ticket`, or to the client's if it is empty.
    virtual void AddCurrency(const std::string& ticket, const std::string& changeId, const std::string& code,
                             int amount, Done done, Failed failed) = 0;
    virtual void SubtractCurrency(const std::string& ticket, const std::string& changeId, const std::string& code,
                                  int amount, Done done, Failed failed) = 0;
    // The purchase is also kept, in order, among the pending ones until it is confirmed. While one of a product is
    // kept, a purchase of it with another id is refused with PurchasePending. It is listed as for that device.
    virtual void CreditPurchase(const std::string& purchaseId, const std::string& itemId, const std::string& device,
                                Done done, Failed failed) = 0;
    virtual void GetPendingPurchases(Reply<std::vector<CreditedPurchase>> reply, Failed failed) = 0;
    virtual void ConfirmPurchase(const std::string& purchaseId, Done done, Failed failed) = 0;
    // The confirmed purchases of packs, each sold once, that the account owns, whichever device paid for them.
    virtual void GetOwnedPacks(Reply<std::vector<CreditedPurchase>> reply, Failed failed) = 0;
    virtual void GetBalances(Reply<Balances> reply, Failed failed) = 0;

    virtual void GetCatalog(const std::string& version, Reply<std::vector<CatalogItem>> reply, Failed failed) = 0;
    // The body is a JSON object.
    virtual void WriteEvent(const std::string& name, const std::string& body, Failed failed) = 0;
};

}  // namespace Platform
