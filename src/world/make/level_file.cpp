/*
 * Opens, saves and copies level files and asks the game's own loader to judge them. Opening reads
 * a path twice: once record by record, keeping whatever can be read for the draft, and once
 * through a headless game that gives the fault. Saving and copying go through the same headless
 * check, saving after the write and copying before it. Failures reported as RuntimeError are
 * caught here and handed back in the result structs.
 */
#include "world/make/level_file.h"

#include <sys/stat.h>

#include "game/frmZeffik.h"
#include "platform/files/level_reader.h"
#include "platform/files/level_records.h"
#include "platform/files/player_file.h"
#include "platform/runtime/data_file.h"
#include "platform/window/toolkit.h"
#include "platform/window/window.h"

namespace zk {

std::optional<RuntimeError> loaderfault(const std::string& path, const Folders& folders) {
    HeadlessToolkit toolkit;
    const Window launcher(toolkit);
    GameFiles files;
    files.folders = folders;
    // A bare record, in no game: loading it records no run.
    frmZeffik game(launcher, files);
    try {
        game.buildframes();
        game.loadmap(path);
    } catch (const RuntimeError& e) {
        return e;
    }
    return std::nullopt;
}

OpenedLevel openlevel(const std::string& path, const Folders& folders) {
    OpenedLevel opened;
    struct stat status {};
    // A stat that fails for another reason than a missing file goes on to the reader and the
    // loader, so the level is not taken for a new one.
    if (::stat(path.c_str(), &status) != 0 && errno == ENOENT) {
        opened.isnew = true;
        return opened;
    }
    std::string header;
    std::vector<LevelRecord> blocks;
    // Every record the reader gives before it stops, whatever stops it.
    try {
        // header and blocks are declared outside the try, so a file whose eighth record is bad
        // still gives its header and seven blocks.
        DataFile file(path, kMaxLevelFileBytes);
        LevelReader reader([&file](char* buffer, std::size_t size) { return file.read(buffer, size); }, path);
        LevelRecords records(reader);
        header = records.header();
        while (records.more() && int(blocks.size()) < kMostBlocks) blocks.push_back(records.read());
    } catch (const RuntimeError&) {
    }
    opened.draft = LevelDraft(header, blocks);
    opened.fault = loaderfault(path, folders);
    return opened;
}

SaveOutcome savelevel(LevelDraft& draft, const std::string& path, const Folders& folders) {
    SaveOutcome outcome;
    outcome.written = saveplayerfile(path, draft.text(), outcome.writefault);
    if (!outcome.written) return outcome;
    // The draft now equals the file on disk, so it counts as saved even when the loader refuses
    // that file below.
    draft.marksaved();
    outcome.loadfault = loaderfault(path, folders);
    return outcome;
}

std::string freelevelpath(const Folders& folders, const std::string& name) {
    if (folders.playerLevels.empty()) return {};
    std::string stem = name, ending;
    // Only the last dot splits the name: "a.b.txt" is tried next as "a.b 2.txt". A name whose only
    // dot comes first has no ending.
    if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) {
        stem = name.substr(0, dot);
        ending = name.substr(dot);
    }
    const auto taken = [&folders](const std::string& file) {
        struct stat status {};
        // lstat does not follow links, so a link that leads nowhere still takes its name.
        return ::lstat((folders.playerLevels + "/" + file).c_str(), &status) == 0 ||
               ::lstat(folders.inProgram(file).c_str(), &status) == 0;
    };
    std::string file = name;
    for (int number = 2; taken(file); ++number) file = stem + " " + std::to_string(number) + ending;
    return folders.playerLevels + "/" + file;
}

CopiedLevel copyintoplayerlevels(const std::string& path, const Folders& folders, bool checked) {
    CopiedLevel copied;
    if (checked) {
        copied.loadfault = loaderfault(path, folders);
        if (copied.loadfault) return copied;
    }
    const auto bytes = readplayerfile(path, kMaxLevelFileBytes, copied.copyfault);
    if (!bytes) {
        if (copied.copyfault.empty()) copied.copyfault = path + ": no such file";
        return copied;
    }
    // Without a slash rfind gives npos, and npos + 1 wraps to 0: the whole path is the name.
    const std::string slash = path.substr(path.rfind('/') + 1);
    const std::string target = freelevelpath(folders, slash.empty() ? "level.txt" : slash);
    if (target.empty()) {
        copied.copyfault = "no folder for the player's levels";
        return copied;
    }
    if (saveplayerfile(target, *bytes, copied.copyfault)) copied.path = target;
    return copied;
}

}  // namespace zk
