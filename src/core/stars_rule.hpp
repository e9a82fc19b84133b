#pragma once

#include <cstdint>

// The stars a level earns, from the child's own play in it: the slips (a wrong digit, a dot, a
// clear, plus out of turn, a thing dropped where it does not belong) per customer served.
//
//   slips per customer     stars
//   at most 1 in 2         3
//   at most 2              2
//   more                   1
//
// Finishing a level always earns at least one star. A level with no customers counts as one.
std::int32_t StarsForSlips(std::int32_t slips, std::int32_t customers);
