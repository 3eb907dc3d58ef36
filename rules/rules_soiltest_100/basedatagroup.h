#pragma once
// The group of the management record's own items in GRNDTST.XML and in its project-file section:
// "ソフトウェア情報" as the module's earlier records hold it, "基礎情報" as the published
// GTST0120.DTD has it (the record follows that DTD, so both readers take either).

#include <string>

#include "rules/rules_boring_100/sectionreadsteps.h"

namespace rules_soiltest_100 {

inline bool isBaseDataGroup(const std::string& name)
{
    return rules_boring_100::sectionread::sameName(name, "ソフトウェア情報") ||
           rules_boring_100::sectionread::sameName(name, "基礎情報");
}

}  // namespace rules_soiltest_100
