#pragma once
// A data check of a boring's folder that walks the module's sequence list and checks object by
// object, keeping the duplicate names and files per object type; a run pauses after each object
// with findings. The core-photo and other-file checkers differ only in what they check of an
// object, and in the generation of the boring checks they stand on (the base).

#include <map>
#include <memory>

#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "rules/rules_boring_100/datachecker.h"
#include "rules/rules_soiltest_100/boringdatachecker.h"

namespace rules_soiltest_100 {

template <class Base>
class SequenceDataCheckerOn : public Base {
public:
    using KeyMap = brisco::IDataChecker::KeyMap;

    explicit SequenceDataCheckerOn(brisco::IRule* rule) : Base(rule) {}
    ~SequenceDataCheckerOn() override = default;

    bool checkData() override
    {
        this->m_targets.clear();
        std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(this->getIRule()->createPelnaSequenceOperator());
        if (sequence)
            sequence->getSequenceList(this->m_targets);
        m_fileNames.clear();
        m_files.clear();
        this->m_currentObject = nullptr;
        return check();
    }

    bool checkNextData() override { return check(); }
    KeyMap& getSerialMap(unsigned) override { return m_serials; }
    KeyMap& getFileMap(unsigned typeId) override { return m_files[typeId]; }
    KeyMap& getFileNameMap(unsigned typeId) override { return m_fileNames[typeId]; }

protected:
    // True when it stopped at an object with findings, false at the end of the run.
    virtual bool check()
    {
        this->m_results.clear();
        for (auto at = rules_boring_100::boringcheck::nextTarget(this->m_targets, this->m_currentObject);
             at != this->m_targets.end(); ++at) {
            if (!*at)
                continue;
            this->m_currentObject = *at;
            checkObject(*at);
            if (this->isResultFalse())
                return true;
        }
        return false;
    }

    virtual void checkObject(brisco::IPelna* object) = 0;

private:
    // One map per object type; no check keeps serials.
    std::map<unsigned, KeyMap> m_fileNames;
    std::map<unsigned, KeyMap> m_files;
    KeyMap m_serials;
};

// On the boring checks of soil tests 1.00.
using SequenceDataChecker = SequenceDataCheckerOn<BoringDataChecker>;
extern template class SequenceDataCheckerOn<BoringDataChecker>;

}  // namespace rules_soiltest_100
