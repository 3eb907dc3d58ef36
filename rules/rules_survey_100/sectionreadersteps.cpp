#include "rules/rules_survey_100/sectionreadersteps.h"

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/rules_survey_100/surveyfileregister.h"

namespace rules_survey_100 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using brisco::TreeNode;

SectionReaderSteps::SectionReaderSteps(brisco::IRule* rule) : IAssistFileReader(rule) {}

SectionReaderSteps::~SectionReaderSteps() = default;

TreeNode* SectionReaderSteps::getBaseNode()
{
    if (!m_baseNode) {
        IPelna* folder = findIPelna(getHierarchy()->getRoot(), baseFolderType(), 0);
        m_baseNode = folder ? folder->getTreeMainRef() : nullptr;
    }
    return m_baseNode;
}

IPelna* SectionReaderSteps::findIPelna(TreeNode* start, unsigned typeId, int n)
{
    if (!start || typeId == 0)
        return nullptr;
    brisco::PelnaIDFilter filter(typeId, true);
    brisco::NodeIterator walk(start, true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        if (n-- == 0)
            return node->getReference();
    }
    return nullptr;
}

PelnaXmlData* SectionReaderSteps::findPelnaXmlData(TreeNode* start, unsigned typeId, int n)
{
    IPelna* object = findIPelna(start, typeId, n);
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<PelnaXmlData*>(&object->getRole(brisco::ROLE_XMLDATA));
}

IPelna* SectionReaderSteps::objectOf(PelnaXmlData* record)
{
    if (!record)
        return nullptr;
    return brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID)->getIPelna(record->getID());
}

IPelna* SectionReaderSteps::findDetailFolderId(const std::string& kind, const std::string& category,
                                               const std::string& subdivision)
{
    std::string path = std::string(BASEFOLDER_NAME) + "/" + kind + "/" + category;
    if (!subdivision.empty())
        path += "/" + subdivision;
    TreeNode* base = getBaseNode();
    if (!base)
        return nullptr;
    brisco::FindFolderFilter filter(path);
    brisco::NodeIterator walk(base, true, &filter);
    TreeNode* found = walk.getNext();
    return found ? found->getReference() : nullptr;
}

std::string SectionReaderSteps::getElementTextByTagName(const XcsXmlNode& node, const std::string& tag, bool)
{
    XcsXmlNodeList found = node.getElementsByTagName(tag);
    if (found.getLength() == 0 || found.item(0).getFirstChild().isNull())
        return std::string();
    return found.item(0).getFirstChild().getValue();
}

bool SectionReaderSteps::isFileName(const std::string& path)
{
    return !path.empty() && path.back() != '\\' && path.back() != '/';
}

bool SectionReaderSteps::namesNoSubdivision(const XcsXmlNode& entry) const
{
    return namesNoSubdivision(entry, SUBDIVISION_INFO_ELEMENT);
}

bool SectionReaderSteps::namesNoSubdivision(const XcsXmlNode& entry, const std::string& infoElement) const
{
    if (!m_projectFile)
        return false;
    for (XcsXmlNode child = entry.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && child.getValue() == infoElement)
            return child.getFirstChild().isNull() || child.getFirstChild().getValue().empty();
    }
    return false;
}

}  // namespace rules_survey_100
