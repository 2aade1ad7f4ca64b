#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// The wallet. A change reaches the save first, then the event, and last the backend.
class CurrencyManager : public Component {
public:
    // The change that was asked for (the balance stops at 0), the new balance, and that in notation.
    template <class Amount>
    using Changed = Event<Amount, Amount, const std::string&>;

    static inline Handle<CurrencyManager> Instance;

    // Neither saves nor raises.
    void Init(double gold, double orb, int copper, int gem);
    double Gold() const { return mGold; }
    double Orb() const { return mOrb; }
    int Copper() const { return mCopper; }
    int Gem() const { return mGem; }
    // Gems and copper are the account's. Until the save has been in one, the wallet can't tell them.
    static bool AwaitsAccount();

    // A change that would leave gold or orbs infinite or NaN is dropped. Their prices have a tolerance of 0.01.
    void IncreaseGold(double gold);
    void DecreaseGold(double gold);
    void ZeroGold() { StoreGold(0, 0); }
    bool CanSpendGold(double gold) const;
    void IncreaseOrb(double orb);
    void DecreaseOrb(double orb);
    bool CanSpendOrb(double orb) const;

    // Without `synch` the backend isn't told, as it has credited the amount itself. Spending always tells it.
    void IncreaseGem(int gem, bool synch);
    void DecreaseGem(int gem);
    bool CanSpendGem(int gem) const { return mGem >= gem; }
    void IncreaseCopper(int copper, bool synch);
    void DecreaseCopper(int copper);
    bool CanSpendCopper(int copper) const { return mCopper >= copper; }
    void SetZeroCopper() { DecreaseCopper(mCopper); }
    // For the balances that the backend reports.
    void SetGem(int gem);
    void SetCopper(int copper);

    static bool PositiveInfinityCheck(double initial, double amount);
    // What a gold bag is worth.
    static double GetOfferedGoldAmount();
    // The orbs of a prestige now, or at the best wave ever reached.
    static double GetPrestigeOfferOrbAmount(bool forMaxStage);

    void OnCreated() override { Instance = this; }

    Changed<double> OnGoldChanged, OnOrbChanged;
    Changed<int> OnCopperChanged, OnGemChanged;

private:
    void StoreGold(double change, double balance);
    void StoreOrb(double change, double balance);
    void StoreGem(int change, int balance);
    void StoreCopper(int change, int balance);

    double mGold = 0, mOrb = 0;
    int mCopper = 0, mGem = 0;
};

}  // namespace VarnikTowerDefence
