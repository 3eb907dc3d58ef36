/*
 * Builds one sheet checker for each DTD name it recognises and passes every element to all of them
 * in the order they were added. Add the sheets before the first check: with none added, check does
 * nothing and still returns true.
 */
#include "rules/borecheck/dscmain.h"

#include "rules/borecheck/dscbase.h"

namespace borecheck {

DSCMain::DSCMain(brisco::IPelna* object, brisco::IDataChecker* checker) : m_object(object), m_checker(checker) {}

// Defined here, where DSCBase is complete, because the header only declares it and unique_ptr
// needs the full type to delete it.
DSCMain::~DSCMain() = default;

bool DSCMain::addSheetChecker(std::string dtdName, std::string version)
{
    const std::string kind = dtdName.substr(0, 5);
    // For T_IND_02.DTD the kind is T_IND and the version 02. The length test keeps substr from
    // throwing on a short name.
    const std::string sheetVersion = dtdName.size() >= 8 ? dtdName.substr(6, 2) : std::string();
    std::unique_ptr<DSCBase> sheet;
    if (kind == "T_IND" && sheetVersion == "01")
        sheet = std::make_unique<DSCInd01>();
    else if (kind == "T_IND" && sheetVersion == "02")
        sheet = std::make_unique<DSCInd02>();
    else if (kind == "T_GRP" && sheetVersion == "01")
        sheet = std::make_unique<DSCGrp01>();
    else if (kind == "T_GRP" && sheetVersion == "02")
        sheet = std::make_unique<DSCGrp02>();
    if (!sheet)
        return false;
    sheet->setup(m_object, m_checker, 20, version);
    m_checkers.push_back(std::move(sheet));
    return true;
}

bool DSCMain::check(const XcsXmlNode& element, brisco::CheckResult& record)
{
    for (const std::unique_ptr<DSCBase>& sheet : m_checkers)
        sheet->check(element, record);
    return true;
}

}  // namespace borecheck
