#pragma once
// A data check of a boring's folder that walks the module's sequence list and checks object by
// object, keeping the duplicate names and files per object type; a run pauses after each object
// with findings. The core-photo and other-file checkers differ only in what they check of an
// object.

#include <map>

#include "rules/rules_soiltest_100/boringdatachecker.h"

namespace rules_soiltest_100 {

class SequenceDataChecker : public BoringDataChecker {
public:
    explicit SequenceDataChecker(brisco::IRule* rule);
    ~SequenceDataChecker() override;

    bool checkData() override;
    bool checkNextData() override;
    KeyMap& getSerialMap(unsigned typeId) override;
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

protected:
    // True when it stopped at an object with findings, false at the end of the run.
    virtual bool check();
    virtual void checkObject(brisco::IPelna* object) = 0;

private:
    // One map per object type; no check keeps serials.
    std::map<unsigned, KeyMap> m_fileNames;
    std::map<unsigned, KeyMap> m_files;
    KeyMap m_serials;
};

}  // namespace rules_soiltest_100
