#pragma once
// What the fixture rule modules share: the object types of the REPORT guideline folder they
// stand in for, the tree and record look-ups, and the call log named by FIXTURE_RULES_LOG.

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"

namespace fixturerules {

inline constexpr unsigned FOLDER = 2000;
inline constexpr unsigned CONTROL = 2001;
inline constexpr unsigned DTD = 2002;
inline constexpr unsigned RECORD = 2003;
inline constexpr const char* FILE_NAME = "報告書ファイル名";
inline constexpr const char* RECORD_ELEMENT = "報告書ファイル情報";

inline void log(const std::string& line)
{
    if (const char* path = std::getenv("FIXTURE_RULES_LOG"))
        std::ofstream(path, std::ios::app) << line << '\n';
}

inline brisco::HierarchyManager* hierarchy()
{
    return brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
}

inline brisco::PelnaXmlData& dataOf(brisco::IPelna* object)
{
    return dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
}

}  // namespace fixturerules
