// Chunks read on one thread, transformed on several, written in the order
// they were read. Workers start only as chunks wait for one, and each brings
// a fixed number of chunks in flight.
#pragma once
#include <functional>

#include "chunk.h"

struct ChunkStages {
  // Fills the next chunk; false when there is none. Runs on a thread of its own.
  std::function<bool(Chunk*)> read;
  // Makes one worker's work, on that worker's thread as it starts; the work
  // is called on that thread only.
  std::function<std::function<void(Chunk*)>()> worker;
  // The most workers that start: one more starts when a chunk has been read
  // and every worker is busy.
  int workers = 1;
  // On the calling thread, in read order; false ends the run early.
  std::function<bool(const Chunk&)> write;
  // Called from the calling thread when the run ends early, so that a read
  // waiting for input returns; may be empty.
  std::function<void()> stop;
};

// Runs until every chunk is written or write has refused one; at most
// chunksPerWorker chunks per worker started, and one being read, are held.
// False when write ended the run. An exception of any stage ends the run and
// is thrown again here once every thread has ended. *started, when given,
// receives the number of workers that started.
bool RunChunkPipeline(const ChunkStages& stages, int chunksPerWorker, int* started = nullptr);
