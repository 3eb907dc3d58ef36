#pragma once
// A started core of product 1009 on the shipped master set with INDEX 1.00
// and REPORT 1.00 chosen (the index module loaded by the core's rule loader),
// a project of the root, the index record and its DTD object, and the
// framework's command managers.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include "testreset/testshared.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
class RulesFactory;
class TreeNode;
}  // namespace brisco

namespace indextest {

using pelnatest::PRODUCT;
inline constexpr unsigned INDEX = 1001;

using pelnatest::readFile;

class IndexModule : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    brisco::IPelna* create(unsigned pelnaId, brisco::TreeNode* parent);
    // Root, the index record and its DTD object, in a tree emptied first.
    void buildProject();
    brisco::PelnaXmlData& record();
    brisco::PelnaXmlData& recordOf(brisco::IPelna* object);
    brisco::RulesFactory* factory();
    void fillRecord();

    std::filesystem::path root;
    // The editions of the project; a newer module's tests choose its own.
    std::string indexTag = "DEF_2001_8";
    std::string reportTag = "DEF_2001_8";
    brisco::IPelna* project = nullptr;
    brisco::IPelna* index = nullptr;
};

}  // namespace indextest
