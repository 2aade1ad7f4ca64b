#pragma once

#include <deque>
#include <filesystem>

#include "platform/Http.h"
#include "services/backend/Protocol.h"

namespace Services {

class BackendStore;

// Reaches the backend inside this program, or a server's over HTTP, one request at a time.
class BackendClient : public Platform::Backend {
public:
    // With no server address, the backend lives in `localFile`.
    BackendClient(std::string server, const std::filesystem::path& localFile);
    ~BackendClient() override;

    void Poll() override;
    bool IsLoggedIn() const override { return !mTicket.empty(); }
    std::string HashOfDevice(Platform::DeviceKind kind, const std::string& deviceId) const override;
    void LoginWithDevice(Platform::DeviceKind kind, const std::string& deviceId, const std::string& model,
                         Reply<Platform::LoginResult> reply, Failed failed) override;
    void LoginWithSocial(const std::string& token, Reply<Platform::LoginResult> reply, Failed failed) override;
    void LinkDevice(Platform::DeviceKind kind, const std::string& deviceId, const std::string& model, Done done,
                    Failed failed) override;
    std::string Ticket() const override { return mTicket; }
    void LinkDeviceWith(const std::string& ticket, Platform::DeviceKind kind, const std::string& deviceId,
                        const std::string& model, Done done, Failed failed) override;
    void LinkSocial(const std::string& token, bool force, Done done, Failed failed) override;
    void WriteUserData(const Platform::UserData& data, const Platform::Versions& basedOn,
                       Reply<Platform::Versions> written, Failed failed) override;
    void ReadUserData(Reply<Platform::StoredUserData> reply, Failed failed) override;
    void AddCurrency(const std::string& ticket, const std::string& changeId, const std::string& code, int amount,
                     Done done, Failed failed) override;
    void SubtractCurrency(const std::string& ticket, const std::string& changeId, const std::string& code, int amount,
                          Done done, Failed failed) override;
    void CreditPurchase(const std::string& purchaseId, const std::string& itemId, const std::string& device, Done done,
                        Failed failed) override;
    void GetPendingPurchases(Reply<std::vector<Platform::CreditedPurchase>> reply, Failed failed) override;
    void ConfirmPurchase(const std::string& purchaseId, Done done, Failed failed) override;
    void GetOwnedPacks(Reply<std::vector<Platform::CreditedPurchase>> reply, Failed failed) override;
    void GetBalances(Reply<Platform::Balances> reply, Failed failed) override;
    void GetCatalog(const std::string& version, Reply<std::vector<Platform::CatalogItem>> reply,
                    Failed failed) override;
    void WriteEvent(const std::string& name, const std::string& body, Failed failed) override;

private:
    using Json = Engine::Json;
    // Turns an answer's data into the call that tells the game; nothing if the data makes no sense.
    using Reader = std::function<std::optional<Done>(const Json&)>;
    struct Request {
        std::string Operation, Body;
        // Of the moment it was made: a login that is ahead of it in the line must not divert it to another account.
        std::string Ticket;
        Reader Read;
        Failed Fail;
    };

    void Send(std::string operation, const Json& body, Reader read, Failed failed);
    Reader LoginReader(Reply<Platform::LoginResult> reply, bool byDevice);
    Reader LinkReader(Done done, std::string ticket);
    void Finish(const std::string& answer, const std::string& transportError);
    void Fail(const Platform::BackendError& error);

    // mDeviceTicket is of the last login with a device.
    std::string mServer, mTicket, mDeviceTicket;
    std::unique_ptr<BackendStore> mLocal;
    std::deque<Request> mWaiting;
    // How many of those were there at the last Poll. The newer ones wait for their frame's save to be written.
    std::size_t mRipe = 0;
    std::unique_ptr<Platform::HttpTransfer> mTransfer;
};

}  // namespace Services
