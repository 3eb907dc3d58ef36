// The import's close files each imported file into "OK" or "ERROR" beside it, never through a link,
// and names each file that has such a folder but took no copy, which the commit must then keep.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "addins/survimport/importfiling.h"

namespace {

namespace fs = std::filesystem;

class ImportFiling : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/importfiling-XXXXXX";
        root = mkdtemp(pattern);
        chosen = root / "chosen";
        fs::create_directories(chosen);
        fs::create_directories(root / "elsewhere");
        std::ofstream(chosen / "A.XML") << "a";
    }
    void TearDown() override { fs::remove_all(root); }

    std::vector<std::string> elsewhere() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root / "elsewhere"))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path root;
    fs::path chosen;
};

TEST_F(ImportFiling, aPlainFolderTakesTheCopyALinkedOneOrALinkedCopyNothing)
{
    struct Case {
        const char* name;
        bool withErrors;
        void (*prepare)(const fs::path& chosen, const fs::path& elsewhere);
        bool copied;
        bool refused;
    };
    const std::string link = "はリンクのためファイルをコピーしませんでした。";
    const Case cases[] = {
        {"plain OK", false, [](const fs::path& c, const fs::path&) { fs::create_directory(c / "OK"); }, true, false},
        {"plain ERROR", true, [](const fs::path& c, const fs::path&) { fs::create_directory(c / "ERROR"); }, true, false},
        {"no folder", false, [](const fs::path&, const fs::path&) {}, false, false},
        {"linked OK", false, [](const fs::path& c, const fs::path& e) { fs::create_directory_symlink(e, c / "OK"); },
         false, true},
        {"linked ERROR", true,
         [](const fs::path& c, const fs::path& e) { fs::create_directory_symlink(e, c / "ERROR"); }, false, true},
        {"a dangling link where the copy would go", false,
         [](const fs::path& c, const fs::path& e) {
             fs::create_directory(c / "OK");
             fs::create_symlink(e / "A.XML", c / "OK" / "A.XML");
         },
         false, true},
        {"a link to a folder where the copy would go", true,
         [](const fs::path& c, const fs::path& e) {
             fs::create_directory(c / "ERROR");
             fs::create_directory_symlink(e, c / "ERROR" / "A.XML");
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(chosen / "OK");
        fs::remove_all(chosen / "ERROR");
        c.prepare(chosen, root / "elsewhere");
        const std::string source = (chosen / "A.XML").string();
        const std::vector<survimport::UnfiledFile> unfiled = survimport::fileImported({source}, c.withErrors);
        const fs::path copy = chosen / (c.withErrors ? "ERROR" : "OK") / "A.XML";
        EXPECT_EQ(fs::is_regular_file(fs::symlink_status(copy)), c.copied);
        // The file answered, with the link named: the sub-folder, or what stands where the copy would go.
        const fs::path named = fs::is_symlink(fs::symlink_status(copy.parent_path())) ? copy.parent_path() : copy;
        ASSERT_EQ(unfiled.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(unfiled[0].file, source);
            EXPECT_EQ(unfiled[0].reason, "「" + named.string() + "」" + link);
        }
        EXPECT_TRUE(elsewhere().empty()) << "nothing copied outside the chosen folder";
    }
}

// A file of the name already filed stays as it is, and the file just read is answered, so that the
// commit keeps it rather than losing the only copy of its bytes; the next file is filed all the same.
TEST_F(ImportFiling, aFileOfTheNameAlreadyFiledIsLeftAndTheFileReadIsAnswered)
{
    fs::create_directory(chosen / "OK");
    std::ofstream(chosen / "OK" / "A.XML") << "older";
    std::ofstream(chosen / "B.XML") << "b";
    const std::vector<survimport::UnfiledFile> unfiled =
        survimport::fileImported({(chosen / "A.XML").string(), (chosen / "B.XML").string()}, false);
    ASSERT_EQ(unfiled.size(), 1u);
    EXPECT_EQ(unfiled[0].file, (chosen / "A.XML").string());
    EXPECT_EQ(unfiled[0].reason, "「" + (chosen / "OK" / "A.XML").string() + "」が既にあるためコピーせず、元のファイルを残しました。");
    std::ifstream older(chosen / "OK" / "A.XML");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "older");
    EXPECT_TRUE(fs::is_regular_file(chosen / "OK" / "B.XML"));
}

}  // namespace
