#include "online/backend/PlayfabManager.h"

#include "data/save/CloudSaveConfirmationUI.h"
#include "data/save/SaveFormat.h"
#include "data/save/SaveLoadManager.h"
#include "data/util/Utility.h"
#include "online/backend/TransactionManager.h"
#include "online/purchases/Purchaser.h"
#include "platform/Registry.h"

namespace VarnikTowerDefence {

void PlayfabManager::WriteCloudCopy(const std::string& text, const char* doneLine, const char* errorTag,
                                    std::function<void()> landed) {
    if (!MayWrite() || text.empty()) return;
    Platform::Get<Platform::Backend>().WriteUserData(
        {{SaveGameTitle, text}},
        [doneLine, landed = std::move(landed)] {
            Log::Info(doneLine);
            if (landed) landed();
        },
        Reporting(errorTag));
}

// Until the answer to its login is handled, nobody knows whether the account has a copy to protect.
void PlayfabManager::SetSaveGameData(const std::string& saveDataJsonStr, std::function<void()> landed) {
    if (mIsAuthenticated)
        WriteCloudCopy(saveDataJsonStr, "Successfully updated user data", "Set Save data.", std::move(landed));
}

void PlayfabManager::DeleteSaveGameData() {
    WriteCloudCopy(NullJsonStr, "Successfully deleted user save data", "Delete save data.");
}

void PlayfabManager::LoadCloudSaveProcedure() {
    try {
        Platform::Get<Platform::Backend>().ReadUserData(
            [this](const Platform::StoredUserData& stored) { OfferCloudCopy(stored); }, Reporting("Get save data."));
    } catch (const std::exception& error) {
        Log::Error(std::string("Error getting save file: ") + error.what());
    }
}

// For a usable copy the flag stays set and the uploads stay held until the player has answered. One that this game
// can't read, such as a later version's, is neither offered nor overwritten: the flag stays set, and the uploads
// stay off.
void PlayfabManager::OfferCloudCopy(const Platform::StoredUserData& stored) {
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    const Platform::UserData& data = stored.Values;
    const auto entry = data.find(SaveGameTitle);
    saves.KeepCloudCopy(false);
    if (entry == data.end()) return saves.HoldCloudUpload(false);
    const std::string& text = entry->second;
    if (text.empty() || text == NullJsonStr || saves.IsOwnCloudCopy(text)) return saves.ResetCloudSaveFlag();
    auto copy = SaveLoadManager::GetSaveDataFromJson(text);
    if (!copy || copy->SaveVersion != SaveLoadManager::SaveVersion) {
        Log::Warning("The cloud copy can't be read here, and is kept as it is.");
        saves.HoldCloudUpload(false);
        return saves.KeepCloudCopy(true);
    }
    // The time since the upload goes on while the player decides.
    std::optional<double> uploadedAt;
    if (const auto age = stored.SecondsSinceWritten.find(SaveGameTitle); age != stored.SecondsSinceWritten.end())
        uploadedAt = Time::RealNow() - static_cast<double>(age->second);
    CloudSaveConfirmationUI::Instance->Open(std::move(*copy), [this, granted = SaveFormat::GrantedPurchasesOf(text),
                                                               uploadedAt](bool result, const SaveData& offered) {
        CloudSaveConfirmResult(result, offered, granted, uploadedAt);
    });
}

void PlayfabManager::CloudSaveConfirmResult(bool result, const SaveData& saveData,
                                            const std::vector<std::string>& grantedPurchases,
                                            std::optional<double> uploadedAt) {
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    if (!result) {
        saves.ResetCloudSaveFlag();
        saves.ForceSave();
        return;
    }
    TransactionManager::ForgetUnanswered();
    // Purchases that the copy holds granted may still be offered by the store, and are then only confirmed.
    if (Purchaser::Instance) Purchaser::Instance->TakeOverGranted(grantedPurchases);
    SaveData taken = saveData;
    // The account that it was read from, whichever its writer was in last.
    taken.Player.PlayfabId = saves.SaveData()->Player.PlayfabId;
    saves.SetCloudSaveData(std::move(taken), uploadedAt ? std::optional(Time::RealNow() - *uploadedAt) : std::nullopt);
    // The copy's gems and copper are its writer's, from when it was written: a read whose answer is lost is made again.
    GetCurrencies([this](bool read) {
        Utility::RestartScene(false);
        if (!read) GetCurrenciesUntilRead({});
    });
}

}  // namespace VarnikTowerDefence
