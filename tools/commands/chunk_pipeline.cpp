#include "chunk_pipeline.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// A worker writes its chunk's counts and output line by line: a slot's cache
// lines are its own.
struct alignas(64) Slot {
  Chunk chunk;
  bool done = false;
};

class Pipeline {
 public:
  Pipeline(const ChunkStages& stages, int slots) : stages_(stages) {
    const int count = std::max<int>(slots, static_cast<int>(stages.work.size()) + 1);
    slots_.resize(count);
    for (auto& slot : slots_) {
      slot = std::make_unique<Slot>();
      free_.push_back(slot.get());
    }
  }

  bool Run() {
    std::thread reader([this] { Read(); });
    std::vector<std::thread> workers;
    for (const auto& work : stages_.work) workers.emplace_back([this, &work] { Work(work); });
    const bool complete = Write();
    Stop();
    reader.join();
    for (std::thread& worker : workers) worker.join();
    return complete;
  }

 private:
  void Stop() {
    if (stages_.stop) stages_.stop();
    std::lock_guard lock(mutex_);
    stopping_ = true;
    slotFree_.notify_all();
    workReady_.notify_all();
  }

  void Read() {
    for (;;) {
      Slot* slot;
      {
        std::unique_lock lock(mutex_);
        slotFree_.wait(lock, [this] { return stopping_ || !free_.empty(); });
        if (stopping_) break;
        slot = free_.front();
        free_.pop_front();
      }
      slot->done = false;
      const bool more = stages_.read(&slot->chunk);
      std::lock_guard lock(mutex_);
      if (!more) {
        free_.push_back(slot);
        break;
      }
      work_.push_back(slot);
      written_.push_back(slot);
      workReady_.notify_one();
    }
    std::lock_guard lock(mutex_);
    readerDone_ = true;
    workReady_.notify_all();
    chunkDone_.notify_one();
  }

  void Work(const std::function<void(Chunk*)>& work) {
    for (;;) {
      Slot* slot;
      {
        std::unique_lock lock(mutex_);
        workReady_.wait(lock, [this] { return stopping_ || readerDone_ || !work_.empty(); });
        if (stopping_ || work_.empty()) return;
        slot = work_.front();
        work_.pop_front();
      }
      work(&slot->chunk);
      std::lock_guard lock(mutex_);
      slot->done = true;
      if (slot == written_.front()) chunkDone_.notify_one();
    }
  }

  bool Write() {
    for (;;) {
      Slot* slot;
      {
        std::unique_lock lock(mutex_);
        chunkDone_.wait(lock, [this] {
          return (!written_.empty() && written_.front()->done) ||
                 (readerDone_ && written_.empty());
        });
        if (written_.empty()) return true;
        slot = written_.front();
        written_.pop_front();
      }
      if (!stages_.write(slot->chunk)) return false;
      std::lock_guard lock(mutex_);
      free_.push_back(slot);
      slotFree_.notify_one();
    }
  }

  const ChunkStages& stages_;
  std::vector<std::unique_ptr<Slot>> slots_;
  std::mutex mutex_;
  std::condition_variable slotFree_;   // for the reader
  std::condition_variable workReady_;  // for the workers
  std::condition_variable chunkDone_;  // for the writer: the oldest chunk is done
  std::deque<Slot*> free_;
  std::deque<Slot*> work_;     // read, waiting for a worker
  std::deque<Slot*> written_;  // read, in read order, waiting for the writer
  bool readerDone_ = false;
  bool stopping_ = false;
};

}  // namespace

bool RunChunkPipeline(const ChunkStages& stages, int slots) {
  Pipeline pipeline(stages, slots);
  return pipeline.Run();
}
