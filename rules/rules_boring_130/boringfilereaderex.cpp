/*
 * Reads boring files as the 1.20 reader does, under version "2.00".
 */
#include "rules/rules_boring_130/boringfilereaderex.h"

namespace rules_boring_130 {

BoringFileReaderEx::BoringFileReaderEx(brisco::IPelna* bedFileObject) : BoringFileReader(bedFileObject)
{
    m_version = "2.00";
}

}  // namespace rules_boring_130
