// Links on a delivery medium read back: the read follows none, and the log tab names each once,
// by its path on the medium.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "apptestenvironment.h"
#include "roadfixture.h"

namespace {

namespace fs = std::filesystem;
using namespace apptest;

class MediumLinks : public RoadTest {
protected:
    // The log lines of the whole read of `index` into a new project that name a link.
    std::vector<std::string> linkLinesOfTheRead(const fs::path& index)
    {
        const std::vector<std::string> lines = loggedDuring([&] { readBack(index); });
        std::vector<std::string> links;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(links),
                     [](const std::string& line) { return line.find("リンク") != std::string::npos; });
        return links;
    }
};

// Every sub-folder of BORING a link out of the medium (the exchange files in DATA, the logs, the
// simplified logs, the core photos, the soil tests, the other files): the walk of the medium
// names each, and the boring's readers, which find no file behind them, do not name them again.
TEST_F(MediumLinks, aLinkedBoringFolderIsNamedOnceByItsPathOnTheMedium)
{
    const fs::path image = runRoad(acceptanceRoad("BORING_150"), home / "boring");
    const fs::path boring = image / "DISK01" / "BORING";
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(boring)) {
        if (entry.is_directory())
            folders.push_back(entry.path());
    }
    ASSERT_EQ(folders.size(), 6u);
    std::vector<std::string> expected;
    for (const fs::path& folder : folders) {
        const fs::path outside = home / ("outside-" + folder.filename().string());
        fs::rename(folder, outside);
        fs::create_directory_symlink(outside, folder);
        expected.push_back("ファイル整合 「BORING/" + folder.filename().string() + "」はリンクのため読み込みません。");
    }
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> named = linkLinesOfTheRead(image / "DISK01" / "INDEX_D.XML");
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, expected);
}

}  // namespace
