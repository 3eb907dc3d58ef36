#include "rules/rules_control_100/imagecreater.h"

#include <string>

#include "core/runtime/treenode.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_control_100 {

namespace {

const char* const RESULT_FILE_COUNT_ELEMENT = "測量成果ファイル数";
const char* const RESULT_KIND_COUNT_ELEMENT = "測量成果種類数";

std::string firstText(const XcsXmlNode& element)
{
    const XcsXmlNode child = element.getFirstChild();
    return child.isNull() ? std::string() : child.getValue();
}

}  // namespace

bool ImageCreater::pruneResults(XcsXmlDOMDocument* document)
{
    const XcsXmlNode top = document->getDocument();
    XcsXmlNodeList details = top.getElementsByTagName(kind().resultElement);
    int kept = 0;
    for (int i = details.getLength() - 1; i >= 0; --i) {
        XcsXmlNode detail = details.item(i);
        XcsXmlNodeList counts = detail.getElementsByTagName(RESULT_FILE_COUNT_ELEMENT);
        if (counts.getLength() > 0) {
            const std::string count = firstText(counts.item(0));
            if (count.empty() || count == "0") {
                detail.getParentNode().removeChild(detail);
                continue;
            }
        }
        ++kept;
    }
    XcsXmlNodeList kinds = top.getElementsByTagName(RESULT_KIND_COUNT_ELEMENT);
    if (kinds.getLength() > 0) {
        XcsXmlNode element = kinds.item(0);
        XcsXmlNode text = element.getFirstChild();
        if (text.isNull())
            element.appendChild(element.getOwner().createTextNode(std::to_string(kept)));
        else
            text.setValue(std::to_string(kept));
    }
    return true;
}

bool ImageCreater::placed(brisco::TreeNode* node, unsigned type, bool results)
{
    const surveykind::KindModel& model = kind();
    if (type == model.kindFolder || model.isResultFile(type))
        return true;
    if (type == model.managementFile || type == model.managementDtd)
        return results;
    if (type == model.work.folder)
        return vanto::DesignCommonFunction::hasRealFile(node);
    if (type == model.work.subFolder || type == model.data.folder || type == model.data.subFolder ||
        type == model.othrs.folder)
        return hasSeikaFile(node);
    return false;
}

}  // namespace rules_control_100
