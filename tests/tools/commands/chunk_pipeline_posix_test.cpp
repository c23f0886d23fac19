// The chunk pipeline hands chunks to the writer in read order whatever order
// the workers finish in, keeps to its slots, and stops when the writer does.
#include "chunk_pipeline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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

ChunkStages CountingStages(Counting* counts, int chunks, int workers, int refuseAt) {
  ChunkStages stages;
  stages.read = [counts, chunks](Chunk* chunk) {
    if (counts->read == chunks) return false;
    chunk->text = std::to_string(counts->read++);
    const int now = ++counts->inFlight;
    for (int most = counts->mostInFlight; now > most;) {
      counts->mostInFlight.compare_exchange_weak(most, now);
    }
    return true;
  };
  for (int w = 0; w < workers; ++w) {
    stages.work.push_back([w](Chunk* chunk) {
      static thread_local std::minstd_rand random(w + 1);
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 300));
      chunk->output.Clear();
      chunk->output.Append(chunk->text);
    });
  }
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
    EXPECT_TRUE(RunChunkPipeline(CountingStages(&counts, 500, workers, -1), 2 * workers));
    EXPECT_EQ(counts.written, 500);
    EXPECT_LE(counts.mostInFlight, std::max(2 * workers, workers + 1)) << workers;
  }
}

TEST(ChunkPipeline, StopsWhenTheWriterRefuses) {
  Counting counts;
  EXPECT_FALSE(RunChunkPipeline(CountingStages(&counts, 500, 4, 40), 8));
  EXPECT_EQ(counts.written, 41);
  EXPECT_LT(counts.read, 41 + 8 + 1);  // reading ended soon after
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

}  // namespace
