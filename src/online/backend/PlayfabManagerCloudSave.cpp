#include "online/backend/PlayfabManager.h"

#include "data/save/CloudSaveConfirmationUI.h"
#include "data/save/SaveFormat.h"
#include "data/save/SaveLoadManager.h"
#include "data/util/Utility.h"
#include "online/backend/TransactionManager.h"
#include "online/purchases/Purchaser.h"
#include "platform/Registry.h"

namespace VarnikTowerDefence {

using Platform::BackendError;

void PlayfabManager::WriteCloudCopy(const std::string& text, std::optional<std::int64_t> basedOn, const char* doneLine,
                                    const char* errorTag, Landed landed) {
    if (!MayWrite() || text.empty()) return;
    Platform::Versions versions;
    if (basedOn) versions[SaveGameTitle] = *basedOn;
    Platform::Backend& backend = Platform::Get<Platform::Backend>();
    backend.WriteUserData(
        {{SaveGameTitle, text}}, versions,
        [doneLine, landed = std::move(landed)](const Platform::Versions& written) {
            Log::Info(doneLine);
            const auto version = written.find(SaveGameTitle);
            if (landed) landed(version == written.end() ? std::nullopt : std::optional(version->second));
        },
        // One written for an account that the backend has left since tells nothing of the account that it is in.
        [this, errorTag, &backend, ticket = backend.Ticket()](const BackendError& error) {
            if (error.Code == BackendError::WrittenSince && !error.Unanswered && backend.Ticket() == ticket)
                return OnCloudCopyWrittenSince();
            HandleError(error, errorTag);
        });
}

// Until the answer to its login is handled, nobody knows whether the account has a copy to protect.
void PlayfabManager::SetSaveGameData(const std::string& saveDataJsonStr, std::optional<std::int64_t> basedOn,
                                     Landed landed) {
    if (mIsAuthenticated)
        WriteCloudCopy(saveDataJsonStr, basedOn, "Successfully updated user data", "Set Save data.", std::move(landed));
}

void PlayfabManager::DeleteSaveGameData() {
    WriteCloudCopy(NullJsonStr, std::nullopt, "Successfully deleted user save data", "Delete save data.");
}

void PlayfabManager::LoadCloudSaveProcedure() {
    try {
        Platform::Get<Platform::Backend>().ReadUserData(
            [this](const Platform::StoredUserData& stored) {
                mAskingForCopy = false;
                OfferCloudCopy(stored);
            },
            [this](const BackendError& error) {
                mAskingForCopy = false;
                HandleError(error, "Get save data.");
            });
    } catch (const std::exception& error) {
        Log::Error(std::string("Error getting save file: ") + error.what());
    }
}

// Another device of the account has uploaded its game since this one was in step with the copy, and the two games have
// gone apart: nothing more is uploaded, and the player is asked which to keep, as on coming to an account with a copy.
// Until the answer, the next start asks too. A copy that turns out to be this game's own, whose upload's answer was
// lost, is only uploaded over.
void PlayfabManager::OnCloudCopyWrittenSince() {
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    Log::Warning("Another device has uploaded its game since this one's copy.");
    if (saves.IsTakingOverCloudSave() || saves.IsHoldingCloudUpload() || mAskingForCopy) return;
    saves.HoldCloudUpload(true);
    saves.SetCloudSaveFlag();
    saves.ForceSave();
    mAskingForCopy = mUploadAfterAnswer = true;
    LoadCloudSaveProcedure();
}

// For a usable copy the flag stays set and the uploads stay held until the player has answered. One that this game
// can't read, such as a later version's, is neither offered nor overwritten: the flag stays set, and the uploads
// stay off.
void PlayfabManager::OfferCloudCopy(const Platform::StoredUserData& stored) {
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    const Platform::UserData& data = stored.Values;
    const auto entry = data.find(SaveGameTitle);
    saves.KeepCloudCopy(false);
    // Nothing written is version 0: an upload made from it is refused once another device has uploaded since. An older
    // backend, which keeps no versions, writes it over whatever is there.
    if (entry == data.end()) {
        saves.SetCloudCopyVersion(0);
        saves.HoldCloudUpload(false);
        if (std::exchange(mUploadAfterAnswer, false)) saves.SendSaveDataToPlayfab();
        return;
    }
    // The copy that this game is in step with from here on, whichever the player keeps.
    const auto version = stored.VersionOf.find(SaveGameTitle);
    saves.SetCloudCopyVersion(version == stored.VersionOf.end() ? std::nullopt : std::optional(version->second));
    const std::string& text = entry->second;
    if (text.empty() || text == NullJsonStr || saves.IsOwnCloudCopy(text)) {
        saves.ResetCloudSaveFlag();
        // This game's own copy may hold an answer that the disk didn't keep, with the account's packs that it brought.
        if (saves.IsOwnCloudCopy(text) && Purchaser::Instance) Purchaser::Instance->LookForOwnedPacks();
        if (std::exchange(mUploadAfterAnswer, false)) saves.SendSaveDataToPlayfab();
        return;
    }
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
        // The copy kept over may have held packs that another device paid for.
        if (Purchaser::Instance) Purchaser::Instance->LookForOwnedPacks();
        saves.ForceSave();
        if (std::exchange(mUploadAfterAnswer, false)) saves.SendSaveDataToPlayfab();
        return;
    }
    mUploadAfterAnswer = false;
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
