#include "rules/rules_soiltest_120/boringfilereaderex.h"

namespace rules_soiltest_120 {

BoringFileReaderEx::BoringFileReaderEx(brisco::IPelna* bedFileObject)
    : rules_soiltest_100::BoringFileReaderEx(bedFileObject)
{
    m_version = "2.10";
}

}  // namespace rules_soiltest_120
