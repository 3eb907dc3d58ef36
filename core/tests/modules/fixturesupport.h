#pragma once
// What the fixture rule modules share: the object types of the REPORT guideline folder they
// stand in for, the tree and record look-ups, the call log named by FIXTURE_RULES_LOG, the
// section writer's document and the rule that logs its load and unload.

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/rules/iassistfilecreater.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/skeleton/modulerule.h"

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

// A section writer whose section lives in a document of its own until the next section.
class SectionCreater : public brisco::IAssistFileCreater {
public:
    explicit SectionCreater(brisco::IRule* owner) : IAssistFileCreater(owner) {}

protected:
    XcsXmlDocument newSection(const std::string& rootName)
    {
        m_holder.reset(XmlDocumentFactory::createDocument());
        return m_holder->createDocument(rootName);
    }

private:
    std::shared_ptr<XcsXmlDOMDocument> m_holder;
};

// A fixture module's rule: it has no data checker (asking for one throws, as a faulty module
// may), and logs its load and unload; a `refusable` one refuses to load while
// FIXTURE_RULES_REFUSE is set.
template <class Ops, bool refusable>
class LoggedRule : public rules_skeleton::ModuleRule<Ops> {
public:
    brisco::IDataChecker* createDataChecker() override { throw std::runtime_error("no checker in this fixture"); }
    bool load() override
    {
        log("load " + std::to_string(this->getProductID()));
        return !refusable || std::getenv("FIXTURE_RULES_REFUSE") == nullptr;
    }
    bool unload() override
    {
        log("unload");
        return true;
    }
};

}  // namespace fixturerules
