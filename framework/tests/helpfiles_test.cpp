#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/kernel/helpfiles.h"

namespace {

namespace fs = std::filesystem;

// The help buttons and menu name why no help opens: the master set has no help files, and nothing
// here shows help of their format; a help file put in place by hand still has nothing to show it.
TEST(HelpNotShownText, saysWhyNoHelpOpensThenNamesTheTopic)
{
    char pattern[] = "/tmp/fwhelp-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    const std::string present = (folder / "help.chm").string();
    std::ofstream(present, std::ios::binary) << "ITSF";
    const std::string missing = (folder / "survwizard.chm").string();
    fs::create_directory(folder / "folder.chm");
    struct Case {
        std::string file;
        std::string place;
        std::string text;
    };
    const std::string absent = "ヘルプを表示できません。ヘルプファイルはマスタセットに含まれていません。また、この環境には";
    const Case cases[] = {
        {missing, missing + "::kiso.htm",
         absent + "HTMLヘルプ（.chm）形式のヘルプを表示するビューアがありません。\n" + missing + "::kiso.htm"},
        {missing, missing, absent + "HTMLヘルプ（.chm）形式のヘルプを表示するビューアがありません。\n" + missing},
        {(folder / "folder.chm").string(), (folder / "folder.chm").string(),
         absent + "HTMLヘルプ（.chm）形式のヘルプを表示するビューアがありません。\n" + (folder / "folder.chm").string()},
        {(folder / "GtCore.HLP").string(), (folder / "GtCore.HLP").string(),
         absent + "Windowsヘルプ（.hlp）形式のヘルプを表示するビューアがありません。\n" + (folder / "GtCore.HLP").string()},
        {present, present + "::/p.htm",
         "ヘルプを表示できません。この環境にはHTMLヘルプ（.chm）形式のヘルプを表示するビューアがありません"
         "（ヘルプファイルはマスタセットに含まれていません）。\n" +
             present + "::/p.htm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(veltro::helpNotShownText(c.file, c.place), c.text) << c.place;
    fs::remove_all(folder);
}

}  // namespace
