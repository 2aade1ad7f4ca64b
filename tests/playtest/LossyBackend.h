#pragma once

#include <memory>

#include "platform/Backend.h"
#include "platform/Headless.h"
#include "platform/Registry.h"

namespace Playtest {

// The game's backend, behind a line that can lose every answer: requests are still carried out, and then each ends as
// if it had timed out. A line that breaks loses one answer, and then the network is gone.
class LossyBackend : public Platform::Backend {
    // The answer that the game gets in place of the real one.
    template <class Answer>
    static auto Losing(Answer answer, Failed failed) {
        return [answer = std::move(answer), failed](const auto&... result) {
            if (!LosesAnswers) {
                if (answer) answer(result...);
                return;
            }
            if (std::exchange(Breaks, false)) {
                LosesAnswers = false;
                dynamic_cast<Platform::HeadlessDevice&>(Platform::Get<Platform::Device>()).Reach =
                    Platform::Reachability::None;
            }
            if (failed) failed({Platform::BackendError::ServiceUnavailable, "Timeout was reached", true});
        };
    }

public:
    using DeviceKind = Platform::DeviceKind;

    explicit LossyBackend(std::unique_ptr<Platform::Backend> real) : mReal(std::move(real)) {}

    static inline bool LosesAnswers = false, Breaks = false;

    void Poll() override { mReal->Poll(); }
    bool IsLoggedIn() const override { return mReal->IsLoggedIn(); }
    std::string HashOfDevice(DeviceKind kind, const std::string& id) const override {
        return mReal->HashOfDevice(kind, id);
    }

    void LoginWithDevice(DeviceKind kind, const std::string& id, const std::string& model,
                         Reply<Platform::LoginResult> reply, Failed failed) override {
        mReal->LoginWithDevice(kind, id, model, Losing(std::move(reply), failed), failed);
    }
    void LoginWithSocial(const std::string& token, Reply<Platform::LoginResult> reply, Failed failed) override {
        mReal->LoginWithSocial(token, Losing(std::move(reply), failed), failed);
    }
    void LinkDevice(DeviceKind kind, const std::string& id, const std::string& model, Done done,
                    Failed failed) override {
        mReal->LinkDevice(kind, id, model, Losing(std::move(done), failed), failed);
    }
    std::string Ticket() const override { return mReal->Ticket(); }
    void LinkDeviceWith(const std::string& ticket, DeviceKind kind, const std::string& id, const std::string& model,
                        Done done, Failed failed) override {
        mReal->LinkDeviceWith(ticket, kind, id, model, Losing(std::move(done), failed), failed);
    }
    void LinkSocial(const std::string& token, Done done, Failed failed) override {
        mReal->LinkSocial(token, Losing(std::move(done), failed), failed);
    }

    void WriteUserData(const Platform::UserData& data, Done done, Failed failed) override {
        mReal->WriteUserData(data, Losing(std::move(done), failed), failed);
    }
    void ReadUserData(Reply<Platform::UserData> reply, Failed failed) override {
        mReal->ReadUserData(Losing(std::move(reply), failed), failed);
    }

    void AddCurrency(const std::string& id, const std::string& code, int amount, Done done, Failed failed) override {
        mReal->AddCurrency(id, code, amount, Losing(std::move(done), failed), failed);
    }
    void SubtractCurrency(const std::string& id, const std::string& code, int amount, Done done,
                          Failed failed) override {
        mReal->SubtractCurrency(id, code, amount, Losing(std::move(done), failed), failed);
    }
    void CreditPurchase(const std::string& id, const std::string& itemId, Done done, Failed failed) override {
        mReal->CreditPurchase(id, itemId, Losing(std::move(done), failed), failed);
    }
    void GetPendingPurchases(Reply<std::vector<Platform::CreditedPurchase>> reply, Failed failed) override {
        mReal->GetPendingPurchases(Losing(std::move(reply), failed), failed);
    }
    void ConfirmPurchase(const std::string& id, Done done, Failed failed) override {
        mReal->ConfirmPurchase(id, Losing(std::move(done), failed), failed);
    }
    void GetBalances(Reply<Platform::Balances> reply, Failed failed) override {
        mReal->GetBalances(Losing(std::move(reply), failed), failed);
    }

    void GetCatalog(const std::string& version, Reply<std::vector<Platform::CatalogItem>> reply,
                    Failed failed) override {
        mReal->GetCatalog(version, Losing(std::move(reply), failed), failed);
    }
    void WriteEvent(const std::string& name, const std::string& body, Failed failed) override {
        mReal->WriteEvent(name, body, failed);
    }

private:
    std::unique_ptr<Platform::Backend> mReal;
};

}  // namespace Playtest
