/*
 * Keeps the name of each sound as data, one field for a single clip and a list for a sound with
 * several takes. AudioManager inherits the struct, so the fields are its own members and its
 * players name them directly. The names are plain strings that the compiler can't check, so a
 * misspelt one shows only when it is played.
 */
#pragma once

#include <string>
#include <vector>

namespace VarnikTowerDefence {

// The game's clips, by the names that assets/sound gives them. An empty name plays nothing.
struct SoundBank {
    using Clip = std::string;
    using Clips = std::vector<Clip>;

    // "name-1" to "name-count".
    static Clips Variants(const std::string& name, int count) {
        Clips clips;
        // Variants("woosh", 2) gives woosh-1 and woosh-2. The names count from 1 and the indices
        // from 0, so take n stands at n - 1. The count must match the takes that exist, and 0 or
        // less gives an empty list, from which nothing can be drawn.
        for (int number = 1; number <= count; ++number) clips.push_back(name + "-" + std::to_string(number));
        return clips;
    }

    Clip InGameMusic = "in-game-music";
    Clip BossMusic = "boss-music";
    // Each race has three lists, for deaths, boss deaths and thefts, and a further race would need
    // the same three.
    Clips GoblinDeathSfx = Variants("goblin-death", 3);
    Clips GoblinBossDeathSfx = Variants("goblin-boss-death", 2);
    Clips GoblinStealSfx = Variants("goblin-steal", 2);
    Clips UndeadDeathSfx = Variants("undead-death", 3);
    Clips UndeadBossDeathSfx = Variants("undead-boss-death", 2);
    Clips UndeadStealSfx = Variants("undead-steal", 2);
    Clips RobotDeathSfx = Variants("robot-death", 3);
    Clips RobotBossDeathSfx = Variants("robot-boss-death", 2);
    Clips RobotStealSfx = Variants("robot-steal", 2);
    Clips ArrowShootSfx = Variants("arrow-shoot", 3);
    Clips ArrowHitSfx = Variants("arrow-hit", 3);
    Clips ShootIceSfx = Variants("shoot-ice", 3);
    Clips ShootElfSfx = Variants("shoot-elf", 3);
    Clips ShootMusketeerSfx = Variants("shoot-musketeer", 3);
    Clip CannonFireSfx = "cannon-fire";
    Clip CannonHitSfx = "cannon-hit";
    Clip RocketFireSfx = "rocket-fire";
    Clip RocketHitSfx = "rocket-hit";
    Clip PoisonFireSfx = "poison-fire";
    Clip PoisonHitSfx = "poison-hit";
    Clip CurseFireSfx = "curse-fire";
    Clip CurseHitSfx = "curse-hit";
    Clip TeleportFireSfx = "teleport-fire";
    Clip TeleportHitSfx = "teleport-hit";
    Clip MinePlantedSfx = "mine-planted";
    Clip MineExplodeSfx = "mine-explode";
    Clip OpenBuildPopupSfx = "open-build-popup";
    Clip UnlockPointSfx = "unlock-point";
    // One clip for each plain tower. They are separate fields, so their order here doesn't matter.
    Clip BuildArrowTowerSfx = "build-arrow-tower";
    Clip BuildIceTowerSfx = "build-ice-tower";
    Clip BuildCannonTowerSfx = "build-cannon-tower";
    Clip BuildElfTowerSfx = "build-elf-tower";
    Clip BuildCurseTowerSfx = "build-curse-tower";
    Clip BuildPoisonTowerSfx = "build-poison-tower";
    Clip BuildMusketeerTowerSfx = "build-musketeer-tower";
    Clip BuildTeleportTowerSfx = "build-teleport-tower";
    Clip BuildRocketTowerSfx = "build-rocket-tower";
    Clips DropGoldSfx = Variants("drop-gold", 3);
    Clips CollectGoldSfx = Variants("collect-gold", 4);
    Clip CollectOrbSfx = "collect-orb";
    Clip CollectCopperSfx = "collect-copper";
    Clip CollectGemSfx = "collect-gem";
    Clip DropChestSfx = "drop-chest";
    Clip CollectChestSfx = "collect-chest";
    Clip OpenChestSfx = "open-chest";
    Clips OpenCardSfx = Variants("open-card", 3);
    // Played by a step number rather than drawn at random, so the order of these five counts.
    Clips CardUpgradeSeqSfx = Variants("card-upgrade-seq", 5);
    Clips SwipeHitsSfx = Variants("swipe-hits", 3);
    Clips BalloonPopSfx = Variants("balloon-pop", 3);
    Clip PrestigeSfx = "prestige";
    Clip ButtonClickSfx = "button-click";
    Clip WaveEndSfx = "wave-end";
    Clip WaveStartSfx = "wave-start";
    Clip OpenBottomMenuSfx = "open-bottom-menu";
    Clip OpenTabSfx = "open-tab";
    Clip UpgradeTowerSfx = "upgrade-tower";
    Clip UpgradeTowerClassSfx = "upgrade-tower-class";
    Clips WooshSfx = Variants("woosh", 2);
};

}  // namespace VarnikTowerDefence
