// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace deck {

// How many positions each spread deals: a deal fills positions 0 to n - 1
// and leaves n - 1 in LastPosition.
inline constexpr std::int16_t kOneCardPositions = 1;
inline constexpr std::int16_t kThreeCardPositions = 3;
inline constexpr std::int16_t kCelticCrossPositions = 10;

// What each position stands for, in position order: the reports' titles, and
// what the spread windows say of the cards they deal. The One Card spread's
// one position has none.
inline constexpr std::array<std::string_view, kThreeCardPositions> kThreeCardTitles{"Present Situation",
                                                                                    "The Past", "The Future"};
inline constexpr std::array<std::string_view, kCelticCrossPositions> kCelticCrossTitles{
    "1 - Main Reason",       "2 -Offsetting Card", "3 - Past Occurence",
    "4 - Present Situation", "5 - Direction",      "6 - Immediate Possibilities",
    "7 - Common Purpose",    "8 - Atmosphere",     "9 - Expectations",
    "10 - Final Result"};

} // namespace deck
