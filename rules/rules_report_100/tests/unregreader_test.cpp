// Originals that no report file relates ("unreg" in the project file) come back
// from the project file under their own paths; one whose record holds no path
// is passed over instead of being registered without one.

#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "reportfixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace reporttest;

namespace {

class UnregReaderTest : public ReportFixture {
protected:
    std::vector<std::string> originalPaths()
    {
        std::vector<std::string> paths;
        for (IPelna* original : all(2005))
            paths.push_back(dynamic_cast<PelnaRealFile&>(original->getRole(ROLE_REALFILE)).getPath());
        return paths;
    }

    void saveAndReadBack()
    {
        ASSERT_NE(saveProjectFile().find("<unreg>"), std::string::npos);
        ASSERT_NO_FATAL_FAILURE(openProjectFile());
    }
};

TEST_F(UnregReaderTest, looseOriginalsComeBackUnderTheirPathsAndOneWithoutAPathIsPassedOver)
{
    const fs::path first = sourceFile("first.dwg");
    const fs::path second = sourceFile("second.dwg");
    recordOf(addOriginal(first, nullptr)).setData("オリジナルfilepath", first.string());
    addOriginal(sourceFile("pathless.dwg"), nullptr);
    recordOf(addOriginal(second, nullptr)).setData("オリジナルfilepath", second.string());

    saveAndReadBack();

    EXPECT_EQ(originalPaths(), (std::vector<std::string>{first.string(), second.string()}));
}

}  // namespace
