/*
 * Gives the sheet checkers their shared context, the records above the sheet, and the comparisons
 * they have in common. setup() has to run before any check, since append() uses m_checker without
 * testing it. The comparing methods only fill the record and return false; adding it to the
 * results with append() is left to the caller.
 */
#include "rules/borecheck/dscbase.h"

#include <algorithm>

#include "core/rules/checkresult.h"
#include "core/rules/idatachecker.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/borecheck/checkhelpers.h"

namespace borecheck {

using namespace brisco;

namespace {

PelnaXmlData* recordOf(TreeNode* node)
{
    // Any gap on the way, be it node, object or role, gives null instead of an error.
    IPelna* object = node ? node->getReference() : nullptr;
    if (!object || !object->hasRole(ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<PelnaXmlData*>(&object->getRole(ROLE_XMLDATA));
}

}  // namespace

DSCBase::~DSCBase() = default;

HINSTANCE DSCBase::getModuleHandle()
{
    return libraryModule();
}

std::string DSCBase::loadMessage(unsigned id)
{
    return borecheck::loadMessage(getModuleHandle(), id);
}

void DSCBase::setup(IPelna* object, IDataChecker* checker, unsigned schemaId, std::string version)
{
    // Climbs from the sheet's main node: one level up is passed over, two up is the test, three up
    // the site. A shorter tree leaves the remaining pointers null.
    TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    TreeNode* parent = node ? node->getParentNode() : nullptr;
    TreeNode* testNode = parent ? parent->getParentNode() : nullptr;
    TreeNode* siteNode = testNode ? testNode->getParentNode() : nullptr;
    m_test = recordOf(testNode);
    m_testObject = testNode ? testNode->getReference() : nullptr;
    m_sheetObject = object;
    m_site = recordOf(siteNode);
    m_checker = checker;
    m_schemaId = schemaId;
    m_version = std::move(version);
}

void DSCBase::append(const CheckResult& record)
{
    // Stores a copy, so the caller can go on using the same record for its next check.
    m_checker->getCheckResults().push_back(record);
}

bool DSCBase::compareNumber(const std::string& expected, const XcsXmlNode& element, CheckResult& record)
{
    const std::string value = element.getFirstChild().getValue();
    // The comparison is textual: "1.50" against "1.5" is a finding. An empty value also counts as
    // a depth text, so it differs from any non-empty expected value.
    if (!isDepthText(value) || value == expected)
        return true;
    record.mark = "×";
    record.repeatIndex = 0;
    record.message = loadMessage(46);
    return false;
}

bool DSCBase::compareText(const std::string& expected, const XcsXmlNode& element, CheckResult& record)
{
    if (element.getFirstChild().getValue() == expected)
        return true;
    record.mark = "×";
    record.repeatIndex = 0;
    record.message = loadMessage(46);
    return false;
}

bool DSCBase::requiredOf(const XcsXmlNode& element, CheckResult& record, const char* const* names, std::size_t count)
{
    // Set before the outcome is known; the mark means something only when false is returned.
    record.mark = "×";
    const XcsXmlNode first = element.getFirstChild();
    // A first child that is not text means the element is a container, which is not an empty
    // value.
    if (!first.isNull() && first.getNodeType() != XcsXmlNode::TEXT_NODE)
        return true;
    if (!elementText(element).empty())
        return true;
    const std::string name = element.getValue();
    if (std::none_of(names, names + count, [&name](const char* n) { return name == n; }))
        return true;
    record.message = loadMessage(3);
    return false;
}

}  // namespace borecheck
