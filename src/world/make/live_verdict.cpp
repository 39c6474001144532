/*
 * Runs the solver on one worker thread that keeps just the newest request. ask() overwrites a
 * waiting level and raises cancel_; the worker takes the level, solves it with the mutex released
 * and stores the result. Two numbers guarded by the mutex pair results with requests: equal means
 * answered, unequal means still thinking.
 */
#include "world/make/live_verdict.h"


namespace zk {

LiveVerdict::LiveVerdict(std::filesystem::path gameFolder)
    : gameFolder_(std::move(gameFolder)), worker_([this] { work(); }) {}

LiveVerdict::~LiveVerdict() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
        cancel_ = true;
    }
    asked_.notify_one();
    worker_.join();
}

void LiveVerdict::ask(std::vector<LevelRecord> blocks) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        pending_ = std::move(blocks);
        ++askedNumber_;
        cancel_ = true;
    }
    asked_.notify_one();
}

std::optional<LiveVerdict::Answer> LiveVerdict::answer() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Before the first ask() both numbers are 0, so the still empty answer_ is returned.
    if (answeredNumber_ != askedNumber_) return std::nullopt;
    return answer_;
}

bool LiveVerdict::thinking() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return answeredNumber_ != askedNumber_;
}

void LiveVerdict::work() {
    for (;;) {
        std::vector<LevelRecord> blocks;
        uint64_t number = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            asked_.wait(lock, [this] { return ending_ || pending_; });
            if (ending_) return;
            blocks = std::move(*pending_);
            pending_.reset();
            number = askedNumber_;
            // Cleared under the lock that takes the level: cleared later, it could wipe out the
            // cancel of a newer ask().
            cancel_ = false;
        }
        Answer answer;
        SolveOptions options;
        options.gameFolder = gameFolder_;
        options.findTraps = true;
        options.places = kLiveSearchPlaces;
        options.time = kLiveSearchTime;
        options.cancel = &cancel_;
        try {
            answer.solution = solve(blocks, options);
        } catch (const RuntimeError& e) {
            answer.fault = e;
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        // An answer for a level changed meanwhile is dropped.
        if (number != askedNumber_) continue;
        answer_ = std::move(answer);
        answeredNumber_ = number;
    }
}

}  // namespace zk
