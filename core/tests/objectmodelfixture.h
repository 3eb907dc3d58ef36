#pragma once
// Small masters written into a temporary folder and a product whose core
// managers are registered by hand, for the tests of the masters and the
// object model.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testreset/testshared.h"

namespace brisco {
class IPelna;
class TreeNode;
class ObjectManager;
class HierarchyManager;
class CommonMasterManager;
class SchemaMasterManager;
}  // namespace brisco

namespace objectmodeltest {

using pelnatest::PRODUCT;

// Object types of the fixture object-type master.
using pelnatest::T_ROOT;    // root folder (0x80 | 0x200)
using pelnatest::T_FOLDER;  // guideline folder (0x80 | 0x100)
inline constexpr unsigned T_FILE = 300;       // real file (0x1)
inline constexpr unsigned T_RECORD = 400;     // management record (0x4 | 0x20), schema 1, section 2
inline constexpr unsigned T_MIXED = 500;      // real file, relate, folder (0x1 | 0x40 | 0x80)
inline constexpr unsigned T_ODDBIT = 600;     // 0x20000: a bit without a role class
inline constexpr unsigned T_UNSECTIONED = 700; // 0x20 with a schema that has no such section

using pelnatest::readFile;
using pelnatest::writeFile;

// A fresh temporary folder, removed at the end; XDG folders point into it.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::filesystem::path root;
};

// The fixture master set below `folder`: PELNATYPE.XML, SPECDEF.XML,
// schema/SCHEMAVER.XML with REPORT in versions 1.00 and 2.00, STRUCT.XML.
void writeMasterSet(const std::filesystem::path& folder);

// TempFolder with the master set and managers 1 to 4, 7 and 8 of PRODUCT
// registered and PRODUCT active; the REPORT schema's current version is 1.00.
class ProductFixture : public TempFolder {
protected:
    void SetUp() override;

    brisco::IPelna* make(unsigned pelnaId, unsigned roles);
    brisco::TreeNode* add(brisco::IPelna* object, brisco::TreeNode* parent);

    std::filesystem::path masters;
    brisco::ObjectManager* objects = nullptr;
    brisco::HierarchyManager* hierarchy = nullptr;
    brisco::CommonMasterManager* common = nullptr;
    brisco::SchemaMasterManager* schemas = nullptr;
};

// Wait until the file, or every file below the folder, was last changed in a past clock tick: a
// master file changed within the tick it is read in is read again next time, not kept.
void settle(const std::filesystem::path& file);
void settleFolder(const std::filesystem::path& folder);

}  // namespace objectmodeltest
