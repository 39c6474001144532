// Every data file the game reads, put in place by something that is not a
// file of its kind: a folder, a named pipe nobody writes to, a link to
// /dev/zero, a socket, a loop of links, an unreadable file, one far too large.
// Each is refused at once with the loader's usual error naming the file and
// saying what it is; none may wait or read for ever (the test harness's
// timeout ends a run that does).

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <QImage>
#include <QTemporaryDir>

#include "game/frmZeffik.h"
#include "platform/files/picture.h"
#include "platform/runtime/data_file.h"
#include "platform/runtime/errors.h"
#include "platform/scene/animation_set.h"
#include "platform/scene/frame.h"
#include "platform/scene/renderer.h"
#include "platform/window/window.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

// What takes the place of the data file.
struct StandIn {
    const char* name;
    ErrorKind kind;
    // What the message says after the file's name.
    const char* says;
    std::function<void(const fs::path&)> make;
};

void socketAt(const fs::path& at) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(at.string().size(), sizeof address.sun_path);
    at.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// A file just past the largest the reader takes; sparse, so it costs nothing.
std::function<void(const fs::path&)> largerThan(std::size_t limit) {
    return [limit](const fs::path& at) {
        std::ofstream(at).close();
        fs::resize_file(at, limit + 1);
    };
}

const StandIn kMissing{"missing", ErrorKind::FileNotFound, "", [](const fs::path&) {}};
const StandIn kFolder{"folder", ErrorKind::NotARegularFile, " is a folder",
                      [](const fs::path& at) { fs::create_directory(at); }};
const StandIn kPipe{"named_pipe", ErrorKind::NotARegularFile, " is a named pipe",
                    [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }};
const StandIn kEndless{"link_to_dev_zero", ErrorKind::NotARegularFile, " is a character device",
                       [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }};
const StandIn kSocket{"socket", ErrorKind::NotARegularFile, " is a socket", socketAt};
const StandIn kLinkLoop{"link_loop", ErrorKind::FileAccessError, ": a loop of symbolic links",
                        [](const fs::path& at) { fs::create_symlink(at.filename(), at); }};
// Root reads every file, so this one is left out when the tests run as root.
const StandIn kUnreadable{"unreadable", ErrorKind::PermissionDenied, "", [](const fs::path& at) {
                              std::ofstream{at} << "1,0,0,0\n";
                              fs::permissions(at, fs::perms::none);
                          }};

// One data file and the call that reads it.
struct DataFileCase {
    const char* name;
    const char* file;
    std::size_t limit;
};

const DataFileCase kFiles[] = {
    {"level", "level.txt", kMaxLevelFileBytes},           {"block_mesh", "zefbox1.x", kMaxModelFileBytes},
    {"texture", "txt2.bmp", kMaxPictureFileBytes},        {"model", "zeffik.x", kMaxModelFileBytes},
    {"title_picture", "title.jpg", kMaxPictureFileBytes},
};

class DataFiles : public testing::TestWithParam<std::tuple<DataFileCase, StandIn>> {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        for (int k = 1; k <= 4; ++k) {
            QImage image(2, 2, QImage::Format_RGB32);
            image.fill(Qt::green);
            ASSERT_TRUE(image.save(QString::fromStdString(path("txt" + std::to_string(k) + ".bmp")), "BMP"));
        }
        std::ofstream(path("level.txt")) << "One block\n1,0,0,0\n";
        files.folders.program = folder.path().toStdString();
        game.storeconstants();
        game.buildframes();
    }
    std::string path(const std::string& name) const {
        return folder.filePath(QString::fromStdString(name)).toStdString();
    }

    // Reads the file as the game does; the error raised, or none.
    std::optional<RuntimeError> read(const std::string& file) {
        try {
            if (file == "zeffik.x") {
                IDirect3DRMAnimationSet set;
                set.Load(path(file), game.player.get());
            } else if (file == "title.jpg") {
                (void)LoadPicture(path(file));
            } else {
                game.loadmap(path("level.txt"));
            }
        } catch (const RuntimeError& e) {
            return e;
        }
        return std::nullopt;
    }

    QTemporaryDir folder;
    Window launcher;
    GameFiles files;
    frmZeffik game{launcher, files};

    void expectRefused(const DataFileCase& data, const StandIn& standIn) {
        const std::string file = path(data.file);
        const auto error = read(data.file);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), standIn.kind) << error->what();
        const std::string message = error->what();
        EXPECT_EQ(message.rfind(std::string(errorKindName(standIn.kind)) + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(file + standIn.says), std::string::npos) << message;
    }
};

TEST_P(DataFiles, AreRefusedAtOnceNamingTheFileAndWhatItIs) {
    const auto& [data, standIn] = GetParam();
    const std::string file = path(data.file);
    fs::remove(file);
    standIn.make(file);
    if (standIn.kind == ErrorKind::PermissionDenied && ::geteuid() == 0) {
        // Root reads every file: the reading is done as nobody instead.
        ASSERT_EQ(::chmod(folder.path().toLocal8Bit().constData(), 0755), 0);
        EXPECT_EXIT(
            {
                if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0) std::_Exit(2);
                expectRefused(data, standIn);
                std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
            },
            ::testing::ExitedWithCode(0), "");
        return;
    }
    expectRefused(data, standIn);
}

std::vector<std::tuple<DataFileCase, StandIn>> everyCase() {
    std::vector<std::tuple<DataFileCase, StandIn>> cases;
    for (const DataFileCase& data : kFiles) {
        for (const StandIn& standIn : {kMissing, kFolder, kPipe, kEndless, kSocket, kLinkLoop, kUnreadable})
            cases.emplace_back(data, standIn);
        cases.emplace_back(data,
                           StandIn{"too_large", ErrorKind::FileTooLarge, " is larger than", largerThan(data.limit)});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DataFiles, testing::ValuesIn(everyCase()), [](const auto& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
});

// A file of exactly the largest size is still read: the limit is the size
// refused beyond, not one byte short of it.
TEST(DataFile, ReadsAFileOfExactlyItsLimit) {
    QTemporaryDir folder;
    const std::string file = folder.filePath("limit.bin").toStdString();
    std::ofstream(file) << std::string(1000, 'x');
    EXPECT_EQ(readDataFile(file, 1000).size(), 1000u);
    EXPECT_THROW(readDataFile(file, 999), RuntimeError);
}

// Loads the model at file with 16 MiB of address space left, and ends the
// process: status 0 when that raised "Out of memory". Not used under the
// address sanitizer, which keeps address space of its own.
[[noreturn, maybe_unused]] void loadWithLittleMemoryLeft(const std::string& file) {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    const rlim_t now = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE));
    const rlimit limit{now + (rlim_t(16) << 20), now + (rlim_t(16) << 20)};
    ::setrlimit(RLIMIT_AS, &limit);
    try {
        IDirect3DRMAnimationSet set;
        set.Load(file, nullptr);
    } catch (const RuntimeError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        std::_Exit(e.kind() == ErrorKind::OutOfMemory ? 0 : 1);
    }
    std::_Exit(2);
}

// A model file that does not fit the memory left: the game says so, naming
// the file, instead of a bare "std::bad_alloc". The memory is cut short in a
// child process of its own (AddressSanitizer needs far more than it leaves).
TEST(DataFileDeathTest, NotEnoughMemoryToLoadItSaysSo) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit leaves";
#else
    QTemporaryDir folder;
    const std::string file = folder.filePath("zeffik.x").toStdString();
    std::ofstream(file).close();
    fs::resize_file(file, kMaxModelFileBytes - 1);
    EXPECT_EXIT(loadWithLittleMemoryLeft(file), ::testing::ExitedWithCode(0),
                "^Out of memory: not enough memory to load " + file + "\n$");
#endif
}

}  // namespace
}  // namespace zk
