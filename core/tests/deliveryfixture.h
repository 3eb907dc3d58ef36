#pragma once
// A temporary user environment for the tests of guideline selection, the
// project file and the delivery image: XDG folders, the user's master set of
// product 1009 with the fixture rule module named by the REPORT structure,
// and a started core.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/masters/specdefitem.h"
#include "core/rules/imageinfo.h"
#include "testreset/testshared.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace deliverytest {

using pelnatest::PRODUCT;
inline constexpr unsigned REPORT_FOLDER = 2000;
inline constexpr unsigned INDEX_FOLDER = 1001;
inline constexpr const char* REPORT_200 = "DEF_2004_6";
inline constexpr const char* RULE_MODULE = "fixture_report_rules.so";
inline constexpr const char* INDEX_MODULE = "fixture_index_rules.so";

using pelnatest::readFile;
using pelnatest::writeFile;
std::vector<std::string> readLines(const std::filesystem::path& path);

// Sets XDG_DATA_HOME, XDG_CONFIG_HOME and TMPDIR to folders below a new temporary folder.
class TemporaryHome : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::filesystem::path root;
    std::filesystem::path dataHome;
    std::filesystem::path tempFolder;
};

// TemporaryHome with the user master set laid out and the core started.
class DeliveryFixture : public TemporaryHome {
protected:
    void SetUp() override;

    // The user's copy of a master file.
    std::filesystem::path userMaster(const std::string& relative) const;
    // Rebuilds the object-type master: default folder, the index with `indexSpec`, REPORT with `reportSpec`.
    void selectGuidelines(const std::string& reportSpec, const std::string& indexSpec = "DEF_2004_6");
    // The index guidelines use the index fixture module from here on.
    void useIndexModule();
    // INDEX_D.XML and its DTD in the project's root (after buildProject).
    void buildIndex();
    // Root, REPORT folder, REPORT.XML, DTD and one record file per size (bytes of a repeating pattern).
    void buildProject(const std::vector<std::size_t>& fileSizes);
    brisco::IPelna* create(unsigned pelnaId, brisco::TreeNode* parent);
    brisco::TreeNode* reportFolderNode();
    std::filesystem::path sourceFile(std::size_t index) const;

    std::filesystem::path logFile;
    std::vector<brisco::IPelna*> files;
};

// The bytes the image keeps free on each medium.
inline constexpr std::int64_t MEDIUM_RESERVE = 10000000;

// DeliveryFixture with the REPORT guideline chosen and an image of the index and REPORT folders
// to be written into `output` (root/out) on media of three megabytes besides the reserve.
class ImageFixture : public DeliveryFixture {
protected:
    void SetUp() override;
    // Writes the image of `info` into `result`; `failure` and `remarks` say what the run told.
    bool run();
    void setImageName(std::size_t index, const std::string& name);

    std::filesystem::path output;
    brisco::IMAGE_INFO info;
    brisco::ImageResultList result;
    std::string failure;
    std::string remarks;
};

}  // namespace deliverytest
