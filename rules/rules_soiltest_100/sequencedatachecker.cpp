#include "rules/rules_soiltest_100/sequencedatachecker.h"

#include <memory>

#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "rules/rules_boring_100/datachecker.h"

namespace rules_soiltest_100 {

SequenceDataChecker::SequenceDataChecker(brisco::IRule* rule) : BoringDataChecker(rule) {}

SequenceDataChecker::~SequenceDataChecker() = default;

bool SequenceDataChecker::checkData()
{
    m_targets.clear();
    std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(getIRule()->createPelnaSequenceOperator());
    if (sequence)
        sequence->getSequenceList(m_targets);
    m_fileNames.clear();
    m_files.clear();
    m_currentObject = nullptr;
    return check();
}

bool SequenceDataChecker::checkNextData()
{
    return check();
}

brisco::IDataChecker::KeyMap& SequenceDataChecker::getSerialMap(unsigned)
{
    return m_serials;
}

brisco::IDataChecker::KeyMap& SequenceDataChecker::getFileMap(unsigned typeId)
{
    return m_files[typeId];
}

brisco::IDataChecker::KeyMap& SequenceDataChecker::getFileNameMap(unsigned typeId)
{
    return m_fileNames[typeId];
}

bool SequenceDataChecker::check()
{
    m_results.clear();
    for (auto at = rules_boring_100::boringcheck::nextTarget(m_targets, m_currentObject); at != m_targets.end(); ++at) {
        if (!*at)
            continue;
        m_currentObject = *at;
        checkObject(*at);
        if (isResultFalse())
            return true;
    }
    return false;
}

}  // namespace rules_soiltest_100
