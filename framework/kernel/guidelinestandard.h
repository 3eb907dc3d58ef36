#pragma once
// The applied standard ("適用要領基準") a management file names: "土木YYYYMM-NN", the kind of
// works, the year and month of the guideline's edition and its number.

#include <string>

namespace brisco {
class PelnaXmlData;
}

namespace veltro {

// True when `value` names the edition `edition` names or a later one of the same kind: a revision
// that the same guideline version is delivered under, which a read keeps.
bool acceptsGuidelineStandard(const std::string& value, const std::string& edition);

// A record read from a file keeps an applied standard its version accepts; another one is
// replaced by the version's own edition (its schema default), and the read warns of it.
void settleGuidelineStandard(brisco::PelnaXmlData& record);

}  // namespace veltro
