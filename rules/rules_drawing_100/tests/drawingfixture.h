#pragma once
// A temporary user environment with the shipped master set of product 1009, the core started,
// the framework's command managers in place, the guidelines INDEX 1.00 and DRAWING 1.00 chosen
// (which loads this module from RULES) and the project tree built as a new project is.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include "rules/rules_drawing_100/drawingtypes.h"
#include "testreset/testshared.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
}  // namespace brisco

namespace drawingtest {

using pelnatest::PRODUCT;
using rules_drawing_100::DRAWING_FILE;
using rules_drawing_100::DRAWING_FOLDER;
using rules_drawing_100::DRAWING_XML;

brisco::PelnaXmlData& recordOf(brisco::IPelna* object);

class DrawingFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The objects of the type in tree order.
    std::vector<brisco::IPelna*> all(unsigned pelnaId);
    brisco::IPelna* first(unsigned pelnaId);
    // A file of the test's source folder, registered into DRAWING as the user does; the new drawing.
    brisco::IPelna* registerDrawing(const std::string& name, const std::string& content = "ISO-10303-21;\r\n");
    // Fills a drawing's record: the parts of its delivery name and its required elements.
    void fill(brisco::IPelna* drawing, const std::string& lifeCycle, const std::string& reference,
              const std::string& type, const std::string& serial, const std::string& revision);

    std::filesystem::path root;
    std::string drawingTag = "DEF_2001_8";
};

}  // namespace drawingtest
