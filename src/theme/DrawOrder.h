#pragma once

// The Order of every canvas and renderer, back to front.
namespace Theme::DrawOrder {

inline constexpr int Ground = -10;
inline constexpr int Field = 0;
inline constexpr int FieldEffects = 5;
inline constexpr int FieldNumbers = 8;
inline constexpr int Hud = 20;
// Coins and kill markers on their way from the field to a counter: over the counters, but behind the field's menus.
inline constexpr int Homing = 22;
inline constexpr int FieldPopups = 25;
// Panels that come over the HUD and the field's menus.
inline constexpr int OverHud = 28;
inline constexpr int Pages = 30;
inline constexpr int BottomMenu = 40;
inline constexpr int CurrencyBar = 42;
inline constexpr int Tutorial = 45;
inline constexpr int DetailedCard = 50;
inline constexpr int Popups = 55;
// The card upgrade and chest screens.
inline constexpr int FullScreens = 60;
inline constexpr int BuyMissing = 70;
inline constexpr int NotEnoughGem = 75;
inline constexpr int Transaction = 80;
inline constexpr int Dialogs = 85;
inline constexpr int Flights = 90;
inline constexpr int Toast = 95;
// The sheets of the outside services' stand-ins.
inline constexpr int StandIns = 100;
// The white flash and the loading screen.
inline constexpr int Curtain = 110;

}  // namespace Theme::DrawOrder
