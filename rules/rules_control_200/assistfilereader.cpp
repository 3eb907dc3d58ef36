/*
 * Reads the control-point section and adapts the surveykind reader for import into an open
 * project. An import enters through actionTaking, which stores the mode, converts the result
 * entries and then runs action(). readChild routes each child element to setBaseInfo or
 * setSeikaInfo, and the stored mode decides whether setBaseInfo does anything. The remaining
 * overrides copy values, turn away files already registered and log overwritten elements.
 */
#include "rules/rules_control_200/assistfilereader.h"

#include <list>
#include <memory>
#include <vector>

#include "core/masters/commonfunction.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/schemaversions.h"
#include "core/rules/elementruns.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/text/cp932.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/takinglog.h"
#include "rules/surveykind/exchange.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_control_200 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;

bool AssistFileReader::actionTaking(XcsXmlNode& root, int mode)
{
    // The mode and flag must be stored before action() runs, because setBaseInfo consults both.
    m_takingMode = mode;
    m_taking = true;
    if (!root.isNull()) {
        // The entries are converted in place before action() reads the same nodes. A null root
        // skips this step only.
        XcsXmlNodeList entries = root.getElementsByTagName("測量成果情報");
        exchangeTag(entries);
    }
    // Every mode except TAKE_EMPTY_ONLY passes overwrite as true, TAKE_NO_OVERWRITE included;
    // setBaseInfo handles that mode itself.
    action(root, mode != rules_survey_100::TAKE_EMPTY_ONLY);
    return true;
}

bool AssistFileReader::readChild(XcsXmlNode& child, bool overwrite)
{
    const std::string name = child.getValue();
    // This element hands over its first child, while the maker tag below hands over itself, being
    // part of a run of siblings.
    if (name == "その他")
        return setBaseInfo(child.getFirstChild(), overwrite);
    if (name == "ソフトメーカ用TAG") {
        // The run of the element is read as a whole: the walk goes on after it.
        const bool read = setBaseInfo(child, overwrite);
        brisco::elementruns::takeRun(child);
        return read;
    }
    if (name == "測量成果情報")
        return setSeikaInfo(child, overwrite);
    // An element of another name is passed over and reported as success.
    return true;
}

bool AssistFileReader::setBaseInfo(const XcsXmlNode& node, bool overwrite)
{
    // Skipping the base information counts as success, so the import goes on with the result
    // entries.
    if (m_taking && m_takingMode == rules_survey_100::TAKE_NO_OVERWRITE)
        return true;
    return surveykind::AssistFileReader::setBaseInfo(node, overwrite);
}

bool AssistFileReader::copyValues(const XcsXmlNode& node, PelnaXmlData* record, bool overwrite, bool recursive)
{
    // The parameter is const, so a local copy of the node is handed on. The qualified call goes
    // directly to the core version without virtual dispatch.
    XcsXmlNode start = node;
    return brisco::IAssistFileReader::setNodeValues(start, record, overwrite, recursive);
}

bool AssistFileReader::acceptsFile(IPelna* resultEntry, const std::string& path)
{
    if (IsExistFile(resultEntry, path) == 0)
        return true;
    rules_survey_100::logRegisteredTwice(path);
    return false;
}

unsigned AssistFileReader::IsExistFile(IPelna* resultEntry, std::string path)
{
    // A result without a tree node or without children has no registered files, so the answer is
    // 0.
    TreeNode* first = resultEntry->getTreeMainRef() ? resultEntry->getTreeMainRef()->getFirstChild() : nullptr;
    if (!first)
        return 0;
    brisco::NodeIterator walk(first, true, nullptr);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object || !object->hasRole(brisco::ROLE_REALFILE))
            continue;
        const std::string registered = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
        // Sizes are compared first, then the text without regard to case: "A/W1.PDF" matches
        // "a/w1.pdf", and that file's id makes acceptsFile refuse the path.
        if (registered.size() == path.size() && cp932::equalsNoCase(registered, path))
            return object->getID();
    }
    return 0;
}

void AssistFileReader::setLogOutput(PelnaXmlData* record, const std::string& element)
{
    rules_survey_100::logOverwritten(record, element);
}

bool AssistFileReader::exchangeTag(XcsXmlNodeList& entries)
{
    return surveykind::exchangeEntries(surveykind::kindOf(getIRule()), entries, true, false, true);
}

}  // namespace rules_control_200
