/*
 * Accepts the game's backend calls with empty bodies, so nothing is sent or stored.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class PlayfabManager : public Component {
public:
    static inline Handle<PlayfabManager> Instance;

    void Init() {}
    void SetSaveGameData(const std::string&) {}
    // The callback is dropped without being called, here and in CurrencySubtract, so a caller
    // hears neither true nor false.
    void CurrencyAdd(CurrencyType, int, std::function<void(bool)>, bool /*useTransaction*/) {}
    void CurrencySubtract(CurrencyType, int, std::function<void(bool)>, bool /*useTransaction*/) {}
    void SendItemEvent(ItemType, int /*gemPrice*/) {}
};

}  // namespace VarnikTowerDefence
