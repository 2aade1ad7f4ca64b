#pragma once

// The main scene, area by area. Objects are created and started in the order in which these add them.
namespace App {

void BuildMainScene();

// The three cameras on their rig.
void AddCameras();
// The battle controller comes first, as the others subscribe to it when they are created.
void AddBattle();
// The save, the wallet, the clocks, audio and the small shared services.
void AddData();
// Cards, items, quests and the balloon.
void AddProgression();
// The lands, their villages and the village interface.
void AddWorld();
// Towers, their popups, and what lies on the field.
void AddTowers();
// The battle interface, the bottom menu and the tutorial.
void AddHud();
// Village view, and the popups of the buildings and of the prestige.
void AddVillages();
// The toast and the general dialogs.
void AddDialogs();
// The card, chest, quest and item screens.
void AddCollection();
// The pack offer and its button. The store itself is a page of the bottom menu.
void AddStore();
// The settings, the report and the developer panel.
void AddSettings();
// The clients of the outside services.
void AddOnline();
// Last, so that start-up follows every other start.
void AddBalance();

}  // namespace App
