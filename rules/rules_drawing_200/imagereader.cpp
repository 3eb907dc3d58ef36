/*
 * Cuts a 2.00 DRAWING.XML into section documents and gives the version and schema answers that
 * distinguish 2.00 from the base class. createConvertList walks the children of the root in file
 * order, starts a new section for each software block or drawing record, and lets SetChildData
 * fill it. Other children of the root are passed over.
 */
#include "rules/rules_drawing_200/imagereader.h"

#include <memory>

#include "core/masters/schemamaster.h"
#include "core/rules/imagereadfiles.h"
#include "core/rules/readfileinfo.h"
#include "core/rules/sectiondocuments.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/rules_drawing_100/drawingnames.h"
#include "rules/rules_drawing_100/drawingtypes.h"

namespace rules_drawing_200 {

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return brisco::imagereadfiles::schemaVersion(rules_drawing_100::DRAWING_SCHEMA, "2.0");
}

bool ImageReader::isReadableVersion(const std::string& version)
{
    return rules_drawing_100::sameName(version, "02");
}

bool ImageReader::isConvertedBase(const XcsXmlNode& first)
{
    return rules_drawing_100::isNamed(first, rules_drawing_100::SOFTWARE_DATA);
}

bool ImageReader::readConvertedBase(XcsXmlNode& first, bool overwrite)
{
    return setDrawBaseData(first, overwrite);
}

// Works depth first, so the elements below a node are stored before the node itself. Nesting is
// not passed on: 測地系 inside 基準点情報 is stored under its own name, 測地系.
void ImageReader::SetChildData(XcsXmlNode first, brisco::MasterDocument& document, bool descend)
{
    std::string text;
    for (XcsXmlNode node = first; !node.isNull(); node = node.getNextSibling()) {
        // The indentation between elements arrives as text nodes, which have no element name to
        // store under.
        if (node.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        if (descend)
            SetChildData(node.getFirstChild(), document, true);
        brisco::storeSectionValue(node, document);
    }
}

bool ImageReader::createConvertList(std::string xmlPath, ConvertList& list)
{
    using rules_drawing_100::isNamed;
    getHierarchy();
    std::unique_ptr<XcsXmlDOMDocument> source = loadWorkCopy(xmlPath);
    if (!source)
        return false;
    try {
        brisco::SchemaMaster* schema = getSchemaMaster();
        if (!schema)
            throw brisco::PelnaCoreException();
        XcsXmlNode root = source->getDocument().getDocumentElement();
        for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (isNamed(child, rules_drawing_100::SOFTWARE_DATA)) {
                std::unique_ptr<brisco::MasterDocument> base =
                    brisco::newSectionDocument(*schema, rules_drawing_100::DRAWING_XML);
                // A section that cannot be made is left out and the remaining blocks are still
                // converted.
                if (!base)
                    continue;
                XcsXmlNodeList roots = base->getDocument().getElementsByTagName(rules_drawing_100::SECTION_ROOT);
                // The version is an attribute of the file's root, while SetChildData sees just the
                // nodes below the block, so it has to be carried over separately.
                if (roots.getLength() > 0)
                    roots.item(0).setAttribute("DTD_version", root.getAttribute("DTD_version"));
                SetChildData(child.getFirstChild(), *base, true);
                // The list holds plain pointers: from here on its owner must delete the document.
                list.emplace_back(base.release(), rules_drawing_100::DRAWING_XML);
            } else if (isNamed(child, rules_drawing_100::DRAWING_RECORD)) {
                std::unique_ptr<brisco::MasterDocument> record =
                    brisco::newSectionDocument(*schema, rules_drawing_100::DRAWING_FILE);
                if (!record)
                    continue;
                SetChildData(child.getFirstChild(), *record, true);
                list.emplace_back(record.release(), rules_drawing_100::DRAWING_FILE);
            }
        }
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        // A core failure, such as the missing schema above, leaves as an exception, and anything
        // else thrown becomes false. In both cases the list keeps the sections added before the
        // failure.
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

}  // namespace rules_drawing_200
