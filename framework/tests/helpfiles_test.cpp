#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/kernel/helpfiles.h"

namespace {

namespace fs = std::filesystem;

// The help buttons name why no help opens: the master set has no help files; a help file put in
// place by hand still has nothing here to show it.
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
    const Case cases[] = {
        {missing, missing + "::kiso.htm",
         "ヘルプを表示できません。ヘルプファイルはマスタセットに含まれていません。\n" + missing + "::kiso.htm"},
        {missing, missing, "ヘルプを表示できません。ヘルプファイルはマスタセットに含まれていません。\n" + missing},
        {(folder / "folder.chm").string(), (folder / "folder.chm").string(),
         "ヘルプを表示できません。ヘルプファイルはマスタセットに含まれていません。\n" + (folder / "folder.chm").string()},
        {present, present + "::/p.htm",
         "ヘルプを表示できません。この環境にはヘルプファイルを表示するビューアがありません。\n" + present + "::/p.htm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(veltro::helpNotShownText(c.file, c.place), c.text) << c.place;
    fs::remove_all(folder);
}

}  // namespace
