// scripts/xvfb-test without a working X server: under CI the case fails, naming the cause,
// rather than passing offscreen the checks that need a server; a developer's run goes on
// offscreen and says so.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "testreset/testshared.h"

namespace {

namespace fs = std::filesystem;

TEST(XvfbTest, WithoutAServerCIFailsNamingTheCauseAndADeveloperRunGoesOffscreen)
{
    char pattern[] = "/tmp/xvfbtest-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path work = pattern;
    // A PATH of the tools the script uses, with an Xvfb that fails as one without a screen does.
    const fs::path bin = work / "bin";
    const fs::path failing = work / "failing";
    fs::create_directories(bin);
    fs::create_directories(failing);
    for (const char* tool : {"bash", "mktemp", "mkfifo", "cat", "rm"}) {
        for (const fs::path& folder : {bin, failing})
            fs::create_symlink(fs::path("/usr/bin") / tool, folder / tool);
    }
    pelnatest::writeFile(failing / "Xvfb", "#!/bin/sh\necho 'Fatal server error: no screens found' >&2\nexit 1\n");
    fs::permissions(failing / "Xvfb", fs::perms::owner_all);

    struct Case {
        const char* what;
        const fs::path& path;
        bool ci;
        int status;
        const char* said;
        const char* platform;  // what the test saw; empty where it did not run
    };
    const Case cases[] = {
        {"no Xvfb, CI", bin, true, 1, "xvfb-test: Xvfb is not installed (package xvfb); CI runs these tests under an X server only", ""},
        {"no Xvfb", bin, false, 0, "xvfb-test: Xvfb is not installed (package xvfb); running offscreen", "offscreen"},
        {"Xvfb fails, CI", failing, true, 1,
         "Fatal server error: no screens found\nxvfb-test: the X server Xvfb did not start (its output above); CI runs "
         "these tests under an X server only",
         ""},
        {"Xvfb fails", failing, false, 0,
         "Fatal server error: no screens found\nxvfb-test: the X server Xvfb did not start (its output above); running "
         "offscreen",
         "offscreen"},
    };
    const std::string script = std::string(PELNA_SOURCE_DIR) + "/scripts/xvfb-test";
    for (const Case& c : cases) {
        const fs::path seen = work / "seen";
        const fs::path said = work / "said";
        fs::remove(seen);
        const std::string command = std::string("env -i PATH='") + c.path.string() + "' TMPDIR='" + work.string() + "'" +
                                    (c.ci ? " CI=true '" : " '") + script + "' /bin/sh -c 'echo \"$QT_QPA_PLATFORM\" >" +
                                    seen.string() + "' 2>'" + said.string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), c.status) << c.what;
        EXPECT_EQ(pelnatest::readFile(said), std::string(c.said) + "\n") << c.what;
        EXPECT_EQ(pelnatest::readFile(seen), *c.platform ? std::string(c.platform) + "\n" : std::string()) << c.what;
    }
    fs::remove_all(work);
}

}  // namespace
