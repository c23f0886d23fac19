// Points per lane group: one on the scalar path, four or eight on the vector
// paths; a block is padded to a multiple of its path's width.
#pragma once
#include <cstdint>

enum class LaneWidth : int32_t { One = 1, Four = 4, Eight = 8 };
