#pragma once
// A project with SURVEY 1.10 and the river kind (KASEN 1.00), or SURVEY 2.00 and KASEN 2.00, on the survey kinds' fixture: the
// kind's type ids and subdivision entries made as the user makes them.

#include <string>

#include "controlfixture.h"

namespace rivertest {

inline constexpr unsigned KASEN_FOLDER = 6073;
inline constexpr unsigned KASEN_XML = 6121;
inline constexpr unsigned ENTRY = 6123;
inline constexpr unsigned WORK = 6074;
inline constexpr unsigned DATA = 6076;
inline constexpr unsigned OTHRS = 6078;
// The first and the second WORK and DATA sub-folder kinds (水準基標測量, 定期縦断測量).
inline constexpr unsigned WORK_SUIHYO = 6124;
inline constexpr unsigned WORK_JUDAN = 6127;
inline constexpr unsigned DATA_SUIHYO = 6139;
inline constexpr unsigned DATA_JUDAN = 6142;
inline constexpr unsigned OTHRS_RESULT = 6154;

class RiverFixture : public controltest::ControlFixture {
protected:
    // The guideline tag of the KASEN edition (the 2.00 tests give theirs).
    explicit RiverFixture(const char* spec = "DEF_2003_3") : ControlFixture(spec, KASEN_FOLDER, ENTRY) {}

    // A subdivision entry registered into KASEN under the subdivision's name (a class name with its
    // letter), which the registration makes its subdivision, whose follow-up makes its sub-folders.
    brisco::IPelna* addSubdivision(const std::string& subdivision);
    // The objects of the type in tree order.
    std::vector<std::string> namesOf(unsigned type);
};

// Two subdivisions with a WORK result of each class, a DATA result and an OTHRS result, each with
// its files, as the data-check tests break them one rule at a time.
class RiverResults : public RiverFixture {
public:
    using RiverFixture::RiverFixture;

    void SetUp() override;

    void set(brisco::IPelna* object, unsigned special, const std::string& value);
    std::string pathOf(brisco::IPelna* file);

    brisco::IPelna* suihyo = nullptr;
    brisco::IPelna* judan = nullptr;
    brisco::IPelna* data = nullptr;
    brisco::IPelna* other = nullptr;
    std::vector<brisco::IPelna*> suihyoFiles;
    brisco::IPelna* judanFile = nullptr;
    brisco::IPelna* dataFile = nullptr;
    brisco::IPelna* otherFile = nullptr;
};

}  // namespace rivertest
