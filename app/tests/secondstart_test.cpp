// A second start of the program while it runs: the running window takes its request.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "apptestenvironment.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "programfixture.h"
#include "testreset/testshared.h"

// Saves a project from the program running in this process, closes it, then spawns the staged
// program with the saved path. The child has to exit with code 0 while the project opens in this
// process's window. The home folder and the running window must exist before the child starts,
// since it gets this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace apptest;

class SecondStartTest : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelnasecond-XXXXXX");
        ASSERT_NO_FATAL_FAILURE(startProgram());
    }

    // The staged program started with one argument, as a file manager starts it.
    static pid_t startWith(const std::string& argument)
    {
        std::string program = (fs::path(PELNA_STAGE) / "pelna").string();
        // argv needs writable char pointers, so the argument is copied into a string that lives
        // until posix_spawn returns.
        std::string copy = argument;
        char* argv[] = {program.data(), copy.data(), nullptr};
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ), 0);
        return pid;
    }
};

TEST_F(SecondStartTest, aProjectFileStartedAgainOpensInTheRunningWindow)
{
    ASSERT_TRUE(newProject());
    const fs::path saved = home / "二度目.qds";
    auto* bag = new veltro::CommandParameter({PRODUCT, 24580, 0});
    bag->setParameter("Path", new std::string(saved.string()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(24580, bag));
    ASSERT_TRUE(fs::exists(saved));
    // Closing the project first means that a tree observer seen later can only come from the
    // second start.
    menuCommand(24581);
    ASSERT_EQ(windows()->getMainTreeObserver(), nullptr) << "the project is closed";

    const pid_t second = startWith(saved.string());
    bool ended = false;
    int exitCode = -1;
    // The child's exit and the opened project may come in either order, so the wait asks for both.
    // WNOHANG keeps waitpid from blocking, which lets settle() run on each pass.
    pelnatest::awaitUntil([&] { return ended && windows()->getMainTreeObserver(); }, [&] {
        int status = 0;
        if (!ended && waitpid(second, &status, WNOHANG) == second) {
            ended = WIFEXITED(status);
            exitCode = ended ? WEXITSTATUS(status) : -1;
        }
        settle();
    });
    if (!ended) {
        kill(second, SIGKILL);
        waitpid(second, nullptr, 0);
    }
    EXPECT_TRUE(ended) << "the second program ends by itself";
    EXPECT_EQ(exitCode, 0) << "handing the project over is a success";
    ASSERT_NE(windows()->getMainTreeObserver(), nullptr) << "the running window opened the project";
    EXPECT_EQ(titleOf(frame), saved.string());
}

}  // namespace
