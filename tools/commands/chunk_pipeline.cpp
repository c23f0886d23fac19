#include "chunk_pipeline.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// A worker writes its chunk's counts and output line by line: a slot's cache
// lines are its own.
struct alignas(64) Slot {
  Chunk chunk;
  bool done = false;
};

class Pipeline {
 public:
  Pipeline(const ChunkStages& stages, int chunksPerWorker)
      : stages_(stages), chunksPerWorker_(chunksPerWorker) {}

  bool Run(int* started) {
    std::thread reader = Thread([this] { Guarded([this] { Read(); }); });
    bool complete = false;
    Guarded([&] { complete = Write(); });
    Stop();
    reader.join();
    // Only the reader starts workers, so none is added from here on.
    for (std::thread& worker : workers_) worker.join();
    if (started != nullptr) *started = static_cast<int>(workers_.size());
    if (failure_) std::rethrow_exception(failure_);
    return complete && !failed_;
  }

 private:
  // Runs a stage; its exception ends the run, to be thrown again by Run.
  template <typename Stage>
  void Guarded(Stage stage) {
    try {
      stage();
    } catch (...) {
      {
        std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::current_exception();
        failed_ = true;
      }
      Stop();
    }
  }

  void Stop() {
    if (stages_.stop) stages_.stop();
    std::lock_guard lock(mutex_);
    stopping_ = true;
    slotFree_.notify_all();
    workReady_.notify_all();
    chunkDone_.notify_all();
  }

  // A slot for the next chunk: a free one, or a new one while the workers
  // started allow it; null once the run stops.
  Slot* TakeSlot(std::unique_lock<std::mutex>& lock) {
    slotFree_.wait(lock, [this] {
      return stopping_ || !free_.empty() ||
             slots_.size() < static_cast<std::size_t>(chunksPerWorker_) * workers_.size() + 1;
    });
    if (stopping_) return nullptr;
    if (free_.empty()) {
      slots_.push_back(std::make_unique<Slot>());
      return slots_.back().get();
    }
    Slot* slot = free_.front();
    free_.pop_front();
    return slot;
  }

  void Read() {
    for (;;) {
      Slot* slot;
      {
        std::unique_lock lock(mutex_);
        slot = TakeSlot(lock);
        if (slot == nullptr) break;
      }
      slot->done = false;
      const bool more = stages_.read(&slot->chunk);
      bool startWorker = false;
      {
        std::lock_guard lock(mutex_);
        if (!more) {
          free_.push_back(slot);
          break;
        }
        work_.push_back(slot);
        written_.push_back(slot);
        workReady_.notify_one();
        startWorker = idle_ == 0 && static_cast<int>(workers_.size()) < stages_.workers;
      }
      if (startWorker) StartWorker();
    }
    std::lock_guard lock(mutex_);
    readerDone_ = true;
    workReady_.notify_all();
    chunkDone_.notify_one();
  }

  template <typename Body>
  static std::thread Thread(Body body) {
    try {
      return std::thread(body);
    } catch (const std::system_error& e) {
      throw std::system_error(e.code(), "cannot start a thread");
    }
  }

  // Another worker; once the system refuses a thread, the workers there are.
  void StartWorker() {
    try {
      std::thread worker = Thread([this] { Guarded([this] { Work(stages_.worker()); }); });
      std::lock_guard lock(mutex_);
      workers_.push_back(std::move(worker));
      slotFree_.notify_all();
    } catch (const std::system_error&) {
      if (workers_.empty()) throw;
    }
  }

  void Work(const std::function<void(Chunk*)>& work) {
    for (;;) {
      Slot* slot;
      {
        std::unique_lock lock(mutex_);
        ++idle_;
        workReady_.wait(lock, [this] { return stopping_ || readerDone_ || !work_.empty(); });
        --idle_;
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
          return stopping_ || (!written_.empty() && written_.front()->done) ||
                 (readerDone_ && written_.empty());
        });
        if (stopping_) return false;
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
  const int chunksPerWorker_;
  std::vector<std::unique_ptr<Slot>> slots_;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable slotFree_;   // for the reader
  std::condition_variable workReady_;  // for the workers
  std::condition_variable chunkDone_;  // for the writer: the oldest chunk is done
  std::deque<Slot*> free_;
  std::deque<Slot*> work_;     // read, waiting for a worker
  std::deque<Slot*> written_;  // read, in read order, waiting for the writer
  int idle_ = 0;               // workers waiting for a chunk
  bool readerDone_ = false;
  bool stopping_ = false;
  bool failed_ = false;
  std::exception_ptr failure_;
};

}  // namespace

bool RunChunkPipeline(const ChunkStages& stages, int chunksPerWorker, int* started) {
  Pipeline pipeline(stages, chunksPerWorker);
  return pipeline.Run(started);
}
