#pragma once

#include <string>

namespace VarnikTowerDefence {

// Listens to the wallet's gold.
class ICurrencyProvider {
public:
    virtual void OnGoldAmountChanged(double changeAmount, double balance, const std::string& abbreviatedStr) = 0;

protected:
    ~ICurrencyProvider() = default;
};

}  // namespace VarnikTowerDefence
