#pragma once
// The drawing fixture with the guidelines DRAWING 3.00 chosen, sub-folders made as the user's
// command makes them, and drawings registered into a folder of the test's choice.

#include <string>

#include "rules/rules_drawing_100/tests/drawingfixture.h"

namespace drawing300test {

inline constexpr unsigned SUBFOLDER = 3004;

class Drawing300Fixture : public drawingtest::DrawingFixture {
protected:
    void SetUp() override;

    // A sub-folder of that name below the DRAWING folder.
    brisco::IPelna* addSubfolder(const std::string& name);
    // A file of the test's source folder registered into the folder; the new drawing.
    brisco::IPelna* registerInto(brisco::IPelna* folder, const std::string& name,
                                 const std::string& content = "ISO-10303-21;\r\n");
    // The drawing's name parts, its required values and its work type (which the common
    // information declares), and its sub-folder element.
    void fill300(brisco::IPelna* drawing, const std::string& type, const std::string& serial,
                 const std::string& subfolder = std::string());
};

}  // namespace drawing300test
