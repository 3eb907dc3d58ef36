#pragma once
// The data check of the BORING folder in guideline 1.30: the checks of 1.00 with the BED version
// "2.00", the latitude and longitude tests of the boring checker base, the relation of a boring
// to its logs and drawings, and the dependency of BORING.XML on the PIC, TEST and OTHRS versions.

#include <list>
#include <string>
#include <vector>

#include "core/masters/masteritem.h"
#include "rules/rules_boring_100/datachecker.h"
#include "rules/rules_soiltest_100/boringdatachecker.h"

namespace rules_boring_130 {

class DataChecker : public rules_soiltest_100::BoringDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

    bool checkData() override;
    bool checkNextData() override;
    KeyMap& getSerialMap(unsigned typeId) override;
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

protected:
    virtual bool check();
    virtual bool checkBoringNo(brisco::IPelna* object);
    virtual bool checkBoringNo_Seq(brisco::IPelna* object);
    // The schema versions of the PIC, TEST and OTHRS records are those of `dependentVersions`.
    virtual bool checkDependency(brisco::IPelna* object);
    virtual bool checkDomesticIdoRange(brisco::IPelna* object);
    virtual bool checkDomesticKeidoRange(brisco::IPelna* object);
    virtual void makeRelateSubList(std::list<brisco::MasterItem>& ids);
    virtual bool setUserFile();
    // What later guidelines change: the BED version of the boring files, the versions the PIC,
    // TEST and OTHRS records must have, and a check of the log division (none in 1.30).
    virtual std::string bedVersion();
    virtual std::vector<std::string> dependentVersions();
    virtual bool checkLogType();

private:
    unsigned serialOf(brisco::IPelna* object);

    rules_boring_100::boringcheck::KeyMaps m_maps{false};
};

}  // namespace rules_boring_130
