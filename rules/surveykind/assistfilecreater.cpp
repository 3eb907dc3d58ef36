/*
 * Builds a kind's section document from a list of project objects. The management file must come
 * first and its record becomes the body of the section; result records are then placed in it, and
 * file records go under the result they follow, so the order of the list carries the structure.
 * Counts are filled in last, once the results and files are in place. Element names and object
 * types come from the kind model of the calling rule.
 */
#include "rules/surveykind/assistfilecreater.h"

#include <iterator>
#include <memory>
#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace surveykind {

using brisco::IPelna;

namespace {

constexpr const char* VERSION_ATTRIBUTE = "DTD_version";
constexpr const char* OTHER = "その他";

constexpr const char* KIND_COUNT = "測量成果種類数";
constexpr const char* FILE_COUNT = "測量成果ファイル数";

// The object must have a record, because the result of recordOf is used unchecked; action tests
// for it before each use.
XcsXmlNode recordRoot(IPelna* object)
{
    return recordOf(object)->getXmlDocument()->getDocument().getDocumentElement();
}

// Searches descendants at any depth and answers a null node when there is none, which setCount
// accepts.
XcsXmlNode firstElement(const XcsXmlNode& node, const std::string& tag)
{
    XcsXmlNodeList found = node.getElementsByTagName(tag);
    return found.getLength() > 0 ? found.item(0) : XcsXmlNode();
}

// A null element is ignored, so a kind whose document lacks the count needs no test by the caller.
// An empty element gets a new text node; otherwise its first child is overwritten.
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

AssistFileCreater::AssistFileCreater(brisco::IRule* rule) : IAssistFileCreater(rule) {}

AssistFileCreater::~AssistFileCreater() = default;

XcsXmlNode AssistFileCreater::importNode(XcsXmlDocument& document, XcsXmlNode& parent, IPelna* object)
{
    // A node belongs to its document, so the record is copied deep into the target one and the
    // attached copy is returned.
    parent.appendChild(document.importNode(recordRoot(object), true));
    return parent.getLastChild();
}

// Finds the container that results go into or, for a kind without one, the element they are
// inserted in front of.
XcsXmlNode AssistFileCreater::resultPlace(XcsXmlNode& section)
{
    const KindModel& kind = kindOf(getIRule());
    return firstElement(section, kind.resultContainer.empty() ? OTHER : kind.resultContainer);
}

XcsXmlNode AssistFileCreater::placeResult(XcsXmlNode& place, const XcsXmlNode& result)
{
    // Each result goes directly before the same fixed element, so results A and B end up as A, B,
    // then that element, in list order.
    if (kindOf(getIRule()).resultContainer.empty())
        return place.getParentNode().insertBefore(result, place);
    place.appendChild(result);
    return place.getLastChild();
}

void AssistFileCreater::completeSection(XcsXmlDocument& document, XcsXmlNode& section)
{
    const KindModel& kind = kindOf(getIRule());
    if (kind.resultContainer.empty())
        return;
    XcsXmlNode container = firstElement(section, kind.resultContainer);
    unsigned results = 0;
    // Only direct children with the result element's name are counted; the count elements beside
    // them are passed over.
    for (XcsXmlNode entry = container.getFirstChild(); !entry.isNull(); entry = entry.getNextSibling()) {
        if (entry.getValue() != kind.resultElement)
            continue;
        ++results;
        unsigned files = 0;
        for (XcsXmlNode file = entry.getFirstChild(); !file.isNull(); file = file.getNextSibling())
            files += file.getValue() == kind.resultFileElement ? 1 : 0;
        // A result that never had a file leaves its count empty, as its record does: the file
        // opened again gives the record, and what the check finds of it, as they were.
        XcsXmlNode count = firstElement(entry, FILE_COUNT);
        const bool counted = !count.isNull() && !count.getFirstChild().isNull() && !count.getFirstChild().getValue().empty();
        // With no files left, a count that held 2 becomes 0, while an empty count stays empty.
        if (files > 0 || counted)
            setCount(document, count, files);
    }
    setCount(document, firstElement(container, KIND_COUNT), results);
}

XcsXmlNode AssistFileCreater::action(std::list<IPelna*> objects, unsigned)
{
    const KindModel& kind = kindOf(getIRule());
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument(kind.sectionRoot);
    XcsXmlNode section = document.getDocumentElement();
    // Emptiness is tested first because front needs an element. Without a usable management file
    // the caller gets a bare section root.
    if (objects.empty() || objects.front()->getType().pelnaID != kind.managementFile || !recordOf(objects.front()))
        return section;
    brisco::PelnaXmlData* record = recordOf(objects.front());
    // Runs before the version attribute is copied, so the section takes the version that the
    // record holds afterwards.
    resetAssistVersion(record);
    const XcsXmlNode root = recordRoot(objects.front());
    section.setAttribute(VERSION_ATTRIBUTE, root.getAttribute(VERSION_ATTRIBUTE));
    // Only the children and the version attribute are taken over, since the section has its own
    // root element.
    for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        section.appendChild(document.importNode(child, true));
    XcsXmlNode place = resultPlace(section);
    if (place.isNull())
        return root;
    XcsXmlNode entry;
    for (auto it = std::next(objects.begin()); it != objects.end(); ++it) {
        const unsigned type = (*it)->getType().pelnaID;
        // An object without a record is skipped and leaves the current result in place, so files
        // after it still join that result.
        if (!recordOf(*it))
            continue;
        if (kind.isResultEntry(type)) {
            entry = placeResult(place, document.importNode(recordRoot(*it), true));
        } else if (kind.isResultFile(type) && !entry.isNull()) {
            importNode(document, entry, *it);
        } else {
            // Any other object ends the current result. In the order result, file, other, file,
            // the second file is left out, as is a file that comes before the first result.
            entry = XcsXmlNode();
        }
    }
    completeSection(document, section);
    return section;
}

}  // namespace surveykind
