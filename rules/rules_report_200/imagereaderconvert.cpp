// A 2.00 REPORT.XML cut into section documents for a conversion to a newer version.

#include <memory>
#include <string>
#include <vector>

#include "core/masters/schemamaster.h"
#include "core/rules/sectiondocuments.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "rules/rules_report_100/reportnames.h"
#include "rules/rules_report_100/reporttypes.h"
#include "rules/rules_report_200/imagereader.h"

namespace rules_report_200 {

namespace {

using Section = std::unique_ptr<brisco::MasterDocument>;
using brisco::nextElement;
using rules_report_100::isNamed;
using rules_report_100::ORG_FILE;
using rules_report_100::ORG_RECORD;
using rules_report_100::REPORT_FILE;
using rules_report_100::REPORT_RECORD;
using rules_report_100::REPORT_XML;

constexpr const char* DTD_VERSION = "DTD_version";

// `node` or the first element after it that is no original-file block.
XcsXmlNode pastOriginals(XcsXmlNode node)
{
    // Text between the blocks, such as a line break, is skipped too; null means that nothing
    // follows the originals.
    while (!node.isNull() && (node.getNodeType() != XcsXmlNode::ELEMENT_NODE || isNamed(node, ORG_RECORD)))
        node = node.getNextSibling();
    return node;
}

}  // namespace

// A null `node` stores nothing and answers null, which is also what ends the recursion at an
// element without children.
XcsXmlNode ImageReader::SetChildData(XcsXmlNode node, brisco::MasterDocument& document, bool recurse)
{
    XcsXmlNode kept;
    for (XcsXmlNode at = node; !at.isNull(); at = at.getNextSibling()) {
        // Returned unstored, so that the caller can give the block a section of its own.
        if (isNamed(at, ORG_RECORD))
            return at;
        if (recurse)
            kept = SetChildData(at.getFirstChild(), document, true);
        brisco::storeSectionValue(at, document);
    }
    return kept;
}

// The list is built inside the callback, which receives the root element and the schema the new
// sections are made from. A record with two original files yields three entries in a row: one
// REPORT_FILE, then two ORG_FILE.
bool ImageReader::createConvertList(std::string xmlPath, ConvertList& list)
{
    return cutIntoSections(xmlPath, [&](XcsXmlNode root, brisco::SchemaMaster& schema) {
        Section base = brisco::newSectionDocument(schema, REPORT_XML);
        // Without a base section nothing is added to the list at all.
        if (!base)
            return;
        const std::string version = root.getAttribute(DTD_VERSION);
        // Set only when present, so a source without the attribute does not overwrite the new
        // document's root with an empty version.
        if (!version.empty())
            base->getDocument().getDocumentElement().setAttribute(DTD_VERSION, version);
        // Report files are put aside here because the base section must be complete and first in
        // the list before their sections follow.
        std::vector<XcsXmlNode> records;
        for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (isNamed(child, REPORT_RECORD))
                records.push_back(child);
            else
                SetChildData(child.getFirstChild(), *base, true);
        }
        // The list holds raw pointers, so release() hands the document over; from here on whoever
        // owns the list has to delete it.
        list.emplace_back(base.release(), REPORT_XML);

        for (const XcsXmlNode& record : records) {
            Section file = brisco::newSectionDocument(schema, REPORT_FILE);
            // A record that gets no section is left out together with its original files, so no
            // original stands behind the wrong report file.
            if (!file)
                continue;
            // The values before the original files, then those after them ("その他").
            XcsXmlNode originals = SetChildData(record.getFirstChild(), *file, true);
            // Writes into the same section as the call above; starting behind the originals keeps
            // their names and values out of it.
            if (!originals.isNull())
                SetChildData(pastOriginals(originals), *file, true);
            list.emplace_back(file.release(), REPORT_FILE);
            // `originals` still points at the first block. The loop steps from element to element
            // and ends at the first one of another name, such as "その他".
            for (XcsXmlNode at = originals; !at.isNull() && isNamed(at, ORG_RECORD); at = nextElement(at)) {
                if (Section original = brisco::newSectionDocument(schema, ORG_FILE)) {
                    SetChildData(at.getFirstChild(), *original, true);
                    list.emplace_back(original.release(), ORG_FILE);
                }
            }
        }
    });
}

}  // namespace rules_report_200
