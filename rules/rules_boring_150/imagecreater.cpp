/*
 * Builds the BORING part of a delivery image on top of the 1.30 creator. The XML is made by the
 * base and then reordered in place, while the object list comes from the base only when exchange
 * data exists. The folder found and the DTD option are kept in members, from which newMediumWith
 * repeats the leading entries on a further medium.
 */
#include "rules/rules_boring_150/imagecreater.h"

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/rules_boring_100/boringtypes.h"

namespace rules_boring_150 {

using brisco::IPelna;
using namespace rules_boring_100;

namespace {

// What the other folders below BORING deliver: core photos, soil-test objects, other files.
constexpr unsigned OTHER_CONTENTS[] = {5011, 5013, 5025};

// The DTD wants a boring's logs before its drawings; the records stand in the order they were
// related. Each log behind the first drawing moves in front of it, keeping the logs' own order.
void putLogsBeforeDrawings(XcsXmlNode record)
{
    // Null until the first drawing is met, so logs ahead of it stay where they are. With the
    // children drawing A, log 1, log 2, first log 1 and then log 2 goes directly before A, giving
    // log 1, log 2, A.
    XcsXmlNode drawing;
    for (XcsXmlNode child = record.getFirstChild(); !child.isNull();) {
        // Taken before the move, since afterwards the sibling behind a moved log is the drawing
        // and no longer the next child to visit.
        const XcsXmlNode next = child.getNextSibling();
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE) {
            const std::string name = child.getValue();
            if (drawing.isNull() && name == "電子簡略柱状図")
                drawing = child;
            else if (!drawing.isNull() && name == "電子柱状図")
                record.insertBefore(child, drawing);
        }
        child = next;
    }
}

}  // namespace

bool ImageCreater::createXMLData(XcsXmlDOMDocument* document)
{
    if (!rules_boring_130::ImageCreater::createXMLData(document))
        return false;
    try {
        const XcsXmlNodeList records = document->getDocument().getDocumentElement().getElementsByTagName("ボーリング情報");
        for (int i = 0; i < records.getLength(); ++i)
            putLogsBeforeDrawings(records.item(i));
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageCreater::setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                                brisco::IMAGE_INFO* info)
{
    // Set before the base call, so that newMediumWith finds the option of this image and not that
    // of an earlier one.
    m_withDtd = checkImageOption(info->optionIDs, OPTION_DTD);
    return rules_boring_130::ImageCreater::setImageData(list, mediaSize, rest, info);
}

bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        if (searchFile(BED_FILE))
            return rules_boring_130::ImageCreater::createImageList(objects);
        bool other = false;
        for (unsigned type : OTHER_CONTENTS)
            other = other || searchFile(type);
        // Having nothing to deliver is a success that leaves the list as it was.
        if (!other)
            return true;
        auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
        brisco::NodeIterator walk(hierarchy->getRoot(), true, nullptr);
        for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            IPelna* object = node->getReference();
            if (object && object->getType().pelnaID == BORING_FOLDER) {
                // Kept as well as listed, because newMediumWith names the folder again.
                m_boringFolder = object;
                objects.push_back(object);
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

void ImageCreater::newMediumWith(brisco::ImageList& list, IPelna* subFolder)
{
    // The marker carries no object. The entries behind it go from the outside in, folder before
    // contents, so their order matters.
    list.emplace_back(nullptr, NEW_MEDIUM);
    list.emplace_back(m_boringFolder, OBJECT);
    list.emplace_back(m_boringXml, OBJECT);
    if (m_withDtd)
        list.emplace_back(m_boringDtd, OBJECT);
    list.emplace_back(subFolder, OBJECT);
}

}  // namespace rules_boring_150
