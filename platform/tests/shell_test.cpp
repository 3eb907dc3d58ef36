#include "platform/win/shell.h"

#include "platform/win/error.h"
#include "platform/win/scriptedmessagebox.h"
#include "platformtestfolder.h"
#include "testreset/testshared.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

std::uintptr_t code(HINSTANCE result) { return reinterpret_cast<std::uintptr_t>(result); }

// Waits for a file that a started process writes.
std::string await(const PlatformTestFolder& folder, const std::string& name) {
  std::string content;
  pelnatest::awaitUntil([&] { return !(content = folder.read(name)).empty(); });
  return content;
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A stand-in opener on the path records what it was asked to open.
    folder.write("bin/xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > \"" + folder.file("opened") + "\"\n");
    chmod(folder.file("bin/xdg-open").c_str(), 0755);
    const char* path = std::getenv("PATH");
    oldPath = path ? path : "";
    setenv("PATH", (folder.file("bin") + ":" + oldPath).c_str(), 1);
  }
  void TearDown() override { setenv("PATH", oldPath.c_str(), 1); }
  PlatformTestFolder folder;
  std::string oldPath;
};

TEST_F(ShellTest, OpensFilesAndAddressesWithTheDesktopOpener) {
  folder.write("報告書 1.pdf", "x");
  EXPECT_GT(code(ShellExecute(nullptr, "open", folder.file("報告書 1.pdf").c_str(), nullptr, nullptr, SW_SHOW)), 32u);
  EXPECT_EQ(await(folder, "opened"), folder.file("報告書 1.pdf") + "|");
  unlink(folder.file("opened").c_str());
  EXPECT_GT(code(ShellExecute(nullptr, nullptr, "https://example.invalid/faq?a=1;b", nullptr, nullptr, SW_SHOW)), 32u);
  EXPECT_EQ(await(folder, "opened"), "https://example.invalid/faq?a=1;b|");
}

// Where the desktop has no program for the target its opener ends with a failure status: that
// is a failure, not a start. An opener still at work after a while has handed the target on.
TEST_F(ShellTest, AnOpenerThatEndsWithAFailureStatusIsAFailure) {
  // What the opener says of the handlers it did not find never reaches the program's own output.
  folder.write("bin/xdg-open", "#!/bin/sh\necho 'www-browser: not found' >&2\necho tried\nexit 3\n");
  const std::string said = folder.file("said");
  fflush(stdout);
  fflush(stderr);
  const int savedOut = dup(STDOUT_FILENO);
  const int savedErr = dup(STDERR_FILENO);
  const int into = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(into, 0);
  dup2(into, STDOUT_FILENO);
  dup2(into, STDERR_FILENO);
  const std::uintptr_t failed = code(ShellExecute(nullptr, "open", folder.path().c_str(), nullptr, nullptr, SW_SHOW));
  dup2(savedOut, STDOUT_FILENO);
  dup2(savedErr, STDERR_FILENO);
  close(into);
  close(savedOut);
  close(savedErr);
  EXPECT_EQ(failed, static_cast<std::uintptr_t>(SE_ERR_NOASSOC));
  EXPECT_EQ(folder.read("said"), "");
  folder.write("bin/xdg-open", "#!/bin/sh\nexit 3\n");
  EXPECT_EQ(code(ShellExecute(nullptr, "open", "https://example.invalid/", nullptr, nullptr, SW_SHOW)),
            static_cast<std::uintptr_t>(SE_ERR_NOASSOC));
  // An opener that goes on until the test lets it (or two minutes pass, so a fault fails
  // rather than hangs): the call must come back while the opener is still at work.
  folder.write("bin/xdg-open", "#!/bin/sh\ni=0\nwhile [ ! -e '" + folder.file("release") +
                                   "' ] && [ $i -lt 2400 ]; do sleep 0.05; i=$((i+1)); done\ntouch '" +
                                   folder.file("ended") + "'\n");
  EXPECT_GT(code(ShellExecute(nullptr, "open", folder.path().c_str(), nullptr, nullptr, SW_SHOW)), 32u);
  const auto ended = [&] { return access(folder.file("ended").c_str(), F_OK) == 0; };
  EXPECT_FALSE(ended()) << "the opener is not waited out";
  folder.write("release", "x");
  EXPECT_TRUE(pelnatest::awaitUntil(ended));
}

TEST_F(ShellTest, MissingTargetsAndOtherVerbsFailWithTheirCodes) {
  struct Case {
    const char* verb;
    std::string file;
    std::uintptr_t expected;
  };
  for (const Case& c : {Case{"open", folder.file("missing.chm"), SE_ERR_FNF},
                        Case{"open", folder.file("no/such/folder/help.chm"), SE_ERR_PNF},
                        Case{"open", "", SE_ERR_FNF},
                        Case{"print", folder.file("bin/xdg-open"), SE_ERR_NOASSOC}}) {
    EXPECT_EQ(code(ShellExecute(nullptr, c.verb, c.file.c_str(), nullptr, nullptr, SW_SHOW)), c.expected)
        << c.verb << " " << c.file;
  }
}

TEST_F(ShellTest, ProgramsGetTheirParametersAsArgumentsNeverThroughAShell) {
  folder.write("tool.sh", "#!/bin/sh\nprintf '%s|' \"$@\" > \"" + folder.file("args") + "\"\n");
  chmod(folder.file("tool.sh").c_str(), 0755);
  EXPECT_GT(code(ShellExecute(nullptr, "open", folder.file("tool.sh").c_str(),
                              "\"a b\" c;touch_x $(id)", folder.path().c_str(), SW_SHOW)),
            32u);
  EXPECT_EQ(await(folder, "args"), "a b|c;touch_x|$(id)|");
}

TEST_F(ShellTest, ThePropertiesVerbShowsTheFilesFactsAndOpensNothing) {
  folder.write("報告書.pdf", std::string(3000, 'x'));
  pelna::ScriptedMessageBox boxes;
  SHELLEXECUTEINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_INVOKEIDLIST;
  info.lpVerb = "properties";
  const std::string path = folder.file("報告書.pdf");
  info.lpFile = path.c_str();
  ASSERT_TRUE(ShellExecuteEx(&info));
  ASSERT_EQ(boxes.shown().size(), 1u);
  const std::string text = boxes.shown().front().text;
  EXPECT_EQ(boxes.shown().front().caption, "プロパティ");
  EXPECT_EQ(text.find("名前: 報告書.pdf\n場所: " + path.substr(0, path.rfind('/')) + "\nサイズ: 3000 バイト\n更新日時: "), 0u)
      << text;
  EXPECT_TRUE(folder.read("opened").empty());

  // A missing file is reported, by a box unless the caller asks for none.
  const std::string missing = folder.file("missing.pdf");
  info.lpFile = missing.c_str();
  EXPECT_FALSE(ShellExecuteEx(&info));
  EXPECT_EQ(code(info.hInstApp), static_cast<std::uintptr_t>(SE_ERR_FNF));
  EXPECT_EQ(GetLastError(), 2u);
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown().back().text, "ファイル " + missing + " が見つかりません。");
  info.fMask |= SEE_MASK_FLAG_NO_UI;
  EXPECT_FALSE(ShellExecuteEx(&info));
  EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST(ShellParameters, SplitAtBlanksAndGroupByQuotes) {
  EXPECT_EQ(pelna::splitParameters("  a \"b c\"  d\"e f\" \"\""),
            (std::vector<std::string>{"a", "b c", "de f", ""}));
  EXPECT_TRUE(pelna::splitParameters("   ").empty());
  EXPECT_EQ(pelna::splitParameters(R"(say\"hi\" "a \" b" C:\dir\ \\\\"x y")"),
            (std::vector<std::string>{"say\"hi\"", "a \" b", "C:\\dir\\", "\\\\x y"}));
}

}  // namespace
