#pragma once
// A temporary user environment with the shipped master set of product 1009,
// the core started, the framework's command managers in place, the guidelines
// INDEX 1.00 and REPORT 1.00 chosen (which loads this module from RULES) and
// the project tree built from the object-type master as a new project is.

#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/imageinfo.h"
#include "testreset/testshared.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
class TreeNode;
}  // namespace brisco

namespace reporttest {

using pelnatest::PRODUCT;
inline constexpr const char* INDEX_100 = "DEF_2001_8";
inline constexpr const char* REPORT_100 = "DEF_2001_8";

// Each entry of an image list as (object type or 0, entry kind).
std::vector<std::pair<unsigned, brisco::IMAGETYPE>> entries(const brisco::ImageList& list);
using pelnatest::readFile;
using pelnatest::writeFile;
brisco::PelnaXmlData& recordOf(brisco::IPelna* object);

class ReportFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Managers a fixture adds before the guidelines' modules load.
    virtual void installManagers() {}
    // Changes a fixture makes to the user's copy of the master set before the core reads it.
    virtual void prepareUserMasters() {}

    // The first object of the type in tree order; null when there is none.
    brisco::IPelna* first(unsigned pelnaId);
    // A report file made by hand (no registration command) below REPORT, before ORG.
    brisco::IPelna* addReportFile(const std::filesystem::path& file);
    // An original file in ORG, related to `report` when it is not null.
    brisco::IPelna* addOriginal(const std::filesystem::path& file, brisco::IPelna* report);
    // A one-page PDF without bookmarks, thumbnails or initial view, of at least
    // `bytes` bytes (a padding stream makes up the rest), in the test's source folder.
    std::filesystem::path writePdf(const std::string& name, std::size_t bytes = 0);
    // A file of `bytes` bytes in the test's source folder.
    std::filesystem::path sourceFile(const std::string& name, std::size_t bytes = 64);
    void removeProject();
    void buildProject();
    // Registers the file into the REPORT folder with command 24682, as the user does.
    bool registerFile(const std::filesystem::path& file);
    // The image of INDEX and REPORT in root/out on a 650 MB medium, with these image options.
    brisco::IMAGE_INFO imageInfo(std::list<unsigned> options = {1, 2});
    // The delivery image of INDEX and REPORT with DTDs and style sheets in root/out; its first medium.
    std::filesystem::path writeImage();
    // Reads a whole medium back into the project, as the core reads an image.
    bool readImage(const std::filesystem::path& medium);
    // Saves the project file root/project.qds; answers its text.
    std::string saveProjectFile();
    // Opens root/project.qds into the project built anew, the old one removed.
    void openProjectFile();
    // The objects of the type in tree order.
    std::vector<brisco::IPelna*> all(unsigned pelnaId);

    std::filesystem::path root;
    std::filesystem::path userSet;
    // The guideline editions the project is built with; a newer module's tests choose its own.
    std::string indexTag = INDEX_100;
    std::string reportTag = REPORT_100;
    // Further guidelines the project is built with, as spec id and tag.
    std::vector<std::pair<unsigned, std::string>> moreGuidelines;

private:
    brisco::IPelna* create(unsigned pelnaId, brisco::TreeNode* parent, brisco::TreeNode* before);
};

}  // namespace reporttest
