/*
 * Puts a wrapper around the success callback of each request that has one and passes the request
 * on to the real backend in `mReal`. The real backend therefore does its work whether or not its
 * answer is to be lost. When it reports success, the wrapper from `Losing` looks at the shared
 * flag `LosesAnswers` and calls either the game's own callback or its `failed`. Failures that the
 * real backend reports itself go straight to `failed`, whatever the flag says.
 */
#include "playtest/LossyBackend.h"

namespace Playtest {
namespace {

using Platform::Backend;

// The answer that the game gets in place of the real one.
template <class Answer>
auto Losing(Answer answer, Backend::Failed failed) {
    // The parameter pack lets one wrapper stand in both for callbacks without a result and for
    // those that take one. The flag is read when the answer arrives, not when the request is made,
    // so switching it also affects requests already under way.
    return [answer = std::move(answer), failed](const auto&... result) {
        if (!LossyBackend::LosesAnswers) {
            if (answer) answer(result...);
        } else if (failed) {
            failed({Platform::BackendError::ServiceUnavailable, "Timeout was reached", true});
        }
    };
}

}  // namespace

void LossyBackend::LoginWithDevice(Platform::DeviceKind kind, const std::string& deviceId, const std::string& model,
                                   Reply<Platform::LoginResult> reply, Failed failed) {
    // `failed` is passed twice and so must not be moved here: the wrapper keeps one copy for a
    // lost answer, and the real backend gets the other for failures of its own.
    mReal->LoginWithDevice(kind, deviceId, model, Losing(std::move(reply), failed), failed);
}

void LossyBackend::LoginWithSocial(const std::string& token, Reply<Platform::LoginResult> reply, Failed failed) {
    mReal->LoginWithSocial(token, Losing(std::move(reply), failed), failed);
}

void LossyBackend::LinkDevice(Platform::DeviceKind kind, const std::string& deviceId, const std::string& model,
                              Done done, Failed failed) {
    mReal->LinkDevice(kind, deviceId, model, Losing(std::move(done), failed), failed);
}

void LossyBackend::LinkSocial(const std::string& token, Done done, Failed failed) {
    mReal->LinkSocial(token, Losing(std::move(done), failed), failed);
}

void LossyBackend::WriteUserData(const Platform::UserData& data, Done done, Failed failed) {
    mReal->WriteUserData(data, Losing(std::move(done), failed), failed);
}

void LossyBackend::ReadUserData(Reply<Platform::UserData> reply, Failed failed) {
    mReal->ReadUserData(Losing(std::move(reply), failed), failed);
}

// With answers being lost, an amount of 5 that the real backend has added still ends in `failed`.
// A caller that then repeats the request repeats a change already made; `changeId` reaches the
// backend unaltered.
void LossyBackend::AddCurrency(const std::string& changeId, const std::string& code, int amount, Done done,
                               Failed failed) {
    mReal->AddCurrency(changeId, code, amount, Losing(std::move(done), failed), failed);
}

void LossyBackend::SubtractCurrency(const std::string& changeId, const std::string& code, int amount, Done done,
                                    Failed failed) {
    mReal->SubtractCurrency(changeId, code, amount, Losing(std::move(done), failed), failed);
}

void LossyBackend::CreditPurchase(const std::string& purchaseId, const std::string& itemId, Done done, Failed failed) {
    mReal->CreditPurchase(purchaseId, itemId, Losing(std::move(done), failed), failed);
}

void LossyBackend::GetPendingPurchases(Reply<std::vector<Platform::CreditedPurchase>> reply, Failed failed) {
    mReal->GetPendingPurchases(Losing(std::move(reply), failed), failed);
}

void LossyBackend::ConfirmPurchase(const std::string& purchaseId, Done done, Failed failed) {
    mReal->ConfirmPurchase(purchaseId, Losing(std::move(done), failed), failed);
}

void LossyBackend::GetBalances(Reply<Platform::Balances> reply, Failed failed) {
    mReal->GetBalances(Losing(std::move(reply), failed), failed);
}

void LossyBackend::GetCatalog(const std::string& version, Reply<std::vector<Platform::CatalogItem>> reply,
                              Failed failed) {
    mReal->GetCatalog(version, Losing(std::move(reply), failed), failed);
}

// There is no success callback to wrap, so `LosesAnswers` has no effect on events.
void LossyBackend::WriteEvent(const std::string& name, const std::string& body, Failed failed) {
    mReal->WriteEvent(name, body, failed);
}

}  // namespace Playtest
