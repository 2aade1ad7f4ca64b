#pragma once

#include <memory>

#include "platform/Backend.h"

namespace Playtest {

// The game's backend, behind a line that can lose every answer: requests are still carried out, and then each ends as
// if it had timed out.
class LossyBackend : public Platform::Backend {
public:
    explicit LossyBackend(std::unique_ptr<Platform::Backend> real) : mReal(std::move(real)) {}

    static inline bool LosesAnswers = false;

    void Poll() override { mReal->Poll(); }
    bool IsLoggedIn() const override { return mReal->IsLoggedIn(); }
    std::string HashOfDevice(Platform::DeviceKind kind, const std::string& deviceId) const override {
        return mReal->HashOfDevice(kind, deviceId);
    }
    void LoginWithDevice(Platform::DeviceKind kind, const std::string& deviceId, const std::string& model,
                         Reply<Platform::LoginResult> reply, Failed failed) override;
    void LoginWithSocial(const std::string& token, Reply<Platform::LoginResult> reply, Failed failed) override;
    void LinkDevice(Platform::DeviceKind kind, const std::string& deviceId, const std::string& model, Done done,
                    Failed failed) override;
    void LinkSocial(const std::string& token, Done done, Failed failed) override;
    void WriteUserData(const Platform::UserData& data, Done done, Failed failed) override;
    void ReadUserData(Reply<Platform::UserData> reply, Failed failed) override;
    void AddCurrency(const std::string& changeId, const std::string& code, int amount, Done done,
                     Failed failed) override;
    void SubtractCurrency(const std::string& changeId, const std::string& code, int amount, Done done,
                          Failed failed) override;
    void CreditPurchase(const std::string& purchaseId, const std::string& itemId, Done done, Failed failed) override;
    void GetPendingPurchases(Reply<std::vector<Platform::CreditedPurchase>> reply, Failed failed) override;
    void ConfirmPurchase(const std::string& purchaseId, Done done, Failed failed) override;
    void GetBalances(Reply<Platform::Balances> reply, Failed failed) override;
    void GetCatalog(const std::string& version, Reply<std::vector<Platform::CatalogItem>> reply,
                    Failed failed) override;
    void WriteEvent(const std::string& name, const std::string& body, Failed failed) override;

private:
    std::unique_ptr<Platform::Backend> mReal;
};

}  // namespace Playtest
