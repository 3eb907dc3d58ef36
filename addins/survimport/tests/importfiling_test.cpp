// The import's close files each imported file into "OK" or "ERROR" beside it, never through a link,
// and names each link that took no copy.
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
        const std::vector<std::string> refused = survimport::fileImported({(chosen / "A.XML").string()}, c.withErrors);
        const fs::path copy = chosen / (c.withErrors ? "ERROR" : "OK") / "A.XML";
        EXPECT_EQ(fs::is_regular_file(fs::symlink_status(copy)), c.copied);
        // The link named: the sub-folder, or what stands where the copy would go.
        const fs::path link = fs::is_symlink(fs::symlink_status(copy.parent_path())) ? copy.parent_path() : copy;
        EXPECT_EQ(refused, c.refused ? std::vector<std::string>{link.string()} : std::vector<std::string>{});
        EXPECT_TRUE(elsewhere().empty()) << "nothing copied outside the chosen folder";
    }
}

}  // namespace
