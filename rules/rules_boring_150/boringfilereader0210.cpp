/*
 * Reads BED data through the 2.01 reader; only the version string differs.
 */
#include "rules/rules_boring_150/boringfilereader0210.h"

namespace rules_boring_150 {

BoringFileReader0210::BoringFileReader0210(brisco::IPelna* bedFileObject) : BoringFileReader0201(bedFileObject)
{
    m_version = "2.10";
}

}  // namespace rules_boring_150
