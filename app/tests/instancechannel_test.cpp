/*
 * Checks a local socket channel with both ends in one process. Each test gets its own temporary
 * runtime folder. A listening channel appends each request to `received`, and await() turns the Qt
 * event loop until the expected number has come, so a comparison of `received` comes after it. The
 * refusal tests prepare a bad folder, socket file or request first and then try the channel on it.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "app/instancechannel.h"
#include "apptestenvironment.h"
#include "testreset/testshared.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class InstanceChannelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the name it chose over the X's, so the pattern is a writable array and
        // not a literal.
        char pattern[] = "/tmp/pelnachannel-XXXXXX";
        runtime = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(runtime); }

    // The folder the channel is expected to use under the runtime folder: user 1000 gives
    // "pelna-1000". Tests prepare or inspect it by this name, so it has to follow the channel's
    // own naming.
    fs::path folder() const { return runtime / ("pelna-" + std::to_string(geteuid())); }

    // Runs the event loop until `count` requests came.
    void await(std::size_t count)
    {
        // The outcome is not checked here: missing requests show in the caller's comparison of
        // `received`, and so do surplus ones, as the wait ends at `count` or more.
        pelnatest::awaitUntil([&] { return received.size() >= count; }, [] { QCoreApplication::processEvents(); });
    }

    bool listen(InstanceChannel& channel)
    {
        // The callback holds `this`; the channels are locals of the test bodies and so end before
        // the fixture does.
        return channel.listen([this](const std::string& line) { received.push_back(line); }, runtime.string());
    }

    fs::path runtime;
    std::vector<std::string> received;
};

TEST_F(InstanceChannelTest, aRequestReachesTheListenerWholeInItsFolderOfTheUsersOwn)
{
    InstanceChannel channel;
    ASSERT_TRUE(listen(channel));
    EXPECT_EQ((fs::status(folder()).permissions() & fs::perms::all), fs::perms::owner_all);
    const std::string line = "-0x6004|/home/a/現場 1.qds|";
    EXPECT_TRUE(InstanceChannel::send(line, 2000, runtime.string()));
    // An empty request counts as one: it arrives as an empty string and is not dropped.
    EXPECT_TRUE(InstanceChannel::send("", 2000, runtime.string()));
    await(2);
    EXPECT_EQ(received, (std::vector<std::string>{line, ""}));
}

TEST_F(InstanceChannelTest, nothingListeningEndsTheSendAfterItsPatience)
{
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(InstanceChannel::send("a.qds", 300, runtime.string()));
    // Only the lower bound is checked: a send that gave up at the first refused connection would
    // end well before 300 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 300ms);
}

TEST_F(InstanceChannelTest, aSocketLeftByAnInstanceThatDiedIsTakenOver)
{
    {
        // This channel leaves the folder that the bind below needs. It must also have removed its
        // socket file when it ended, or that bind would fail on the existing name.
        InstanceChannel died;
        ASSERT_TRUE(listen(died));
    }
    // What a killed instance leaves: the socket file without a listener.
    const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const std::string path = InstanceChannel::socketPath(runtime.string());
    // Copying one byte less than the array holds keeps the terminating zero of the zeroed address.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Closing a bound socket does not remove its file, so the name stays taken and connections to
    // it are refused.
    close(stale);
    InstanceChannel channel;
    ASSERT_TRUE(listen(channel));
    EXPECT_TRUE(InstanceChannel::send("b.qds", 2000, runtime.string()));
    await(1);
    EXPECT_EQ(received, std::vector<std::string>{"b.qds"});
}

// A folder under the channel's name that is not the user's alone is used by neither side.
TEST_F(InstanceChannelTest, aFolderOthersCanReachOrALinkIsNotUsed)
{
    struct Case {
        const char* name;
        void (*prepare)(const fs::path& folder, const fs::path& runtime);
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer of Case.
    const Case cases[] = {
        {"readable by the group", [](const fs::path& f, const fs::path&) {
             fs::create_directory(f);
             // The mode is set after creation because the umask would cut what create_directory
             // asks for.
             fs::permissions(f, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec,
                             fs::perm_options::replace);
         }},
        {"writable by all", [](const fs::path& f, const fs::path&) {
             fs::create_directory(f);
             fs::permissions(f, fs::perms::all, fs::perm_options::replace);
         }},
        {"a link to a private folder", [](const fs::path& f, const fs::path& r) {
             // The link's target is itself private to the user, so the link alone is the reason
             // for the refusal.
             fs::create_directory(r / "elsewhere");
             fs::permissions(r / "elsewhere", fs::perms::owner_all, fs::perm_options::replace);
             fs::create_directory_symlink(r / "elsewhere", f);
         }},
        {"a plain file", [](const fs::path& f, const fs::path&) { std::ofstream(f) << "x"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty runtime folder, as the one before left an entry under the
        // same name.
        fs::remove_all(runtime);
        fs::create_directory(runtime);
        c.prepare(folder(), runtime);
        InstanceChannel channel;
        EXPECT_FALSE(listen(channel));
        EXPECT_FALSE(InstanceChannel::send("a.qds", 100, runtime.string()));
        // Tells something in the link case only: nothing was put into the folder behind the link.
        EXPECT_FALSE(fs::exists(runtime / "elsewhere" / "instance"));
    }
}

TEST_F(InstanceChannelTest, aRequestTooLongOrWithAZeroByteIsNotTaken)
{
    InstanceChannel channel;
    ASSERT_TRUE(listen(channel));
    EXPECT_FALSE(InstanceChannel::send(std::string(InstanceChannel::MAX_REQUEST + 1, 'a'), 2000, runtime.string()));
    // The length is given because the string would otherwise end at the zero byte and be the valid
    // request "a".
    EXPECT_FALSE(InstanceChannel::send(std::string("a\0b", 3), 2000, runtime.string()));
    // A sender that does not keep to the limit is cut off by the listener.
    const int raw = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const std::string path = InstanceChannel::socketPath(runtime.string());
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(connect(raw, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::atomic<bool> written{false};
    // The writer needs its own thread: its send blocks once the socket buffer is full, and this
    // thread has to turn the event loop for the channel to read.
    std::thread writer([raw, &written] {
        const std::string chunk(4096, 'x');
        // Goes on while the sum is not above the limit, so the last chunk passes it: a limit of
        // 8192 would take three chunks, 12288 bytes.
        for (std::size_t sent = 0; sent <= InstanceChannel::MAX_REQUEST; sent += chunk.size()) {
            // After the listener has dropped the connection, MSG_NOSIGNAL makes the send fail
            // instead of ending the test program with SIGPIPE.
            if (::send(raw, chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0)
                break;
        }
        close(raw);
        written = true;
    });
    // The channel reads the flood as it comes, until it drops the connection or the writer is done.
    EXPECT_TRUE(pelnatest::awaitUntil([&] { return written.load(); }, [] { QCoreApplication::processEvents(); }));
    writer.join();
    QCoreApplication::processEvents();
    // The listener still serves others after the flood, and `received` holding this line alone
    // shows that none of the refused requests came through.
    EXPECT_TRUE(InstanceChannel::send("c.qds", 2000, runtime.string()));
    await(1);
    EXPECT_EQ(received, std::vector<std::string>{"c.qds"});
}

}  // namespace
