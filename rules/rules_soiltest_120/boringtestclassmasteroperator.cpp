#include "rules/rules_soiltest_120/boringtestclassmasteroperator.h"

#include "core/masters/masterdata.h"

namespace rules_soiltest_120 {

namespace {

constexpr unsigned TEST_CLASS_MASTER = 102;

}  // namespace

const char* const BoringTestClassMasterOperator::BRG_TESTCODE = "testCode";
const char* const BoringTestClassMasterOperator::BRG_TESTNAME = "testName";
const char* const BoringTestClassMasterOperator::BRG_JISCODE = "JISCode";
const char* const BoringTestClassMasterOperator::BRG_JGSCODE = "JGSCode";
const char* const BoringTestClassMasterOperator::BRG_DTDFILE = "DTDFile";
const char* const BoringTestClassMasterOperator::BRG_TGRP01 = "T_GRP_01";
const char* const BoringTestClassMasterOperator::BRG_TESTPIECE = "testpiece";
const char* const BoringTestClassMasterOperator::BRG_TESTDEVICE = "testdevice";
const char* const BoringTestClassMasterOperator::BRG_METALRIB = "metalrib";
const char* const BoringTestClassMasterOperator::BRG_LEVEL = "1";

BoringTestClassMasterOperator::BoringTestClassMasterOperator(brisco::IMaster* master, bool lock)
    : IMasterOperator(master, TEST_CLASS_MASTER, lock)
{
    setTargetName("classItem");
}

BoringTestClassMasterOperator::~BoringTestClassMasterOperator() = default;

unsigned BoringTestClassMasterOperator::getMasterData(std::vector<brisco::MasterData>& out)
{
    const unsigned count = getCount();
    for (unsigned index = 1; index <= count; ++index)
        out.push_back(indexOf(index));
    return count;
}

unsigned BoringTestClassMasterOperator::getTestName(std::string code, std::vector<brisco::MasterData>& out)
{
    unsigned appended = 0;
    const unsigned count = getCount();
    for (unsigned index = 1; index <= count; ++index) {
        brisco::MasterData entry = indexOf(index);
        if (entry.getParam(BRG_TESTCODE).toString().find(code) == std::string::npos)
            continue;
        out.push_back(entry);
        ++appended;
    }
    return appended;
}

}  // namespace rules_soiltest_120
