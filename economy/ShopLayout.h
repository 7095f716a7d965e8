// SPDX-License-Identifier: MIT
// The child positions of the shop cards and dialogs that the shops address by
// index. The builders in scenes/ make the children in this order and the shops
// read them through these names, so the two cannot drift apart unseen (the scene
// contract test checks every one).
#pragma once

#include <cstddef>

namespace kv::shop_layout {

// A component card (tag "Component", named with its kind). The editor kind's picture
// is the montage icon.
inline constexpr int kMontageKind = 9;
inline constexpr std::size_t kComponentPicture = 1;  // the part for sale (the last when complete)
inline constexpr std::size_t kComponentBuyCaption = 2;  // the Buy pill, with the points over it
inline constexpr std::size_t kComponentOwned = 3;  // the part owned: its name, child 0 its picture
inline constexpr std::size_t kComponentProductName = 5;
inline constexpr std::size_t kComponentCost = 6;    // its child 0: the cost label
inline constexpr std::size_t kComponentPoints = 7;  // its child 0: the points label
inline constexpr std::size_t kComponentVeil = 8;    // the purchase overlay
inline constexpr std::size_t kVeilSweep = 0;        // the veil's fill that sweeps on a purchase
inline constexpr std::size_t kVeilBadge = 1;        // the top-model badge of a complete kind

// A holder whose child 0 is its label (the component card's cost and points).
inline constexpr std::size_t kHeldLabel = 0;

// A game button of the games shop (tag "Game", named with its game number).
inline constexpr std::size_t kGamePrice = 2;  // the holder of the two below
inline constexpr std::size_t kGamePriceLabel = 0;
inline constexpr std::size_t kGameOwnedMark = 1;

// The elements of the buy dialog (`PanelBuyGame`), and of the library's select
// dialog, which has the same requirement rows.
inline constexpr std::size_t kDialogGameName = 2;
inline constexpr std::size_t kDialogCpuStatus = 3;  // child 0: the met / not-met mark
inline constexpr std::size_t kDialogCpuName = 7;
inline constexpr std::size_t kDialogGpuStatus = 9;
inline constexpr std::size_t kDialogGpuName = 13;
inline constexpr std::size_t kDialogRamStatus = 15;
inline constexpr std::size_t kDialogRamName = 19;
inline constexpr std::size_t kDialogAccept = 21;
inline constexpr std::size_t kDialogPrice = 22;
inline constexpr std::size_t kDialogDecline = 23;
inline constexpr std::size_t kDialogElements = 24;
inline constexpr std::size_t kStatusMark = 0;

// A library entry (tag "SelectGame", named with its slot).
inline constexpr std::size_t kSlotBackground = 0;
inline constexpr std::size_t kSlotFrame = 1;  // child 0: the game's icon
inline constexpr std::size_t kSlotName = 2;   // child 0: the game's name
inline constexpr std::size_t kSlotIcon = 0;
inline constexpr std::size_t kSlotNameLabel = 0;

// A car card (tag "Car", named with its car number).
inline constexpr std::size_t kCarOwnedMark = 1;
inline constexpr std::size_t kCarSaleTag = 3;  // shown only while the car is for sale
inline constexpr std::size_t kCarPrice = 4;    // child 0: the price label
inline constexpr std::size_t kCarSaleCaption =
    5;  // shown only while the car is for sale, on the tag
inline constexpr std::size_t kCarName = 6;

// An outfit button (tag "Clothes", named with its outfit number).
inline constexpr std::size_t kOutfitPicture = 0;
inline constexpr std::size_t kOutfitStatus = 1;  // 0 the owned mark, 1 the price
inline constexpr std::size_t kOutfitOwned = 0;
inline constexpr std::size_t kOutfitPrice = 1;
inline constexpr std::size_t kOutfitWorn = 2;

// A partner row (tag "Partners") and an advertiser row (tag "ADSelect").
inline constexpr std::size_t kRowChosenMark = 1;

}  // namespace kv::shop_layout
