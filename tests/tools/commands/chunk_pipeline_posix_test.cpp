// The chunk pipeline hands chunks to the writer in read order whatever order
// the workers finish in, keeps to its slots, and stops when the writer does.
#include "chunk_pipeline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <thread>

#include "input_chunks.h"
#include "support/temp_dir.h"

namespace {

struct Counting {
  int read = 0;
  int written = 0;
  std::atomic<int> inFlight{0};  // read and not yet written
  std::atomic<int> mostInFlight{0};
};

// Chunks that arrive every readPause, each worked on for up to workTime.
ChunkStages CountingStages(Counting* counts, int chunks, int workers, int refuseAt,
                           std::chrono::microseconds readPause = {},
                           std::chrono::microseconds workTime = std::chrono::microseconds(300)) {
  ChunkStages stages;
  stages.read = [counts, chunks, readPause](Chunk* chunk) {
    if (counts->read == chunks) return false;
    std::this_thread::sleep_for(readPause);
    chunk->text = std::to_string(counts->read++);
    const int now = ++counts->inFlight;
    for (int most = counts->mostInFlight; now > most;) {
      counts->mostInFlight.compare_exchange_weak(most, now);
    }
    return true;
  };
  stages.worker = [workTime]() -> std::function<void(Chunk*)> {
    static std::atomic<int> seed{1};
    auto random = std::make_shared<std::minstd_rand>(seed++);
    return [random, workTime](Chunk* chunk) {
      std::this_thread::sleep_for(std::chrono::microseconds((*random)() % (workTime.count() + 1)));
      chunk->output.Clear();
      chunk->output.Append(chunk->text);
    };
  };
  stages.workers = workers;
  stages.write = [counts, refuseAt](const Chunk& chunk) {
    --counts->inFlight;
    EXPECT_EQ(chunk.output.View(), std::to_string(counts->written));
    return counts->written++ != refuseAt;
  };
  return stages;
}

TEST(ChunkPipeline, WritesInReadOrderWithinItsSlots) {
  for (const int workers : {1, 3, 8}) {
    Counting counts;
    int started = 0;
    EXPECT_TRUE(RunChunkPipeline(CountingStages(&counts, 500, workers, -1), 2, &started));
    EXPECT_EQ(counts.written, 500);
    EXPECT_LE(started, workers);
    EXPECT_LE(counts.mostInFlight, 2 * started + 1) << workers;
  }
}

TEST(ChunkPipeline, StopsWhenTheWriterRefuses) {
  Counting counts;
  EXPECT_FALSE(RunChunkPipeline(CountingStages(&counts, 500, 4, 40), 2));
  EXPECT_EQ(counts.written, 41);
  EXPECT_LT(counts.read, 41 + 8 + 1);  // reading ended soon after
}

// A million jobs once meant a million threads and their buffers, whatever
// the input: a worker starts only for a chunk that finds every other busy.
TEST(ChunkPipeline, WorkersStartOnlyAsChunksWaitForThem) {
  Counting trickle;
  int started = 0;
  EXPECT_TRUE(RunChunkPipeline(CountingStages(&trickle, 20, 1000000, -1,
                                              std::chrono::milliseconds(5),
                                              std::chrono::microseconds(0)),
                               2, &started));
  EXPECT_LE(started, 2) << "for chunks that come slower than they are done";
  Counting one;
  EXPECT_TRUE(RunChunkPipeline(CountingStages(&one, 1, 1000000, -1), 2, &started));
  EXPECT_EQ(started, 1);
  Counting flood;
  EXPECT_TRUE(RunChunkPipeline(CountingStages(&flood, 400, 6, -1, {},
                                              std::chrono::milliseconds(2)),
                               2, &started));
  EXPECT_EQ(started, 6) << "for chunks that wait";
}

// An exception (out of memory) in any stage ends the run and comes out of it.
TEST(ChunkPipeline, AnExceptionOfAStageEndsTheRunAndIsThrownAgain) {
  for (int stage = 0; stage < 3; ++stage) {
    Counting counts;
    ChunkStages stages = CountingStages(&counts, 1000, 4, -1);
    auto thrower = [stage](int at) {
      return [stage, at] {
        if (stage == at) throw std::bad_alloc();
      };
    };
    auto read = stages.read;
    stages.read = [read, throwIt = thrower(0), &counts](Chunk* chunk) {
      if (counts.read == 10) throwIt();
      return read(chunk);
    };
    auto worker = stages.worker;
    stages.worker = [worker, throwIt = thrower(1)] {
      auto work = worker();
      return std::function<void(Chunk*)>([work, throwIt](Chunk* chunk) {
        if (chunk->text == "20") throwIt();
        work(chunk);
      });
    };
    auto write = stages.write;
    stages.write = [write, throwIt = thrower(2)](const Chunk& chunk) {
      if (chunk.text == "30") throwIt();
      return write(chunk);
    };
    EXPECT_THROW(RunChunkPipeline(stages, 2), std::bad_alloc) << stage;
    EXPECT_LT(counts.written, 31) << stage;
  }
}

TEST(LastLineEnd, TakesEveryLineEndButACarriageReturnThatMayBeHalfOfOne) {
  struct Case {
    const char* text;
    bool finalCarriageReturn;
    std::size_t end;
  };
  const Case cases[] = {
      {"", true, 0},        {"1 2", true, 0},         {"1 2\n3", false, 4},
      {"1 2\r3", false, 4}, {"1 2\r\n3", false, 5},  {"1 2\r", true, 4},
      {"1 2\r", false, 0},  {"1\n2\r", false, 2},    {"\r", false, 0},
      {"1\r\r", false, 2}, {"1 2\r\n", false, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LastLineEnd(c.text, c.finalCarriageReturn), c.end) << c.text;
  }
}

TEST(InputChunks, CutsAtLineEndsAndKeepsEveryByte) {
  TempDir dir;
  std::string text, carriageReturns;
  for (int i = 0; text.size() < 700000; ++i) text += std::to_string(i) + " 1 2\r\n";
  for (int i = 0; carriageReturns.size() < 700000; ++i) {
    carriageReturns += std::to_string(i) + " 1 2\r";
  }
  const std::string longLine(300000, 'x');  // longer than a chunk
  const std::string cases[] = {"",   "\n",  "1 2", text, text + longLine, longLine + "\n" + text,
                               carriageReturns};
  for (const std::string& contents : cases) {
    dir.Write("in.txt", contents);
    InputChunks chunks({dir.File("in.txt"), dir.File("in.txt")});
    Chunk chunk;
    std::string joined[2];
    const InputInfo* first = nullptr;
    while (chunks.Next(&chunk)) {
      EXPECT_EQ(chunk.failure, "");
      if (first == nullptr) first = chunk.input;
      std::string& input = joined[chunk.input == first ? 0 : 1];
      // A CR LF is never cut in two.
      EXPECT_FALSE(input.ends_with('\r') && chunk.text.starts_with('\n'));
      input += chunk.text;
      if (!chunk.text.empty() && !chunk.text.ends_with('\n') && !chunk.text.ends_with('\r')) {
        EXPECT_EQ(chunk.consumed, contents.size());  // only an input's end may lack one
      }
    }
    EXPECT_EQ(joined[0], contents);
    EXPECT_EQ(joined[1], contents);
  }
}

// A file without line ends once went into memory whole.
TEST(InputChunks, ALineLongerThanAnyMayBeEndsTheInput) {
  TempDir dir;
  dir.Write("in.txt", "1 2\n" + std::string(MaxLineBytes + 1, 'x') + "\n3 4\n");
  InputChunks chunks({dir.File("in.txt"), dir.File("in.txt")});
  Chunk chunk;
  std::string read;
  bool tooLong = false;
  while (chunks.Next(&chunk)) {
    EXPECT_FALSE(tooLong) << "nothing after it";
    read += chunk.text;
    tooLong = chunk.lineTooLong;
  }
  EXPECT_TRUE(tooLong);
  EXPECT_EQ(read, "1 2\n");
}

}  // namespace
