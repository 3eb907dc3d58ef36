// Start-up of a product: PELNA.XML read kind by kind over a temporary user
// folder, with a fixture extension library in the installation's EXTENSION.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnainfofactory.h"
#include "objectmodelfixture.h"
#include "testreset/testshared.h"

// Writes a PELNA.XML into a temporary user folder, runs Initialize on it, and checks what the core
// then holds or which message it throws. The fixture library appends a line to a log for the calls
// it receives, so the order of start-up steps can be compared as text; an environment variable
// tells it which call to fail. The cases count on a core in which the product has not been started
// yet, because a second Initialize of a started product does not read the configuration again. The
// last test needs no configuration and only races threads for the core's instance.
extern "C" void Initialize(unsigned productId);
extern "C" bool createManager(unsigned productId, unsigned managerId, brisco::ManagerMap& registry);

namespace {

using namespace brisco;
using namespace objectmodeltest;
namespace fs = std::filesystem;

const char* const FIXTURE = "startup_extension.so";
// First line of the failure messages in the table below; it says that preparing the master
// environment failed. The line after it names the step that went wrong.
const std::string HEAD = "マスタ環境の整備に失敗しました。\n";

// Lays out what Initialize looks for: a user set for the product, an installation set, and the
// fixture library in EXTENSION.
class Startup : public TempFolder {
protected:
    void SetUp() override
    {
        TempFolder::SetUp();
        userSet = root / "data" / "PELNA" / std::to_string(PRODUCT);
        // Newer than any installation set, so the preparation keeps it.
        writeFile(userSet / "MASTERVERSION.TXT", "2000000000\n");
        const fs::path app = CoreMain::getApplicationPath();
        // The application folder lies outside the temporary one, so an installation set already
        // there is left as it is.
        if (!fs::exists(app / "MASTER" / "1009" / "MASTERVERSION.TXT"))
            writeFile(app / "MASTER" / "1009" / "MASTERVERSION.TXT", "1\n");
        pelnatest::placeFile(fs::path(PELNA_TEST_BINARY_DIR) / "modules" / FIXTURE, app / "EXTENSION" / FIXTURE);
        log = root / "steps.log";
        setenv("STARTUP_EXT_LOG", log.c_str(), 1);
        // The environment belongs to the process, so a mode set by an earlier case must not reach
        // this one.
        unsetenv("STARTUP_EXT_MODE");
    }

    void config(const std::string& body)
    {
        writeFile(userSet / "PELNA.XML", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelna>\n" + body + "</pelna>\n");
    }

    // Gives the message of a failed start-up. A start-up that succeeds gives a text no expected
    // message begins with, so the comparison fails and shows why.
    std::string failure()
    {
        try {
            Initialize(PRODUCT);
        } catch (const PelnaCoreException& e) {
            return e.what();
        }
        return "(no exception)";
    }

    fs::path userSet;
    fs::path log;
};

TEST_F(Startup, KindByKindWhateverTheFileOrder)
{
    // The elements stand nearly in reverse of the order they are handled in: the library comes
    // last in the file, yet the managers that need it are made.
    config("<resource lib=\"startup_extension.so\"/>\n"
           "<master id=\"7\" mgrid=\"151\">conf\\CODE.XML</master>\n"
           "<manager id=\"151\" lib=\"startup_extension.so\"/>\n"
           "<manager id=\"150\" lib=\"startup_extension.so\"/>\n"
           "<manager id=\"7\" lib=\"pelnabase.so\"/>\n"
           "<library>startup_extension.so</library>\n");
    Initialize(PRODUCT);
    EXPECT_EQ(readFile(log), "manager 151\nmanager 150\nmaster 7 " + (userSet / "conf" / "CODE.XML").string()
                                 + "\nextension 1009\nresource 1009\n");
    EXPECT_EQ(CoreMain::getActiveProductID(), PRODUCT);
    // The handle is found although the name is asked for in capitals and was written in small
    // letters.
    EXPECT_NE(CoreMain::getLibraryHandle("STARTUP_EXTENSION.SO"), nullptr);
    EXPECT_NE((dynamic_cast<PelnaInfoFactory*>(CoreMain::getManager({PRODUCT, 7}))), nullptr);
    EXPECT_EQ((CoreMain::getManager({PRODUCT + 1, 7})), nullptr);
    EXPECT_EQ((CoreMain::getManager({PRODUCT, 99})), nullptr);
    EXPECT_EQ(CoreMain::getHierarchyManager(PRODUCT), nullptr) << "manager 1 was not asked for";
    // getManager answers null for a manager that is not there, while fetchManager throws, both for
    // a missing one and for one of another class.
    EXPECT_THROW(fetchManager<HierarchyManager>(PRODUCT, 1), PelnaCoreException);
    EXPECT_THROW(fetchManager<HierarchyManager>(PRODUCT, 7), PelnaCoreException) << "another class";
    EXPECT_EQ(CoreMain::getCommandTarget(PRODUCT), nullptr);
}

TEST_F(Startup, SecondInitializeOnlySwitchesTheProduct)
{
    config("<library>startup_extension.so</library>\n");
    Initialize(PRODUCT);
    // The element is never closed, so reading the file again would throw. Removing the log makes a
    // repeated library call show as a new file.
    config("<broken>");
    fs::remove(log);
    EXPECT_NO_THROW(Initialize(PRODUCT));
    EXPECT_FALSE(fs::exists(log));
    EXPECT_EQ(CoreMain::getActiveProductID(), PRODUCT);
}

TEST_F(Startup, FailedStartupLeavesTheActiveProduct)
{
    config("");
    Initialize(PRODUCT);
    // Product 1010 has neither a user set nor an installation set.
    EXPECT_THROW(Initialize(PRODUCT + 1), PelnaCoreException);
    EXPECT_EQ(CoreMain::getActiveProductID(), PRODUCT);
}

TEST_F(Startup, CoreBuildsItsOwnManagers)
{
    std::string body;
    // Ids 1 to 9 are all the core makes itself; 10 is refused below and leaves the registry empty.
    for (unsigned id = 1; id <= 9; ++id)
        body += "<manager id=\"" + std::to_string(id) + "\" lib=\"pelnabase.so\"/>\n";
    config(body + "<master id=\"5\" mgrid=\"3\">PELNATYPE.XML</master>\n");
    Initialize(PRODUCT);
    EXPECT_NE(CoreMain::getHierarchyManager(PRODUCT), nullptr);
    EXPECT_NE(CoreMain::getObjectManager(PRODUCT), nullptr);
    EXPECT_NE(CoreMain::getTemplateMasterManager(PRODUCT), nullptr);
    EXPECT_NE(CoreMain::getPelnaInfoFactory(PRODUCT), nullptr);
    EXPECT_NE(CoreMain::getManager({PRODUCT, 9}), nullptr);
    EXPECT_EQ(CoreMain::getManagerSize(), 9u);

    ManagerMap registry;
    EXPECT_FALSE(createManager(PRODUCT, 10, registry));
    EXPECT_TRUE(registry.empty());
    ASSERT_TRUE(createManager(PRODUCT, 6, registry));
    PelnaManager* first = registry[{PRODUCT, 6}];
    ASSERT_TRUE(createManager(PRODUCT, 6, registry));
    EXPECT_EQ(registry.size(), 1u);
    // A second call for the same id replaces the entry without deleting the old manager. The first
    // is still alive here, so the two addresses must differ, and both have to be deleted by hand.
    EXPECT_NE((registry[{PRODUCT, 6}]), first);
    delete first;
    delete registry[{PRODUCT, 6}];
}

TEST_F(Startup, ConfigurationWithoutElementsIsValid)
{
    config("");
    EXPECT_NO_THROW(Initialize(PRODUCT));
    EXPECT_EQ(CoreMain::getManagerSize(), 0u);
}

struct FailureCase {
    const char* name;
    const char* mode;
    const char* body;
    // The expected texts may hold $APP and $USER, which stand for folders known only at run time.
    // An empty expectedEnd leaves the end of the message unchecked.
    std::string expectedStart;
    std::string expectedEnd;
};

// GoogleTest finds this by its name and prints the case's name instead of the bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartupFailures : public Startup, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StartupFailures, MessageText)
{
    const FailureCase& c = GetParam();
    if (*c.mode)
        setenv("STARTUP_EXT_MODE", c.mode, 1);
    config(c.body);
    const std::string text = failure();
    const std::string app = CoreMain::getApplicationPath();
    // Replaces each placeholder wherever it occurs, so "$USER/PELNA.XML" becomes the full path of
    // this test's configuration.
    auto expand = [&](std::string s) {
        for (std::size_t at; (at = s.find("$APP")) != std::string::npos;)
            s.replace(at, 4, app);
        for (std::size_t at; (at = s.find("$USER")) != std::string::npos;)
            s.replace(at, 5, userSet.string());
        return s;
    };
    const std::string start = expand(c.expectedStart);
    const std::string end = expand(c.expectedEnd);
    EXPECT_EQ(text.substr(0, start.size()), start) << text;
    // Without this stop a message shorter than the expected end would make the unsigned
    // subtraction below wrap, and substr would throw.
    ASSERT_GE(text.size(), end.size()) << text;
    EXPECT_EQ(text.substr(text.size() - end.size()), end) << text;
    // A start-up that fails must not make its product the active one.
    EXPECT_NE(CoreMain::getActiveProductID(), PRODUCT);
}

// Each case breaks one step and leaves those before it intact, so the message can only come from
// that step. A manager that is missing and one that is no master manager give the same text.
INSTANTIATE_TEST_SUITE_P(
    Table, StartupFailures,
    ::testing::Values(
        FailureCase{"LibraryNotLoadable", "", "<library>missing.so</library>\n",
                    HEAD + "$APP/EXTENSION/missing.soをロードできませんでした。\n", ""},
        FailureCase{"LibNotLoaded", "", "<manager id=\"150\" lib=\"nothere.so\"/>\n",
                    HEAD + "nothere.soの情報を取得できませんでした。\n", ""},
        FailureCase{"CreateManagerFalse", "false", "<library>startup_extension.so</library>\n<manager id=\"150\" lib=\"startup_extension.so\"/>\n",
                    HEAD + "startup_extension.soからマネージャを取得できませんでした。\n", "\nManagerID:150"},
        FailureCase{"CreateManagerThrows", "throw", "<library>startup_extension.so</library>\n<manager id=\"150\" lib=\"startup_extension.so\"/>\n",
                    HEAD + "startup_extension.soからマネージャを取得できませんでした。\n壊れたマネージャ\nManagerID:150", ""},
        FailureCase{"CoreRefusesAnUnknownId", "", "<manager id=\"10\" lib=\"pelnabase.so\"/>\n",
                    HEAD + "pelnabase.soからマネージャを取得できませんでした。\n", "\nManagerID:10"},
        FailureCase{"UnknownMasterManager", "", "<master id=\"5\" mgrid=\"77\">X.XML</master>\n",
                    HEAD + "マネージャを取得できませんでした。\nManagerID:77", ""},
        FailureCase{"NotAMasterManager", "", "<library>startup_extension.so</library>\n<manager id=\"150\" lib=\"startup_extension.so\"/>\n<master id=\"5\" mgrid=\"150\">X.XML</master>\n",
                    HEAD + "マネージャを取得できませんでした。\nManagerID:150", ""},
        FailureCase{"SetMasterTypeFalse", "masterfalse", "<library>startup_extension.so</library>\n<manager id=\"151\" lib=\"startup_extension.so\"/>\n<master id=\"5\" mgrid=\"151\">X.XML</master>\n",
                    HEAD + "マスタの初期化に失敗しました。\n151", ""},
        FailureCase{"UnreadableConfiguration", "", "<library>\n",
                    HEAD + "$USER/PELNA.XML\nファイルのロードに失敗しました。\n", "文字目"},
        FailureCase{"ExtensionRefuses", "refuse", "<library>startup_extension.so</library>\n",
                    HEAD + "拡張ライブラリのロードに失敗しました。", ""},
        FailureCase{"ResourceRefused", "noresource", "<library>startup_extension.so</library>\n<resource lib=\"startup_extension.so\"/>\n",
                    HEAD + "startup_extension.soからリソースを取得できませんでした。\n", ""},
        FailureCase{"ResourceLibraryMissing", "", "<resource lib=\"gone.so\"/>\n",
                    HEAD + "gone.soからリソースを取得できませんでした。\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, UnreadableConfigurationNamesLineAndColumn)
{
    config("<library>\n");
    const std::string text = failure();
    EXPECT_NE(text.find("\n行: "), std::string::npos) << text;
    EXPECT_EQ(text.find("行: 0行目"), std::string::npos) << text;
}

TEST_F(Startup, ManagersAreDeletedBeforeTheirLibraryIsFreed)
{
    config("<library>startup_extension.so</library>\n<manager id=\"150\" lib=\"startup_extension.so\"/>\n");
    // The order at process end can only be seen from outside, so a child process starts the
    // product and ends while the parent reads the log.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            Initialize(PRODUCT);
        } catch (...) {
            // _exit skips the exit handlers, and status 3 tells a failed start-up from a normal
            // end.
            _exit(3);
        }
        // std::exit runs the static destructors and exit handlers, during which the managers are
        // deleted. Their destructors lie in the library, so "delete 150" must come before
        // "unload".
        std::exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile(log), "manager 150\nextension 1009\ndelete 150\nunload\n");
}

}  // namespace

namespace {

// Threads that reach the core at the same moment, before anything else in the
// process did, share one instance.
TEST(CoreMainInstance, FirstCallsFromManyThreadsMakeOneCore)
{
    constexpr int THREADS = 8;
    std::atomic<int> waiting{THREADS};
    std::vector<brisco::CoreMain*> seen(THREADS, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < THREADS; ++i) {
        threads.emplace_back([&, i] {
            --waiting;
            // Each thread counts itself in and spins until the eighth has arrived, so the calls to
            // getInstance fall as close together as possible.
            while (waiting.load() > 0) {
            }
            seen[static_cast<std::size_t>(i)] = brisco::CoreMain::getInstance();
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_NE(seen.front(), nullptr);
    for (brisco::CoreMain* instance : seen)
        EXPECT_EQ(instance, seen.front());
}

}  // namespace
