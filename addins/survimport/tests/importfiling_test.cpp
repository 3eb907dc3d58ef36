// The import's close files each imported file into "OK" or "ERROR" beside it, never through a link.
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
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(chosen / "OK");
        fs::remove_all(chosen / "ERROR");
        c.prepare(chosen, root / "elsewhere");
        const std::vector<std::string> refused = survimport::fileImported({(chosen / "A.XML").string()}, c.withErrors);
        const fs::path copy = chosen / (c.withErrors ? "ERROR" : "OK") / "A.XML";
        EXPECT_EQ(fs::is_regular_file(fs::symlink_status(copy)), c.copied);
        EXPECT_EQ(refused, c.refused ? std::vector<std::string>{copy.parent_path().string()} : std::vector<std::string>{});
        EXPECT_TRUE(elsewhere().empty()) << "nothing copied outside the chosen folder";
    }
}

}  // namespace
