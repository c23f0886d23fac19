// Chunks read on one thread, transformed on several, written in the order
// they were read, with a fixed number of chunks in flight.
#pragma once
#include <functional>
#include <vector>

#include "chunk.h"

struct ChunkStages {
  // Fills the next chunk; false when there is none. Runs on a thread of its own.
  std::function<bool(Chunk*)> read;
  // One per worker thread; each is called on its own thread only.
  std::vector<std::function<void(Chunk*)>> work;
  // On the calling thread, in read order; false ends the run early.
  std::function<bool(const Chunk&)> write;
  // Called from the calling thread when the run ends early, so that a read
  // waiting for input returns; may be empty.
  std::function<void()> stop;
};

// Runs until every chunk is written or write has refused one; at most slots
// chunks (at least one per worker and one being read) are allocated. False
// when write ended the run.
bool RunChunkPipeline(const ChunkStages& stages, int slots);
