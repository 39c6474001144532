#pragma once
// The solver's verdict on the level as the player builds it, worked out on
// a thread of its own so that the maker's frames never wait for it: each
// change asks again, and a search still running for an older level is
// cancelled. The maker looks for the answer once a frame.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/level_records.h"
#include "platform/runtime/errors.h"
#include "solve/solver.h"

namespace zk {

// How long a search of the level being built may take, and how many places
// it may play from, before its verdict is "undecided".
constexpr std::chrono::milliseconds kLiveSearchTime{10000};
constexpr int kLiveSearchPlaces = 20000;

class LiveVerdict {
public:
    // Levels played with the data files of gameFolder.
    explicit LiveVerdict(std::filesystem::path gameFolder);
    // Cancels the search running and waits for its thread.
    ~LiveVerdict();
    LiveVerdict(const LiveVerdict&) = delete;
    LiveVerdict& operator=(const LiveVerdict&) = delete;

    // A new level to judge: the answer to any earlier one is dropped.
    void ask(std::vector<LevelRecord> blocks);

    struct Answer {
        Solution solution;
        // The loader's error when the level cannot be played at all.
        std::optional<RuntimeError> fault;
    };
    // The answer for the level asked last, once it is there; nothing while
    // the search runs (or before anything was asked).
    std::optional<Answer> answer() const;
    // Whether the level asked last is still being judged.
    bool thinking() const;

private:
    void work();

    std::filesystem::path gameFolder_;
    mutable std::mutex mutex_;
    std::condition_variable asked_;
    std::optional<std::vector<LevelRecord>> pending_;
    uint64_t askedNumber_ = 0;     // the number of the level asked last
    uint64_t answeredNumber_ = 0;  // the number of the level answer_ is for
    std::optional<Answer> answer_;
    bool ending_ = false;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
};

}  // namespace zk
