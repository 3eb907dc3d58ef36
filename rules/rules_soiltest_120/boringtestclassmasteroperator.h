#pragma once
// The soil-test class master (common master 102): one "classItem" entry per class of soil test,
// with its test code, name, JIS and JGS designations and the DTD of its data sheet.

#include <string>
#include <vector>

#include "core/masters/imasteroperator.h"

namespace rules_soiltest_120 {

class BoringTestClassMasterOperator : public brisco::IMasterOperator {
public:
    static const char* const BRG_TESTCODE;
    static const char* const BRG_TESTNAME;
    static const char* const BRG_JISCODE;
    static const char* const BRG_JGSCODE;
    static const char* const BRG_DTDFILE;
    static const char* const BRG_TGRP01;
    static const char* const BRG_TESTPIECE;
    static const char* const BRG_TESTDEVICE;
    static const char* const BRG_METALRIB;
    static const char* const BRG_LEVEL;

    BoringTestClassMasterOperator(brisco::IMaster* master, bool lock);
    ~BoringTestClassMasterOperator() override;

    // Appends every entry in master order; answers the number appended.
    virtual unsigned getMasterData(std::vector<brisco::MasterData>& out);
    // Appends, in master order, each entry whose test code contains `code`; answers the number.
    virtual unsigned getTestName(std::string code, std::vector<brisco::MasterData>& out);
};

}  // namespace rules_soiltest_120
