#include "online/backend/PlayfabManager.h"

#include "data/CurrencyManager.h"
#include "data/save/SaveLoadManager.h"
#include "online/backend/TransactionManager.h"
#include "platform/Registry.h"

namespace VarnikTowerDefence {

namespace {

// Queues what would lift the backend's balance to zero.
void FixBalance(int balance, int queued, TransactionType addition, const char* line) {
    const int missing = SaturatingSubtract(0, SaturatingAdd(balance, queued));
    if (missing <= 0) return;
    SaveLoadManager::Instance->StoreTransaction(addition, missing);
    Log::Warning(line + std::to_string(missing));
}

TransactionType KindOf(CurrencyType currency, TransactionType ofGems, TransactionType ofCopper) {
    return currency == CurrencyType::Gem ? ofGems : currency == CurrencyType::Copper ? ofCopper : TransactionType::None;
}

}  // namespace

void PlayfabManager::CurrencyAdd(CurrencyType currencyType, int amount, Result result, bool useTransaction) {
    ChangeCurrency(KindOf(currencyType, TransactionType::AddGem, TransactionType::AddCopper), amount, std::move(result),
                   useTransaction);
}

void PlayfabManager::CurrencySubtract(CurrencyType currencyType, int amount, Result result, bool useTransaction) {
    ChangeCurrency(KindOf(currencyType, TransactionType::SubtractGem, TransactionType::SubtractCopper), amount,
                   std::move(result), useTransaction);
}

void PlayfabManager::ChangeCurrency(TransactionType tType, int amount, Result result, bool useTransaction) {
    // What a replaced battle still earns or spends is no part of the account.
    const bool counts = tType != TransactionType::None && !SaveLoadManager::Instance->IsTakingOverCloudSave();
    if (counts && MayWrite()) return TransactionManager::Send(tType, amount, !useTransaction, std::move(result));
    if (result) result(false);
    if (counts && useTransaction) TransactionManager::Add(tType, amount);
}

void PlayfabManager::GetCurrencies(Result onSynchCompleted) {
    Log::Info("Syncing currencies...");
    const auto take = [](const Platform::Balances& balances, CurrencyType currency) {
        const bool isGem = currency == CurrencyType::Gem;
        const auto entry = balances.find(isGem ? GemStr : CopperStr);
        if (entry == balances.end()) return;
        if (entry->second < 0) {
            Log::Warning(fmt::format("{} amount is negative:{}", NameOf(currency), entry->second));
            return isGem ? FixGem(entry->second) : FixCopper(entry->second);
        }
        // Changes that were sent after the question aren't in its answer.
        const int balance = std::max(SaturatingAdd(entry->second, TransactionManager::UnderWay(currency)), 0);
        isGem ? CurrencyManager::Instance->SetGem(balance) : CurrencyManager::Instance->SetCopper(balance);
    };
    Platform::Get<Platform::Backend>().GetBalances(
        [=](const Platform::Balances& balances) {
            take(balances, CurrencyType::Gem);
            take(balances, CurrencyType::Copper);
            Log::Info("Currencies get.");
            if (onSynchCompleted) onSynchCompleted(true);
        },
        [=, this](const Platform::BackendError& error) {
            HandleError(error, "Get currencies.");
            if (onSynchCompleted) onSynchCompleted(false);
        });
}

void PlayfabManager::GetCurrenciesUntilRead(std::function<void()> then) {
    StartRoutine(ReadCurrencies(std::move(then)));
}

Routine PlayfabManager::ReadCurrencies(std::function<void()> then) {
    for (const auto read = std::make_shared<std::optional<bool>>(); !read->value_or(false);) {
        read->reset();
        GetCurrencies([read](bool done) { *read = done; });
        while (!read->has_value()) co_await NextFrame();
        if (!**read) co_await RealSeconds(RereadSeconds);
    }
    if (then) then();
}

void PlayfabManager::FixGem(int gem) {
    FixBalance(gem, SaveLoadManager::Instance->SaveData()->OfflineCurrency.GemAmount, TransactionType::AddGem,
               "Fixed Gem Balance: ");
}

void PlayfabManager::FixCopper(int copper) {
    FixBalance(copper, SaveLoadManager::Instance->SaveData()->OfflineCurrency.CopperAmount, TransactionType::AddCopper,
               "Fixed Copper Balance: ");
}

void PlayfabManager::ResetCurrencies() {
    CurrencyManager& wallet = *CurrencyManager::Instance;
    if (wallet.Gem() > 0) wallet.DecreaseGem(wallet.Gem());
    if (wallet.Copper() > 0) wallet.DecreaseCopper(wallet.Copper());
}

}  // namespace VarnikTowerDefence
