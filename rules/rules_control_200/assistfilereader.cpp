#include "rules/rules_control_200/assistfilereader.h"

#include <list>
#include <memory>
#include <vector>

#include "core/masters/commonfunction.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/text/cp932.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/surveykind/exchange.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_control_200 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;

namespace {

constexpr int TAKE_VALUES_KEPT = 1;
constexpr int TAKE_NO_VALUES = 2;
constexpr unsigned REGISTERED_TWICE = 61326;
constexpr unsigned OVERWRITTEN = 61343;
constexpr unsigned OVERWRITE_TITLE = 61346;
}  // namespace

bool AssistFileReader::actionTaking(XcsXmlNode& root, int mode)
{
    m_takingMode = mode;
    m_taking = true;
    if (!root.isNull()) {
        XcsXmlNodeList entries = root.getElementsByTagName("測量成果情報");
        exchangeTag(entries);
    }
    action(root, mode != TAKE_NO_VALUES);
    return true;
}

bool AssistFileReader::readChild(XcsXmlNode& child, bool overwrite)
{
    const std::string name = child.getValue();
    if (name == "その他")
        return setBaseInfo(child.getFirstChild(), overwrite);
    if (name == "ソフトメーカ用TAG")
        return setBaseInfo(child, overwrite);
    if (name == "測量成果情報")
        return setSeikaInfo(child, overwrite);
    return true;
}

bool AssistFileReader::setBaseInfo(const XcsXmlNode& node, bool overwrite)
{
    if (m_taking && m_takingMode == TAKE_VALUES_KEPT)
        return true;
    return surveykind::AssistFileReader::setBaseInfo(node, overwrite);
}

bool AssistFileReader::copyValues(const XcsXmlNode& node, PelnaXmlData* record, bool overwrite, bool recursive)
{
    XcsXmlNode start = node;
    return brisco::IAssistFileReader::setNodeValues(start, record, overwrite, recursive);
}

bool AssistFileReader::acceptsFile(IPelna* resultEntry, const std::string& path)
{
    if (IsExistFile(resultEntry, path) == 0)
        return true;
    veltro::sendLogOutputItem(LogOutputItem{
        2, veltro::extractLine(veltro::loadFrameworkString(surveykind::FILE_REGISTER), 1),
        veltro::formatString(veltro::loadFrameworkString(REGISTERED_TWICE).c_str(), path.c_str()), {}, {}, {}});
    return false;
}

unsigned AssistFileReader::IsExistFile(IPelna* resultEntry, std::string path)
{
    TreeNode* first = resultEntry->getTreeMainRef() ? resultEntry->getTreeMainRef()->getFirstChild() : nullptr;
    if (!first)
        return 0;
    brisco::NodeIterator walk(first, true, nullptr);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object || !object->hasRole(brisco::ROLE_REALFILE))
            continue;
        const std::string registered = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
        if (registered.size() == path.size() && cp932::equalsNoCase(registered, path))
            return object->getID();
    }
    return 0;
}

void AssistFileReader::setLogOutput(PelnaXmlData* record, const std::string& element)
{
    if (!record || !record->getSchemaMaster())
        return;
    std::string label;
    if (record->hasRole(brisco::ROLE_CONTROLFILE)) {
        label = record->getSchemaMaster()->getXMLName();
    } else {
        brisco::SchemaMasterOperator schema(record->getSchemaMaster(), false);
        if (!schema.initData())
            return;
        label = record->getData(schema.getElementName(record->getSectionType(), true));
    }
    veltro::sendLogOutputItem(LogOutputItem{
        2, veltro::loadFrameworkString(OVERWRITE_TITLE),
        veltro::formatString(veltro::loadFrameworkString(OVERWRITTEN).c_str(), label.c_str(), element.c_str()), {}, {},
        {}});
}

bool AssistFileReader::exchangeTag(XcsXmlNodeList& entries)
{
    return surveykind::exchangeEntries(surveykind::kindOf(getIRule()), entries, true, false, true);
}

}  // namespace rules_control_200
