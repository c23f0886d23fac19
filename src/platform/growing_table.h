// Working tables that start with room for 20 rows and grow by 20 whenever the
// rows taken plus one reach their room.
#pragma once
#include <cstddef>

#include "platform/heap.h"

inline constexpr int TableRoomStep = 20;

template <typename Row>
struct GrowingTable {
  Row* rows = nullptr;
  int count = 0;
  int room = 0;
};

// A new zeroed row at the end, or null when memory ran out.
template <typename Row>
Row* AddRow(GrowingTable<Row>* table) {
  if (table->count + 1 >= table->room) {
    int room = table->room + TableRoomStep;
    auto* grown = static_cast<Row*>(
        HeapReallocate(table->rows, static_cast<std::size_t>(room) * sizeof(Row)));
    if (grown == nullptr) return nullptr;
    table->rows = grown;
    table->room = room;
  }
  Row* row = &table->rows[table->count++];
  *row = Row{};
  return row;
}

template <typename Row>
void ReleaseTable(GrowingTable<Row>* table) {
  HeapRelease(table->rows);
  *table = GrowingTable<Row>{};
}
