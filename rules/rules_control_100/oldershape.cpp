#include "rules/rules_control_100/oldershape.h"

#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_control_100 {

namespace {

constexpr const char* CONTAINER = "測量成果情報";
constexpr const char* KIND_COUNT = "測量成果種類数";
constexpr const char* FILE_COUNT = "測量成果ファイル数";

XcsXmlNode firstElement(const XcsXmlNode& node, const std::string& tag)
{
    XcsXmlNodeList found = node.getElementsByTagName(tag);
    return found.getLength() > 0 ? found.item(0) : XcsXmlNode();
}

void setCount(XcsXmlDocument& document, XcsXmlNode element, unsigned count)
{
    if (element.isNull())
        return;
    XcsXmlNode text = element.getFirstChild();
    if (text.isNull())
        element.appendChild(document.createTextNode(std::to_string(count)));
    else
        text.setValue(std::to_string(count));
}

}  // namespace

XcsXmlNode AssistFileCreater::resultPlace(XcsXmlNode& section)
{
    return firstElement(section, CONTAINER);
}

XcsXmlNode AssistFileCreater::placeResult(XcsXmlNode& place, const XcsXmlNode& result)
{
    place.appendChild(result);
    return place.getLastChild();
}

void AssistFileCreater::completeSection(XcsXmlDocument& document, XcsXmlNode& section)
{
    const surveykind::KindModel& kind = surveykind::kindOf(getIRule());
    XcsXmlNode container = firstElement(section, CONTAINER);
    unsigned results = 0;
    for (XcsXmlNode entry = container.getFirstChild(); !entry.isNull(); entry = entry.getNextSibling()) {
        if (entry.getValue() != kind.resultElement)
            continue;
        ++results;
        unsigned files = 0;
        for (XcsXmlNode file = entry.getFirstChild(); !file.isNull(); file = file.getNextSibling())
            files += file.getValue() == kind.resultFileElement ? 1 : 0;
        setCount(document, firstElement(entry, FILE_COUNT), files);
    }
    setCount(document, firstElement(container, KIND_COUNT), results);
}

bool AssistFileReader::readChild(XcsXmlNode& child, bool overwrite)
{
    if (child.getValue() != CONTAINER)
        return surveykind::AssistFileReader::readChild(child, overwrite);
    const surveykind::KindModel& kind = surveykind::kindOf(getIRule());
    bool result = true;
    for (XcsXmlNode entry = child.getFirstChild(); !entry.isNull(); entry = entry.getNextSibling()) {
        if (entry.getValue() == KIND_COUNT)
            result = setBaseInfo(entry, overwrite) && result;
        else if (entry.getValue() == kind.resultElement)
            result = setSeikaInfo(entry, overwrite) && result;
    }
    return result;
}

void AssistFileReader::relateSubdivision(const XcsXmlNode& entry, brisco::IPelna* result)
{
    const std::string info = getElementTextByTagName(entry, "測量細区分情報", false);
    if (info.empty() || !result->hasRole(brisco::ROLE_RELATE) ||
        dynamic_cast<brisco::PelnaRelate&>(result->getRole(brisco::ROLE_RELATE)).getRelateCount() != 0)
        return;
    brisco::ExistNameFilter filter(info);
    brisco::NodeIterator walk(getBaseNode(), true, &filter);
    if (brisco::TreeNode* owner = walk.getNext())
        AutoRelateRegulationFolder(owner->getReference(), result);
}

}  // namespace rules_control_100
