// The level maker's level: edits one after another with what each did and the
// file it leaves, the 51 blocks a level holds at most, saving into a real
// folder and reading the file back through the game's loader, and a save that
// cannot be written.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QTemporaryDir>

#include "world/make/level_draft.h"
#include "world/make/level_file.h"
#include "world/make/live_verdict.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

// One step of a player's editing: what is done, what it did, and the level
// file's blocks after it (the header line left out).
struct EditStep {
    // The kind decides which fields count: place uses type and cell, remove uses the cell alone,
    // and undo and redo use neither.
    enum Kind { place, remove, undo, redo } kind;
    int type = 0;
    Cell cell;
    EditOutcome outcome = EditOutcome::done;
    // All block lines in file order, so a step that should do nothing repeats the text of the step
    // before.
    std::string blocks;
};

// The name becomes part of the test's name, so it may hold letters, digits and underscores but no
// blanks.
struct EditCase {
    const char* name;
    std::vector<EditStep> steps;
};

const EditCase kEditCases[] = {
    {"PlaceAddsLast",
     {{EditStep::place, 1, {0, 1, 0}, EditOutcome::done, "1,0,1,0\n"},
      {EditStep::place, 4, {2, 3, 1}, EditOutcome::done, "1,0,1,0\n4,2,3,1\n"}}},
    {"PlaceOnABlockChangesItsType",
     {{EditStep::place, 1, {0, 1, 0}, EditOutcome::done, "1,0,1,0\n"},
      {EditStep::place, 2, {0, 1, 0}, EditOutcome::done, "2,0,1,0\n"},
      {EditStep::place, 2, {0, 1, 0}, EditOutcome::unchanged, "2,0,1,0\n"}}},
    {"RemoveTakesTheBlockOfTheCellOnly",
     {{EditStep::place, 1, {0, 1, 0}, EditOutcome::done, "1,0,1,0\n"},
      {EditStep::place, 3, {0, 1, 1}, EditOutcome::done, "1,0,1,0\n3,0,1,1\n"},
      {EditStep::remove, 0, {0, 1, 0}, EditOutcome::done, "3,0,1,1\n"},
      {EditStep::remove, 0, {0, 1, 0}, EditOutcome::unchanged, "3,0,1,1\n"}}},
    {"UndoAndRedoEveryChange",
     {{EditStep::place, 1, {0, 1, 0}, EditOutcome::done, "1,0,1,0\n"},
      {EditStep::place, 4, {0, 2, 0}, EditOutcome::done, "1,0,1,0\n4,0,2,0\n"},
      {EditStep::remove, 0, {0, 1, 0}, EditOutcome::done, "4,0,2,0\n"},
      {EditStep::undo, 0, {}, EditOutcome::done, "1,0,1,0\n4,0,2,0\n"},
      {EditStep::undo, 0, {}, EditOutcome::done, "1,0,1,0\n"},
      {EditStep::redo, 0, {}, EditOutcome::done, "1,0,1,0\n4,0,2,0\n"},
      {EditStep::undo, 0, {}, EditOutcome::done, "1,0,1,0\n"},
      {EditStep::undo, 0, {}, EditOutcome::done, ""},
      {EditStep::undo, 0, {}, EditOutcome::unchanged, ""},
      {EditStep::redo, 0, {}, EditOutcome::done, "1,0,1,0\n"}}},
    {"AChangeAfterUndoDropsWhatWasUndone",
     {{EditStep::place, 1, {0, 1, 0}, EditOutcome::done, "1,0,1,0\n"},
      {EditStep::undo, 0, {}, EditOutcome::done, ""},
      {EditStep::place, 2, {5, 5, 0}, EditOutcome::done, "2,5,5,0\n"},
      {EditStep::redo, 0, {}, EditOutcome::unchanged, "2,5,5,0\n"}}},
    {"TypesOutsideZeroToFourAreRefused",
     {{EditStep::place, -1, {0, 1, 0}, EditOutcome::badtype, ""},
      {EditStep::place, 5, {0, 1, 0}, EditOutcome::badtype, ""},
      {EditStep::place, 0, {0, 1, 0}, EditOutcome::done, "0,0,1,0\n"}}},
    {"CellsBeyondReachAreRefused",
     {{EditStep::place, 1, {0, 0, -1}, EditOutcome::outofreach, ""},
      {EditStep::place, 1, {0, 0, kMaxHeight + 1}, EditOutcome::outofreach, ""},
      {EditStep::place, 1, {kCellReach + 1, 0, 0}, EditOutcome::outofreach, ""},
      {EditStep::place, 1, {-kCellReach, kCellReach, kMaxHeight}, EditOutcome::done, "1,-200,200,40\n"}}},
};

// Cuts the text after the first line end, which closes the header line. A draft without blocks
// gives an empty string.
std::string blocksof(const LevelDraft& draft) {
    const std::string text = draft.text();
    return text.substr(text.find('\n') + 1);
}

class Edits : public testing::TestWithParam<EditCase> {};

// Runs the steps on one draft and compares after each of them, refused ones included, so a refusal
// that still changed the blocks would show. Undo and redo answer with a bool, which is turned into
// done or unchanged so that all four kinds share one comparison.
TEST_P(Edits, DoWhatTheySayAndLeaveTheFileSo) {
    LevelDraft draft;
    int stepnumber = 0;
    for (const EditStep& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(++stepnumber));
        EditOutcome outcome = EditOutcome::unchanged;
        switch (step.kind) {
        case EditStep::place: outcome = draft.place(step.type, step.cell); break;
        case EditStep::remove: outcome = draft.remove(step.cell); break;
        case EditStep::undo: outcome = draft.undo() ? EditOutcome::done : EditOutcome::unchanged; break;
        case EditStep::redo: outcome = draft.redo() ? EditOutcome::done : EditOutcome::unchanged; break;
        }
        EXPECT_EQ(outcome, step.outcome);
        EXPECT_EQ(blocksof(draft), step.blocks);
    }
}

// The lambda names the tests after their cases instead of numbering them.
INSTANTIATE_TEST_SUITE_P(Maker, Edits, testing::ValuesIn(kEditCases),
                         [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// Fills the cells {0, 0, 0} to {50, 0, 0} and then tries a cell that is still free. The limit
// applies to adding a block, not to placing on one that is there.
TEST(Maker, TheFiftyFirstBlockIsTheLast) {
    LevelDraft draft;
    for (int i = 0; i < kMostBlocks; ++i) ASSERT_EQ(draft.place(1, {i, 0, 0}), EditOutcome::done) << i;
    EXPECT_TRUE(draft.full());
    EXPECT_EQ(draft.place(1, {0, 1, 0}), EditOutcome::full);
    // The refused block must neither be added nor push out another.
    EXPECT_EQ(draft.blocks().size(), std::size_t(kMostBlocks));
    // A block of a full level may still change its type, and one removed
    // makes room again.
    EXPECT_EQ(draft.place(4, {3, 0, 0}), EditOutcome::done);
    EXPECT_EQ(draft.remove({0, 0, 0}), EditOutcome::done);
    // This is the same cell that was refused above, so the refusal came from the count and not
    // from the cell.
    EXPECT_EQ(draft.place(1, {0, 1, 0}), EditOutcome::done);
    EXPECT_TRUE(draft.full());
}

// The reader ends an unquoted header at a comma, so such a header is put in quotes. A quote inside
// would close the header early and is written as an apostrophe. An empty header needs its pair of
// quotes because the reader skips empty lines and would take the first block's type as the header.
TEST(Maker, AHeaderIsWrittenSoThatTheReaderTakesItWhole) {
    const struct {
        const char* header;
        const char* line;
    } cases[] = {
        {"Practice level", "Practice level"},
        {"Hard, very hard", "\"Hard, very hard\""},
        {"\"Quoted\" at the start", "\"'Quoted' at the start\""},
        {"", "\"\""},
        {"two\nlines", "two lines"},
        {"  blanks in front", "blanks in front"},
    };
    for (const auto& c : cases) EXPECT_EQ(headerline(c.header), c.line) << c.header;
}

// Whole numbers get no decimal point, minus zero loses its sign, 0.1 stays short instead of
// showing its binary remainder, and 1e20 is written out with all its digits and no exponent.
TEST(Maker, GridValuesAreWrittenAsTheReaderReadsThem) {
    EXPECT_EQ(gridvalue(2), "2");
    EXPECT_EQ(gridvalue(-1.5), "-1.5");
    EXPECT_EQ(gridvalue(-0.0), "0");
    EXPECT_EQ(gridvalue(0.1), "0.1");
    EXPECT_EQ(gridvalue(1e20), "100000000000000000000");
}

// The program folder is what the loader needs here, for its meshes and textures. The level files
// themselves are given by full path.
Folders gameFolders() {
    Folders folders;
    folders.program = ZEFFIK_GAME_DIR;
    return folders;
}

// Binary mode keeps the line ends as they are, so the comparisons hold byte for byte.
std::string readall(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The levels folder in the path does not exist yet, so the save has to make it. The comma in the
// header takes the test through the quoted form on the way out and back.
TEST(Maker, ASavedLevelReadsBackAsItWasBuilt) {
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/levels/mine.txt";
    LevelDraft draft;
    ASSERT_EQ(draft.setheader("Mine, all mine"), EditOutcome::done);
    draft.place(1, {0, 1, 0});
    draft.place(3, {0, 2, 1});
    draft.place(4, {-1, 2, 2});
    EXPECT_TRUE(draft.changed());

    // The save also runs the written file through the game's loader, so ok() stands for both
    // halves. On failure the message shows which half went wrong.
    const SaveOutcome saved = savelevel(draft, path, gameFolders());
    EXPECT_TRUE(saved.ok()) << saved.writefault << (saved.loadfault ? saved.loadfault->what() : "");
    // Saving marks the draft itself as unchanged, which is what the maker's question on leaving
    // depends on.
    EXPECT_FALSE(draft.changed());
    EXPECT_EQ(readall(path), "\"Mine, all mine\"\n1,0,1,0\n3,0,2,1\n4,-1,2,2\n");
    // Nothing is left beside it: the temporary file took the level's name.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path().toStdString() + "/levels"), fs::directory_iterator()),
              1);

    const OpenedLevel opened = openlevel(path, gameFolders());
    EXPECT_FALSE(opened.fault);
    EXPECT_FALSE(opened.isnew);
    EXPECT_EQ(opened.draft.header(), "Mine, all mine");
    EXPECT_EQ(opened.draft.blocks(), draft.blocks());
    EXPECT_FALSE(opened.draft.changed());
    // Opening a level is not an edit: the blocks read from the file must not be there to undo.
    EXPECT_FALSE(opened.draft.canundo());
}

// Being written and being loadable are separate answers. A header without blocks reaches the disk,
// yet the loader wants at least one record, so the save reports written together with a load
// fault.
TEST(Maker, ASaveTheGameWouldNotLoadIsToldNotHidden) {
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/empty.txt";
    LevelDraft draft;
    draft.setheader("Nothing yet");
    const SaveOutcome saved = savelevel(draft, path, gameFolders());
    EXPECT_TRUE(saved.written);
    ASSERT_TRUE(saved.loadfault);
    EXPECT_EQ(saved.loadfault->kind(), ErrorKind::InputPastEndOfFile) << saved.loadfault->what();
}

// The values of a record are type, x, z and height, so the "x" in 2,0,x,0 stands in field z of
// record 3. Reading ends there: the two records before it are kept, and the good record after it
// is not.
TEST(Maker, AFileThatDoesNotLoadOpensWithTheLoadersWordsAndTheRecordsItCouldRead) {
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/broken.txt";
    std::ofstream(path) << "Broken\n1,0,1,0\n4,0,2,1\n2,0,x,0\n1,0,3,0\n";
    const OpenedLevel opened = openlevel(path, gameFolders());
    ASSERT_TRUE(opened.fault);
    EXPECT_EQ(opened.fault->kind(), ErrorKind::TypeMismatch);
    EXPECT_NE(std::string(opened.fault->what()).find("record 3, field z"), std::string::npos) << opened.fault->what();
    EXPECT_EQ(opened.draft.header(), "Broken");
    ASSERT_EQ(opened.draft.blocks().size(), 2u);
    EXPECT_EQ(opened.draft.blocks()[1], (LevelRecord{4, 0, 2, 1}));

    // A path without a file is a new level and not a fault.
    const OpenedLevel missing = openlevel(folder.path().toStdString() + "/new.txt", gameFolders());
    EXPECT_TRUE(missing.isnew);
    EXPECT_FALSE(missing.fault);
    EXPECT_TRUE(missing.draft.blocks().empty());
}

// Root writes into any folder: the save is made as nobody instead, in a
// child, which tells by its exit status what it saw.
TEST(Maker, ASaveIntoAReadOnlyFolderFailsWithAMessageAndKeepsTheEdits) {
    // Mode 0555 lets any user read and enter the folder but takes away the right to make or rename
    // files in it, which a save through a temporary file needs.
    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString();
    const std::string path = dir + "/mine.txt";
    std::ofstream(path) << "Old\n1,0,1,0\n";
    ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
    // The exit status tells what went wrong: 2 means that root's rights could not be given up, 3
    // that the save claimed success or gave no message, and 4 that the edits were lost or marked
    // as saved. The group is changed before the user, because the right to change it goes with
    // root. Doing this in a child leaves the test process with its own rights.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0))
                std::_Exit(2);
            LevelDraft draft;
            draft.place(4, {0, 2, 0});
            const SaveOutcome saved = savelevel(draft, path, gameFolders());
            if (saved.written || saved.writefault.empty()) std::_Exit(3);
            if (!draft.changed() || blocksof(draft) != "4,0,2,0\n") std::_Exit(4);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
    // The old file must come through the failed save whole. The folder's mode is put back
    // afterwards, since its contents cannot be deleted without write permission.
    EXPECT_EQ(readall(path), "Old\n1,0,1,0\n");
    ::chmod(dir.c_str(), 0755);
}

}  // namespace
}  // namespace zk

namespace zk {
namespace {

// The answer of verdict, waited for.
LiveVerdict::Answer waitedfor(const LiveVerdict& verdict) {
    // A steady clock keeps the limit at a minute even if the system time is set meanwhile. The
    // limit turns a search that never answers into a failure instead of a hang.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until) {
        if (auto answer = verdict.answer()) return *answer;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // ASSERT and FAIL return without a value, which a function with a result cannot do. So the
    // failure is recorded here and an empty answer handed back.
    ADD_FAILURE() << "no answer";
    return {};
}

// One LiveVerdict serves all the cases. An answer left over from the win block would make the
// second case fail, so a new question must put the old answer away.
TEST(MakerVerdict, JudgesTheLevelAskedLast) {
    const struct {
        const char* name;
        std::vector<LevelRecord> blocks;
        Verdict verdict;
    } cases[] = {
        {"a win block in front", {{4, 0, 1, 0}}, Verdict::won},
        {"no win block", {{1, 0, 1, 0}, {1, 0, 2, 0}}, Verdict::cannotwin},
    };
    LiveVerdict verdict(ZEFFIK_GAME_DIR);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        verdict.ask(c.blocks);
        // A quick search may be over before this line. Asking thinking() first matters: the other
        // way round, a search that ended between the two calls would seem to be neither running
        // nor answered.
        EXPECT_TRUE(verdict.thinking() || verdict.answer());
        const LiveVerdict::Answer answer = waitedfor(verdict);
        EXPECT_FALSE(answer.fault);
        EXPECT_EQ(answer.solution.verdict, c.verdict);
    }
    // A level changed while the search runs: only the last one's answer
    // counts.
    verdict.ask({{1, 0, 1, 0}, {1, 0, 2, 0}});
    // Asked without waiting for the level before it, whose answer would be cannotwin, so the two
    // cannot be mistaken for each other.
    verdict.ask({{4, 0, 1, 0}});
    EXPECT_EQ(waitedfor(verdict).solution.verdict, Verdict::won);
}

}  // namespace
}  // namespace zk
