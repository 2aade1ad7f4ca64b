#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Sees that every change of gems and copper reaches the backend exactly once. A change that can't be sent waits in the
// save's queue. One that is sent has an id, under which the backend applies it only once, and stays in a journal
// beside the save until it is answered: after a lost answer, a quit or a crash it is simply sent again.
class TransactionManager {
public:
    static constexpr const char* JournalKey = "UnansweredChanges";

    // Reads the journal, as the program starts.
    static void BeginRun();
    static void Add(TransactionType tType, int amount);
    // `queued`: the amount is in the queue, and leaves it once the backend has it. Otherwise it joins it on a failure.
    static void Send(TransactionType tType, int amount, bool queued, std::function<void(bool)> result);
    static void SettleUnanswered(std::function<void()> settled);
    // Drops what is unanswered in the account that the device is in.
    static void ForgetUnanswered();
    // And what is queued there: it was made in an account that the device has left.
    static void ForgetPending();
    // Changes go to the account of that ticket from now on, whichever the client is in; with none, to the client's.
    // While the device joins another account, the wallet stays that of the one it is leaving until the other's
    // balances are read.
    static void KeepAccount(std::string ticket);
    // The ticket that a change made now goes with.
    static std::string Account();
    // A change of that currency was sent and its answer lost: the backend may hold it or not.
    static bool IsInDoubt(CurrencyType currency);
    // Sends those again under their ids, so that a read behind them can tell; and what is owed to accounts left, and
    // what waited for its save, once one holds it.
    static void ResendInDoubt();
    // What is in doubt or queued is owed to the account that the wallet leaves, before ForgetPending drops it here.
    static void OweToAccountLeft();
    // What an earlier run sent and heard no answer to is owed to the account that it was made in, which the device
    // has left since; and so is what waits in the queue.
    static void OweToAccountsLeft();
    // What is queued from now on is made in the account of that ticket, which the save names.
    static void QueueIn(std::string ticket);
    // What the wallet holds and the backend's balance doesn't yet: the changes that are sent and not yet answered or
    // queued, and the queue, less what was sent from it without an answer.
    static int UnderWay(CurrencyType currency);

    // Replays the queue, once a run.
    static void ApplyOffline(std::function<void()> offlineSyncCompleted);
    static void SendTransaction(TransactionType tType, int amount);
    static void OfflineSyncCallback();

private:
    static inline std::function<void()> OnOfflineSyncCompleted;
    static inline bool mGemSynched = false, mCopperSynched = false, mSyncOncePerSession = false;
};

}  // namespace VarnikTowerDefence
