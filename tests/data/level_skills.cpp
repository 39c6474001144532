/*
 * Lists the cases of level, skill and frame period, and turns a case into solver options. The
 * forbidding and allowing searches both start from playedAt and share one limit on places, so what
 * sets them apart is the kind of play taken away and the order of the search. AvoidingRed takes
 * nothing away in either.
 */
#include "level_skills.h"

#include <filesystem>
#include <utility>

#include "headless_game.h"

namespace zk::test {

std::vector<Asks> whatTheLevelsAsk() {
    const std::vector<std::pair<const char*, Skill>> atEveryPeriod = {
        {"01-first-steps.txt", Skill::Turning},         {"05-narrow-bridge.txt", Skill::Turning},
        {"07-red-landing.txt", Skill::EdgeTakeOff},     {"07-red-landing.txt", Skill::AvoidingRed},
        {"08-sky-stairs.txt", Skill::Turning},          {"09-radioactive-run.txt", Skill::Turning},
        {"09-radioactive-run.txt", Skill::AvoidingRed}, {"10-grand-tour.txt", Skill::Turning},
        {"10-grand-tour.txt", Skill::EdgeTakeOff},      {"10-grand-tour.txt", Skill::AvoidingRed},
    };
    const std::vector<std::pair<const char*, int>> fewestJumps = {
        {"02-step-up.txt", 2}, {"03-staircase.txt", 4}, {"04-mind-the-gap.txt", 5}};
    std::vector<Asks> all;
    // Ten skill cases and three climbing cases for each of three periods make 39, and the long
    // jumps below make 40. The skill cases leave jumps at 0, which is read for Climbing only.
    for (int frameMs : kFramePeriods) {
        for (const auto& [level, skill] : atEveryPeriod) all.push_back({level, skill, frameMs});
        for (const auto& [level, jumps] : fewestJumps) all.push_back({level, Skill::Climbing, frameMs, jumps});
    }
    // At 10 ms a jump over open ground drops straight down from its top, so
    // only a take-off from the edge carries Zeffik over the long gaps.
    all.push_back({"06-long-jumps.txt", Skill::EdgeTakeOff, 10});
    return all;
}

void PrintTo(const Asks& asks, std::ostream* out) { *out << asks.level << " at " << asks.frameMs << " ms"; }

std::string nameOf(const Asks& asks) {
    // Indexed by the enum's value, so the order must follow Skill; a skill added there needs its
    // name here, or the index runs past the end.
    static const char* const skills[] = {"Turning", "EdgeTakeOff", "AvoidingRed", "Climbing"};
    return nameOf(std::filesystem::path(asks.level)) + "_" + skills[int(asks.skill)] + "_" +
           std::to_string(asks.frameMs) + "ms";
}

SolveOptions playedAt(int frameMs) {
    SolveOptions options;
    options.frameMs = frameMs;
    options.gameFolder = ZEFFIK_GAME_DIR;
    return options;
}

SolveOptions forbidding(const Asks& asks) {
    SolveOptions options = playedAt(asks.frameMs);
    if (asks.skill == Skill::Turning) options.kinds.turns = false;
    if (asks.skill == Skill::EdgeTakeOff) options.kinds.edgeTakeOffs = false;
    // One jump short of the fewest: 04-mind-the-gap.txt has 5, so this search may use 4 and must
    // fail, while allowing() grants 5.
    if (asks.skill == Skill::Climbing) options.kinds.jumps = asks.jumps - 1;
    options.places = 6000;
    // It must try every place it can reach.
    options.fewestJumpsFirst = true;
    return options;
}

SolveOptions allowing(const Asks& asks) {
    SolveOptions options = playedAt(asks.frameMs);
    if (asks.skill == Skill::Climbing) options.kinds.jumps = asks.jumps;
    options.places = 6000;
    return options;
}

}  // namespace zk::test
