#pragma once
// What the 1.00 kind counts: the result kinds in the kind's management record and the survey
// kinds in the SURVEY record after each registration and removal, the files of a result entry in
// its record, and the result kinds against the subdivision entries in the data check.

#include "rules/surveykind/datachecker.h"
#include "rules/surveykind/fileregister.h"
#include "rules/surveykind/fileremover.h"
#include "rules/surveykind/namingrule.h"

namespace rules_control_100 {

class FileRegister : public surveykind::FileRegister {
public:
    using surveykind::FileRegister::FileRegister;

    bool afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    bool actionFileRegister(brisco::IPelna* file) override;

protected:
    bool refreshSiblings(brisco::IPelna* entry) override;
};

class FileRemover : public surveykind::FileRemover {
public:
    using surveykind::FileRemover::FileRemover;

    bool beforeAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    bool afterAction(brisco::IPelna* next, unsigned type, veltro::CommandParameter* parameter) override;
};

class DataChecker : public surveykind::DataChecker {
public:
    using surveykind::DataChecker::DataChecker;

protected:
    bool checkObject(brisco::IPelna* object) override;
};

class NamingRule : public surveykind::NamingRule {
public:
    using surveykind::NamingRule::NamingRule;

protected:
    bool leavesNewResultsUnnamed() const override { return true; }
};

}  // namespace rules_control_100
