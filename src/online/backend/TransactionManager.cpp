#include "online/backend/TransactionManager.h"

#include "data/save/SaveLoadManager.h"
#include "engine/data/Record.h"
#include "engine/scene/Scene.h"
#include "online/backend/PlayfabManager.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Registry.h"

namespace VarnikTowerDefence {

namespace {

struct SentChange {
    std::string Id;
    TransactionType Type = TransactionType::None;
    int Amount = 0;
    bool Queued = false;
    // Of the account that it was made in; in a later run Left's, or none: the account that the save names.
    std::string Ticket = {};
    // Made while a join kept the wallet in the account that it was leaving: that account's ticket, for a later run,
    // which may find the device in the joined account.
    std::string Left = {};
    // The ticket of the account that it was made in, for a start that finds the device in another one.
    std::string Owner = {};
    // The device has left that account: the change goes there, with Owner's ticket, until that account has answered
    // it, and counts in no wallet here.
    bool Owed = false;
    // It leaves once a save holds it. A journal that is read back was stored with its save.
    bool Unstored = false;
};
struct Journal {
    std::vector<SentChange> Changes;
    // The last login ticket of the account that the save names, in which what waits in its queue was made. The save
    // goes up as the cloud copy, so it is kept here.
    std::string QueueOwner = {};
};
BOOST_DESCRIBE_STRUCT(SentChange, (), (Id, Type, Amount, Queued, Left, Owner, Owed))
BOOST_DESCRIBE_STRUCT(Journal, (), (Changes, QueueOwner))

Journal gJournal;
std::string gKeptAccount;

Platform::Backend& Backend() {
    return Platform::Get<Platform::Backend>();
}

bool IsOfGems(TransactionType type) {
    return type == TransactionType::AddGem || type == TransactionType::SubtractGem;
}
bool IsAddition(TransactionType type) {
    return type == TransactionType::AddGem || type == TransactionType::AddCopper;
}

// After a prestige nothing is written until the reload, which drops a queue too.
bool IsStored() {
    const SaveLoadManager& saves = *SaveLoadManager::Instance;
    return saves.IsStored() || saves.IsSavingLocked();
}

// Left too, which an older build would send it with.
void Owe(SentChange& change, const std::string& ticket) {
    change.Owed = true;
    change.Queued = false;
    change.Owner = change.Left = change.Ticket = ticket;
}

// In the same flush as the wallet and the queue.
void StoreJournal() {
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    const bool empty = gJournal.Changes.empty() && gJournal.QueueOwner.empty();
    saves.StoreWithNextSave(TransactionManager::JournalKey,
                            empty ? std::nullopt : std::optional(Record::Write(gJournal)));
    saves.RequestSave();
}

// Whether it was owed to an account that the device has left.
bool Conclude(const std::string& id, const Platform::BackendError* error, bool sentBefore) {
    const auto change = std::ranges::find(gJournal.Changes, id, &SentChange::Id);
    if (change == gJournal.Changes.end()) return false;
    if (change->Owed) {
        // That account has it, or won't ever take it.
        if (!error || error->Code != Platform::BackendError::ServiceUnavailable) gJournal.Changes.erase(change);
        StoreJournal();
        return true;
    }
    const bool queued = error != nullptr;
    if (std::exchange(change->Queued, queued) != queued)
        TransactionManager::Add(change->Type, queued ? change->Amount : -change->Amount);
    // Its id is kept for as long as the backend may have applied it.
    if (!error || !(error->Unanswered || sentBefore)) gJournal.Changes.erase(change);
    StoreJournal();
    return false;
}

void Transmit(const SentChange& change, bool sentBefore, const std::function<void(bool)>& result) {
    const auto done = [=] {
        Conclude(change.Id, nullptr, sentBefore);
        if (result) result(true);
    };
    const auto failed = [=](const Platform::BackendError& error) {
        const bool owed = Conclude(change.Id, &error, sentBefore);
        if (result) result(false);
        // Another account's ticket tells nothing of this run's login.
        if (owed) return Log::Warning("A change owed to an account left failed: " + error.Message);
        PlayfabManager::Instance->HandleError(error, IsAddition(change.Type) ? "Currency add." : "Currency subtract.");
    };
    const auto send = IsAddition(change.Type) ? &Platform::Backend::AddCurrency : &Platform::Backend::SubtractCurrency;
    (Platform::Get<Platform::Backend>().*send)(
        change.Ticket.empty() ? TransactionManager::Account() : change.Ticket, change.Id,
        IsOfGems(change.Type) ? PlayfabManager::GemStr : PlayfabManager::CopperStr, change.Amount, done, failed);
}

// What is queued, less what the journal will send under its own ids.
int Replayable(int queued, bool ofGems) {
    for (const SentChange& change : gJournal.Changes)
        if (change.Queued && !change.Owed && IsOfGems(change.Type) == ofGems)
            queued = SaturatingSubtract(queued, IsAddition(change.Type) ? change.Amount : -change.Amount);
    return queued;
}

// The queue's amounts, less what the journal sends under its own ids, are owed to the account of that ticket, each
// under an id of its own. They leave once a save holds them, and so no longer the queue.
void OweQueue(const std::array<int, 2>& queued, const std::string& ticket) {
    for (const bool ofGems : {true, false}) {
        const int amount = queued[ofGems ? 0 : 1];
        const TransactionType type = ofGems
                                         ? (amount > 0 ? TransactionType::AddGem : TransactionType::SubtractGem)
                                         : (amount > 0 ? TransactionType::AddCopper : TransactionType::SubtractCopper);
        if (amount != 0)
            gJournal.Changes.push_back({.Id = Platform::Files::NewSecret(),
                                        .Type = type,
                                        .Amount = SaturatingInt(std::abs(static_cast<double>(amount))),
                                        .Ticket = ticket,
                                        .Left = ticket,
                                        .Owner = ticket,
                                        .Owed = true,
                                        .Unstored = true});
    }
}

// Of gems and of copper.
std::array<int, 2> ReplayableQueue() {
    const OfflineCurrencyData& queue = SaveLoadManager::Instance->SaveData()->OfflineCurrency;
    return {Replayable(queue.GemAmount, true), Replayable(queue.CopperAmount, false)};
}

}  // namespace

void TransactionManager::BeginRun() {
    gJournal = Record::Read<Journal>(Platform::Get<Platform::Preferences>().Get(JournalKey)).value_or(Journal{});
    std::erase_if(gJournal.Changes, [](const SentChange& change) {
        return change.Amount < 0 || change.Type == TransactionType::None || !IsMember(change.Type);
    });
    std::erase_if(gJournal.Changes, [](const SentChange& change) { return change.Owed && change.Owner.empty(); });
    for (SentChange& change : gJournal.Changes) change.Ticket = change.Owed ? change.Owner : change.Left;
    OnOfflineSyncCompleted = {};
    mSyncOncePerSession = false;
    gKeptAccount.clear();
}

void TransactionManager::KeepAccount(std::string ticket) {
    gKeptAccount = std::move(ticket);
}

std::string TransactionManager::Account() {
    return gKeptAccount.empty() ? Backend().Ticket() : gKeptAccount;
}

bool TransactionManager::IsInDoubt(CurrencyType currency) {
    return std::ranges::any_of(gJournal.Changes, [currency](const SentChange& change) {
        return change.Queued && !change.Owed && IsOfGems(change.Type) == (currency == CurrencyType::Gem);
    });
}

void TransactionManager::ResendInDoubt() {
    const bool stored = IsStored();
    for (SentChange& change : gJournal.Changes)
        if (change.Unstored) {
            if (!stored) continue;
            change.Unstored = false;
            Transmit(change, false, {});
        } else if (change.Queued || change.Owed) {
            Transmit(change, true, {});
        }
}

void TransactionManager::OweToAccountLeft() {
    if (gKeptAccount.empty()) return;
    const std::array<int, 2> queued = ReplayableQueue();
    for (SentChange& change : gJournal.Changes)
        if (!change.Owed) Owe(change, gKeptAccount);
    OweQueue(queued, gKeptAccount);
    StoreJournal();
}

// An older journal names the account only of what a join left, and not that of the queue.
void TransactionManager::OweToAccountsLeft() {
    const std::array<int, 2> queued = ReplayableQueue();
    for (SentChange& change : gJournal.Changes)
        if (!change.Owed && !(change.Owner.empty() ? change.Left : change.Owner).empty())
            Owe(change, change.Owner.empty() ? change.Left : change.Owner);
    std::erase_if(gJournal.Changes, [](const SentChange& change) { return !change.Owed; });
    if (!gJournal.QueueOwner.empty()) OweQueue(queued, gJournal.QueueOwner);
    StoreJournal();
}

void TransactionManager::QueueIn(std::string ticket) {
    if (ticket == gJournal.QueueOwner) return;
    gJournal.QueueOwner = std::move(ticket);
    StoreJournal();
}

void TransactionManager::Add(TransactionType tType, int amount) {
    SaveLoadManager::Instance->StoreTransaction(tType, amount);
}

// It leaves after its frame's write, and only if the store took that write: a change that a crash would undo on the
// device must not reach the account. Nor may it reach another account that the client has gone to meanwhile. Such a
// change waits in the save's queue, as one made offline does; or in the journal, with its account's ticket, if a join
// keeps the wallet in the account that it leaves, which the queue doesn't name.
void TransactionManager::Send(TransactionType tType, int amount, bool queued, std::function<void(bool)> result) {
    gJournal.Changes.push_back(
        {Platform::Files::NewSecret(), tType, amount, queued, Account(), gKeptAccount, Account()});
    StoreJournal();
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    Scene::AtEndOfFrame(&saves, [id = gJournal.Changes.back().Id, account = Account(), result = std::move(result)] {
        const auto change = std::ranges::find(gJournal.Changes, id, &SentChange::Id);
        if (change == gJournal.Changes.end()) return;
        if (IsStored() && (change->Owed || Account() == account)) return Transmit(*change, false, result);
        if (change->Owed || (!change->Queued && !change->Left.empty() && Account() == account)) {
            change->Unstored = true;
            if (result) result(false);
            return;
        }
        Log::Warning("A change of gems or copper waits in the queue, as it can't leave with its save");
        if (!change->Queued) Add(change->Type, change->Amount);
        gJournal.Changes.erase(change);
        StoreJournal();
        if (result) result(false);
    });
}

// Answers come in order, so the last one settles all. What waits for its save is sent once one holds it.
void TransactionManager::SettleUnanswered(std::function<void()> settled) {
    const bool stored = IsStored();
    std::vector<SentChange*> sending;
    for (SentChange& change : gJournal.Changes)
        if (stored || !change.Unstored) sending.push_back(&change);
    if (sending.empty()) return settled();
    for (SentChange* change : sending)
        Transmit(*change, !std::exchange(change->Unstored, false), [settled, isLast = change == sending.back()](bool) {
            if (isLast) settled();
        });
}

void TransactionManager::ForgetUnanswered() {
    std::erase_if(gJournal.Changes, [](const SentChange& change) { return !change.Owed; });
    StoreJournal();
}

void TransactionManager::ForgetPending() {
    ForgetUnanswered();
    SaveLoadManager::Instance->ClearTransaction(CurrencyType::Gem);
    SaveLoadManager::Instance->ClearTransaction(CurrencyType::Copper);
}

int TransactionManager::UnderWay(CurrencyType currency) {
    const bool ofGems = currency == CurrencyType::Gem;
    const OfflineCurrencyData& queue = SaveLoadManager::Instance->SaveData()->OfflineCurrency;
    int sum = Replayable(ofGems ? queue.GemAmount : queue.CopperAmount, ofGems);
    for (const SentChange& change : gJournal.Changes)
        if (!change.Queued && !change.Owed && IsOfGems(change.Type) == ofGems)
            sum = SaturatingAdd(sum, IsAddition(change.Type) ? change.Amount : -change.Amount);
    return sum;
}

void TransactionManager::ApplyOffline(std::function<void()> offlineSyncCompleted) {
    const OfflineCurrencyData queue = SaveLoadManager::Instance->SaveData()->OfflineCurrency;
    const int gem = Replayable(queue.GemAmount, true), copper = Replayable(queue.CopperAmount, false);
    OnOfflineSyncCompleted = offlineSyncCompleted;
    mGemSynched = gem == 0;
    mCopperSynched = copper == 0;
    if ((mGemSynched && mCopperSynched) || std::exchange(mSyncOncePerSession, true)) {
        if (offlineSyncCompleted) offlineSyncCompleted();
        return;
    }
    Log::Info("Applying offline transactions...");
    if (gem != 0) SendTransaction(gem > 0 ? TransactionType::AddGem : TransactionType::SubtractGem, gem);
    if (copper != 0) SendTransaction(copper > 0 ? TransactionType::AddCopper : TransactionType::SubtractCopper, copper);
}

void TransactionManager::SendTransaction(TransactionType tType, int amount) {
    if (tType == TransactionType::None) return;
    amount = SaturatingInt(std::abs(static_cast<double>(amount)));
    const CurrencyType currency = IsOfGems(tType) ? CurrencyType::Gem : CurrencyType::Copper;
    const auto finished = [=](bool sent) {
        if (sent)
            Log::Info(fmt::format("Offline transaction: ({} {}):{}", IsAddition(tType) ? "Add" : "Subtract",
                                  NameOf(currency), amount));
        (IsOfGems(tType) ? mGemSynched : mCopperSynched) = true;
        OfflineSyncCallback();
    };
    const auto send = IsAddition(tType) ? &PlayfabManager::CurrencyAdd : &PlayfabManager::CurrencySubtract;
    (PlayfabManager::Instance.Get()->*send)(currency, amount, finished, false);
}

void TransactionManager::OfflineSyncCallback() {
    if (!mGemSynched || !mCopperSynched) return;
    Log::Info("Offline transactions done.");
    if (OnOfflineSyncCompleted) OnOfflineSyncCompleted();
}

}  // namespace VarnikTowerDefence
