#pragma once

#include <list>
#include <memory>
#include <set>

#include "platform/Backend.h"
#include "platform/Headless.h"
#include "platform/Registry.h"
#include "platform/Replies.h"

namespace Playtest {

// The game's backend, behind a line that can lose every answer, or those of chosen requests: requests are still carried
// out, and then each ends as if it had timed out. A line that breaks loses one answer, and then the network is gone. A
// chosen request can also be dropped on the way, and then it times out without having been carried out, or its answer
// can be held back until it is let go.
class LossyBackend : public Platform::Backend {
    static Platform::BackendError TimedOut() {
        return {Platform::BackendError::ServiceUnavailable, "Timeout was reached", true};
    }
    // The answer that the game gets in place of the real one.
    template <class Answer>
    static auto Losing(const char* request, Answer answer, Failed failed) {
        return [request, answer = std::move(answer), failed](const auto&... result) {
            const auto deliver = [=] {
                if (!LosesAnswers && !Loses.contains(request)) {
                    if (answer) answer(result...);
                    return;
                }
                if (std::exchange(Breaks, false)) {
                    LosesAnswers = false;
                    dynamic_cast<Platform::HeadlessDevice&>(Platform::Get<Platform::Device>()).Reach =
                        Platform::Reachability::None;
                }
                if (failed) failed(TimedOut());
            };
            if (Holds.contains(request))
                Held.emplace_back(request, deliver);
            else
                deliver();
        };
    }
    // Whether the request is dropped; its failure comes in a later frame all the same.
    static bool Dropping(const char* request, const Failed& failed) {
        if (!Drops.contains(request)) return false;
        if (failed) Platform::Replies::Post([failed] { failed(TimedOut()); });
        return true;
    }

public:
    using DeviceKind = Platform::DeviceKind;

    explicit LossyBackend(std::unique_ptr<Platform::Backend> real) : mReal(std::move(real)) {}

    static inline bool LosesAnswers = false, Breaks = false;
    // By the name of the request's function, such as "GetBalances".
    static inline std::set<std::string> Loses, Drops, Holds;
    // The purchases whose credit went to the backend, by purchase and item id, until a `facts` line tells them.
    static inline std::vector<std::pair<std::string, std::string>> Credits;

    // Answers that are no longer held come in order.
    void Poll() override {
        mReal->Poll();
        for (auto answer = Held.begin(); answer != Held.end();) {
            if (Holds.contains(answer->first)) {
                ++answer;
                continue;
            }
            const std::function<void()> deliver = std::move(answer->second);
            answer = Held.erase(answer);
            deliver();
        }
    }
    bool IsLoggedIn() const override { return mReal->IsLoggedIn(); }
    std::string HashOfDevice(DeviceKind kind, const std::string& id) const override {
        return mReal->HashOfDevice(kind, id);
    }

    void LoginWithDevice(DeviceKind kind, const std::string& id, const std::string& model,
                         Reply<Platform::LoginResult> reply, Failed failed) override {
        if (Dropping("LoginWithDevice", failed)) return;
        mReal->LoginWithDevice(kind, id, model, Losing("LoginWithDevice", std::move(reply), failed), failed);
    }
    void LoginWithSocial(const std::string& token, Reply<Platform::LoginResult> reply, Failed failed) override {
        if (Dropping("LoginWithSocial", failed)) return;
        mReal->LoginWithSocial(token, Losing("LoginWithSocial", std::move(reply), failed), failed);
    }
    void LinkDevice(DeviceKind kind, const std::string& id, const std::string& model, Done done,
                    Failed failed) override {
        if (Dropping("LinkDevice", failed)) return;
        mReal->LinkDevice(kind, id, model, Losing("LinkDevice", std::move(done), failed), failed);
    }
    std::string Ticket() const override { return mReal->Ticket(); }
    void LinkDeviceWith(const std::string& ticket, DeviceKind kind, const std::string& id, const std::string& model,
                        Done done, Failed failed) override {
        if (Dropping("LinkDeviceWith", failed)) return;
        mReal->LinkDeviceWith(ticket, kind, id, model, Losing("LinkDeviceWith", std::move(done), failed), failed);
    }
    void LinkSocial(const std::string& token, bool force, Done done, Failed failed) override {
        if (Dropping("LinkSocial", failed)) return;
        mReal->LinkSocial(token, force, Losing("LinkSocial", std::move(done), failed), failed);
    }

    void WriteUserData(const Platform::UserData& data, const Platform::Versions& basedOn,
                       Reply<Platform::Versions> written, Failed failed) override {
        if (Dropping("WriteUserData", failed)) return;
        mReal->WriteUserData(data, basedOn, Losing("WriteUserData", std::move(written), failed), failed);
    }
    void ReadUserData(Reply<Platform::StoredUserData> reply, Failed failed) override {
        if (Dropping("ReadUserData", failed)) return;
        mReal->ReadUserData(Losing("ReadUserData", std::move(reply), failed), failed);
    }

    void AddCurrency(const std::string& ticket, const std::string& id, const std::string& code, int amount, Done done,
                     Failed failed) override {
        if (Dropping("AddCurrency", failed)) return;
        mReal->AddCurrency(ticket, id, code, amount, Losing("AddCurrency", std::move(done), failed), failed);
    }
    void SubtractCurrency(const std::string& ticket, const std::string& id, const std::string& code, int amount,
                          Done done, Failed failed) override {
        if (Dropping("SubtractCurrency", failed)) return;
        mReal->SubtractCurrency(ticket, id, code, amount, Losing("SubtractCurrency", std::move(done), failed), failed);
    }
    void CreditPurchase(const std::string& id, const std::string& itemId, const std::string& device, Done done,
                        Failed failed) override {
        if (Dropping("CreditPurchase", failed)) return;
        Credits.emplace_back(id, itemId);
        mReal->CreditPurchase(id, itemId, device, Losing("CreditPurchase", std::move(done), failed), failed);
    }
    void GetPendingPurchases(Reply<std::vector<Platform::CreditedPurchase>> reply, Failed failed) override {
        if (Dropping("GetPendingPurchases", failed)) return;
        mReal->GetPendingPurchases(Losing("GetPendingPurchases", std::move(reply), failed), failed);
    }
    void ConfirmPurchase(const std::string& id, Done done, Failed failed) override {
        if (Dropping("ConfirmPurchase", failed)) return;
        mReal->ConfirmPurchase(id, Losing("ConfirmPurchase", std::move(done), failed), failed);
    }
    void GetOwnedPacks(Reply<std::vector<Platform::CreditedPurchase>> reply, Failed failed) override {
        if (Dropping("GetOwnedPacks", failed)) return;
        mReal->GetOwnedPacks(Losing("GetOwnedPacks", std::move(reply), failed), failed);
    }
    void GetBalances(Reply<Platform::Balances> reply, Failed failed) override {
        if (Dropping("GetBalances", failed)) return;
        mReal->GetBalances(Losing("GetBalances", std::move(reply), failed), failed);
    }

    void GetCatalog(const std::string& version, Reply<std::vector<Platform::CatalogItem>> reply,
                    Failed failed) override {
        if (Dropping("GetCatalog", failed)) return;
        mReal->GetCatalog(version, Losing("GetCatalog", std::move(reply), failed), failed);
    }
    void WriteEvent(const std::string& name, const std::string& body, Failed failed) override {
        mReal->WriteEvent(name, body, failed);
    }

private:
    static inline std::list<std::pair<std::string, std::function<void()>>> Held;
    std::unique_ptr<Platform::Backend> mReal;
};

}  // namespace Playtest
