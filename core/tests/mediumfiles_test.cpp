// Names looked up on a delivery medium: a link on it, file or folder at any depth, is never
// followed, and no lookup falls back to a path through one.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/mediumfiles.h"
#include "objectmodelfixture.h"

namespace fs = std::filesystem;
namespace mediumfiles = brisco::mediumfiles;

namespace {

class MediumFiles : public objectmodeltest::TempFolder {
protected:
    void SetUp() override
    {
        objectmodeltest::TempFolder::SetUp();
        medium = root / "DISK01";
        fs::create_directories(medium / "SURVEY" / "KIND" / "WORK");
        fs::create_directories(root / "outside" / "inner");
        std::ofstream(root / "outside" / "SECRET.PDF") << "secret";
        std::ofstream(medium / "SURVEY" / "PLAIN.PDF") << "plain";
        fs::create_directory_symlink(root / "outside", medium / "SURVEY" / "DOC");
        fs::create_directory_symlink(root / "outside", medium / "SURVEY" / "KIND" / "DATA");
        fs::create_symlink(root / "outside" / "SECRET.PDF", medium / "SURVEY" / "KIND" / "WORK" / "LINK.PDF");
    }
    std::string at(const std::string& relative) const { return (medium / relative).string(); }

    fs::path medium;
};

TEST_F(MediumFiles, aLinkOnTheWayIsNeverFollowedNorFallenBackTo)
{
    struct Case {
        const char* relative;
        std::string located;
        std::string folderOrName;
        std::string missingPath;
        std::string link;
    };
    const std::string survey = at("SURVEY");
    const Case cases[] = {
        // A plain folder, in the medium's case or not.
        {"SURVEY", survey, survey, "", ""},
        {"survey/kind", at("SURVEY/KIND"), at("SURVEY/KIND"), at("survey/kind"), ""},
        // Missing: named as given, for a folder to be made or a file reported missing.
        {"SURVEY/NEW", "", at("SURVEY/NEW"), at("SURVEY/NEW"), ""},
        // A linked folder, itself or on the way, a kind's folder, or a linked file.
        {"SURVEY/DOC", "", "", "", at("SURVEY/DOC")},
        {"SURVEY/DOC/SECRET.PDF", "", "", "", at("SURVEY/DOC")},
        {"SURVEY/DOC/MISSING.PDF", "", "", "", at("SURVEY/DOC")},
        {"SURVEY/DOC/inner", "", "", "", at("SURVEY/DOC")},
        {"SURVEY/KIND/DATA", "", "", "", at("SURVEY/KIND/DATA")},
        {"SURVEY/KIND/WORK/LINK.PDF", "", "", "", at("SURVEY/KIND/WORK/LINK.PDF")},
        // A link named in another case than the medium's is a link still, not a missing file.
        {"survey/kind/work/link.pdf", "", "", "", at("SURVEY/KIND/WORK/LINK.PDF")},
        {"Survey/Doc/SECRET.PDF", "", "", "", at("SURVEY/DOC")},
        {"SURVEY/kind/data", "", "", "", at("SURVEY/KIND/DATA")},
        {"survey/plain.pdf", at("SURVEY/PLAIN.PDF"), at("SURVEY/PLAIN.PDF"), at("survey/plain.pdf"), ""},
        // Leaving the medium.
        {"../outside", "", "", "", ""},
    };
    // The medium's folder as a read gives it, also with its separator at the end.
    for (const std::string& folder : {medium.string(), medium.string() + "/"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(folder + " " + c.relative);
            EXPECT_EQ(mediumfiles::folderOrName(folder, c.relative), c.folderOrName);
            EXPECT_EQ(mediumfiles::missingPath(folder, c.relative), c.missingPath);
            EXPECT_EQ(mediumfiles::linkOnTheWay(folder, c.relative), c.link);
            EXPECT_EQ(mediumfiles::locate(folder, c.relative), c.located);
        }
    }
    // Below a folder refused before, nothing is named: not even in the current folder.
    EXPECT_EQ(mediumfiles::folderOrName("", "DOC"), "");
    EXPECT_EQ(mediumfiles::locate("", "SURVEY"), "");
    EXPECT_EQ(mediumfiles::missingPath("", "NEW"), "");
}

TEST_F(MediumFiles, aListingNamesTheLinksItLeavesOut)
{
    std::vector<std::pair<std::string, bool>> entries;
    std::vector<std::string> left;
    ASSERT_TRUE(mediumfiles::listFolder(at("SURVEY"), entries, &left));
    EXPECT_EQ(entries.size(), 2u) << "KIND and PLAIN.PDF";
    EXPECT_EQ(left, std::vector<std::string>{"DOC"});
    EXPECT_FALSE(mediumfiles::listFolder("", entries));
}

}  // namespace
