// The stage users start holds only what the build makes there: no fixture module or add-in that a
// test case puts where its core looks for one lands in the stage's module folders.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(StageContents, TheModuleFoldersHoldOnlyTheLibrariesTheBuildMakes)
{
    std::set<fs::path> made;
    std::ifstream list(PELNA_LIBRARY_LIST);
    for (std::string line; std::getline(list, line);)
        made.insert(fs::path(line).lexically_normal());
    ASSERT_FALSE(made.empty());
    std::vector<std::string> strangers;
    for (const char* folder : {"EXTENSION", "RULES", "ADDIN"}) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(fs::path(PELNA_STAGE) / folder, error)) {
            if (entry.is_regular_file() && !made.count(entry.path().lexically_normal()))
                strangers.push_back(std::string(folder) + "/" + entry.path().filename().string());
        }
    }
    EXPECT_EQ(strangers, std::vector<std::string>{});
}

}  // namespace
