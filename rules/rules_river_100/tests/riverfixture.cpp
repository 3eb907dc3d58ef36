/*
 * Builds river projects for the tests by registering entries, results and files through the
 * inherited helpers. RiverResults::SetUp runs the base set-up, then fills two subdivisions,
 * keeping the objects in members that tests change afterwards. Its set method writes straight into
 * the record through setData.
 */
#include "riverfixture.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/designbase/designcommonfunction.h"

namespace rivertest {

brisco::IPelna* RiverFixture::addSubdivision(const std::string& subdivision)
{
    brisco::IPelna* entry = addEntry(subdivision);
    // A registration that leaves element 1073 different from the requested name also gives null,
    // so one check by the caller covers both failures.
    return entry && special(entry, 1073) == subdivision ? entry : nullptr;
}

std::vector<std::string> RiverFixture::namesOf(unsigned type)
{
    std::vector<std::string> names;
    for (brisco::IPelna* object : all(type))
        names.push_back(object->getName());
    return names;
}

void RiverResults::SetUp()
{
    RiverFixture::SetUp();
    // The subdivisions come first, because registering them makes the sub-folders that first()
    // looks up below.
    ASSERT_NE(addSubdivision("水準基標測量A"), nullptr);
    ASSERT_NE(addSubdivision("定期縦断測量A"), nullptr);
    suihyo = addResult(first(WORK_SUIHYO), "観測手簿");
    judan = addResult(first(WORK_JUDAN), "観測手簿");
    data = addResult(first(DATA_SUIHYO), "成果表");
    other = addResult(first(OTHRS), "河川測量網図");
    ASSERT_TRUE(suihyo && judan && data && other);
    // Element 1089 is the result name, which the 2.00 data check requires.
    for (brisco::IPelna* result : {suihyo, judan, data, other})
        set(result, 1089, result->getName());
    suihyoFiles = {addFile(suihyo, "s1.pdf"), addFile(suihyo, "s2.pdf")};
    judanFile = addFile(judan, "j1.pdf");
    dataFile = addFile(data, "d1.pdf");
    otherFile = addFile(other, "o1.pdf");
    ASSERT_TRUE(suihyoFiles[0] && suihyoFiles[1] && judanFile && dataFile && otherFile);
}

void RiverResults::set(brisco::IPelna* object, unsigned special, const std::string& value)
{
    reporttest::recordOf(object).setData(vanto::DesignCommonFunction::getXMLSpecialElement(object, special), value);
}

std::string RiverResults::pathOf(brisco::IPelna* file)
{
    return dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getPath();
}

}  // namespace rivertest
