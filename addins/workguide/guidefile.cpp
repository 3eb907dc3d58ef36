/*
 * Loads the guide list and the guide files as DOM documents and answers each query by walking the
 * nodes anew. Loading a guide file numbers its steps in document order through ID elements added
 * in memory, and the lookup by id uses the same order to get from a number back to its node. The
 * list side reads entries by index and picks those that match the current specification settings
 * of the active product. Both operators must load before they have anything to give.
 */
#include "addins/workguide/guidefile.h"

#include <cstdlib>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/path.h"

namespace workguide {

namespace {

// The null test comes first, as the other two calls need a real node. For an element getValue() is
// taken as the tag name.
bool isElement(const XcsXmlNode& node, const char* name)
{
    return !node.isNull() && node.getNodeType() == XcsXmlNode::ELEMENT_NODE && node.getValue() == name;
}

// The value of the element's first child; false when it has none.
bool contentOf(const XcsXmlNode& element, std::string& text)
{
    const XcsXmlNode first = element.getFirstChild();
    if (first.isNull())
        return false;
    // For an element getValue() would give its tag name, so a nested element counts as empty text
    // instead: <GuideName><x/></GuideName> reads as "".
    text = first.getNodeType() == XcsXmlNode::ELEMENT_NODE ? std::string() : first.getValue();
    return true;
}

// An element without children leaves the number as it was. Otherwise atoi decides: "12a" gives 12,
// and text without leading digits gives 0.
bool contentOf(const XcsXmlNode& element, int& number)
{
    std::string text;
    if (!contentOf(element, text))
        return false;
    number = std::atoi(text.c_str());
    return true;
}

std::unique_ptr<XcsXmlDOMDocument> loadDocument(const char* path)
{
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    std::list<std::string> errors;
    // The messages gathered in errors are dropped; callers learn of a failure through the null
    // pointer.
    if (!document->load(path, errors, false))
        return nullptr;
    return document;
}

// Takes in nested steps as well, in document order. The numbering in loadGuideFile and the lookup
// in getGuide both rest on this order, so they must keep using the same list.
XcsXmlNodeList guidesOf(const XcsXmlDOMDocument* document)
{
    return document ? document->getDocument().getElementsByTagName("Guide") : XcsXmlNodeList();
}

// The node's step: the node itself or its nearest ancestor named "Guide".
XcsXmlNode stepOf(XcsXmlNode node)
{
    while (!node.isNull() && !isElement(node, "Guide"))
        node = node.getParentNode();
    return node;
}

// The node itself is tested first, so callers pass the first candidate. Text nodes and other
// elements between the steps are skipped.
XcsXmlNode guideFrom(XcsXmlNode node)
{
    while (!node.isNull() && !isElement(node, "Guide"))
        node = node.getNextSibling();
    return node;
}

}  // namespace

std::string guideFolder()
{
    const std::string master = brisco::CoreMain::getMasterPath(brisco::CoreMain::getActiveProductID());
    return pelna::path::join(pelna::path::join(master, "conf"), "GUIDE") + "/";
}

GuideListOperator::GuideListOperator() = default;
GuideListOperator::~GuideListOperator() = default;

bool GuideListOperator::loadGuideList(const char* path)
{
    if (!path)
        return false;
    // A failed load also drops the document held before, so the operator then counts no entries.
    m_document = loadDocument(path);
    return m_document != nullptr;
}

int GuideListOperator::getEntryCount() const
{
    return m_document ? m_document->getDocument().getElementsByTagName("GuideItem").getLength() : 0;
}

bool GuideListOperator::readEntry(unsigned index, GuideFileEntry& entry) const
{
    // The index is compared as unsigned before it is narrowed to int, so a value above the int
    // range is refused and cannot turn negative.
    if (!m_document || index >= static_cast<unsigned>(getEntryCount()))
        return false;
    const XcsXmlNode item = m_document->getDocument().getElementsByTagName("GuideItem").item(static_cast<int>(index));
    // Fields without an element keep what the caller put in; when an element occurs twice, the
    // later one with content wins.
    for (XcsXmlNode child = item.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (isElement(child, "PelnaID"))
            contentOf(child, entry.PelnaID);
        else if (isElement(child, "SpecTag"))
            contentOf(child, entry.SpecTag);
        else if (isElement(child, "GuideFile"))
            contentOf(child, entry.GuideFile);
    }
    return true;
}

bool GuideListOperator::selectGuideFiles(std::list<GuideFileEntry>& out) const
{
    try {
        const unsigned product = brisco::CoreMain::getActiveProductID();
        auto* masters =
            brisco::fetchManager<brisco::CommonMasterManager>(product, brisco::CommonMasterManager::MANAGER_ID);
        brisco::SpecDefMasterOperator specs(masters->getMaster({product, brisco::MT_SPECDEF}), false);
        std::vector<SpecDefItem> settings;
        if (!specs.initData() || !specs.getCurrentSettings(settings))
            return false;
        const int count = getEntryCount();
        // Adds at most one entry for each call, the first match in file order. With settings A, B
        // and entries B, A, common, the result is A, B, common; a setting without an entry adds
        // nothing.
        auto take = [&](auto matches) {
            for (int i = 0; i < count; ++i) {
                GuideFileEntry entry;
                if (readEntry(static_cast<unsigned>(i), entry) && matches(entry)) {
                    out.push_back(entry);
                    return;
                }
            }
        };
        for (const SpecDefItem& setting : settings)
            take([&](const GuideFileEntry& e) {
                // Both the id and the spec must match, so entries of one id can differ by their
                // SpecTag.
                return e.PelnaID == static_cast<int>(setting.id) && e.SpecTag == setting.spec;
            });
        take([](const GuideFileEntry& e) { return e.PelnaID == COMMON_GUIDE; });
        return true;
    } catch (...) {
        return false;
    }
}

GuideFileOperator::GuideFileOperator() = default;
GuideFileOperator::~GuideFileOperator() = default;

bool GuideFileOperator::loadGuideFile(const char* path, int base)
{
    if (!path)
        return false;
    m_document = loadDocument(path);
    if (!m_document)
        return false;
    XcsXmlDocument owner = m_document->getDocument();
    // The loop adds ID elements and no Guide, so the length of this list and the places in it hold
    // while the document changes.
    const XcsXmlNodeList guides = guidesOf(m_document.get());
    for (int i = 0; i < guides.getLength(); ++i) {
        XcsXmlNode guide = guides.item(i);
        XcsXmlNode id = owner.createElement("ID");
        // With base 1000 the third step in document order gets 1002, be it nested or not.
        id.appendChild(owner.createTextNode(std::to_string(base + i)));
        guide.insertBefore(id, guide.getFirstChild());
    }
    m_base = base;
    return true;
}

// Reverses the numbering of loadGuideFile: with base 1000, id 1002 is position 2 of the list. An
// id below the base or past the last step gives a null node.
XcsXmlNode GuideFileOperator::getGuide(int id) const
{
    const XcsXmlNodeList guides = guidesOf(m_document.get());
    const long position = static_cast<long>(id) - m_base;
    return position >= 0 && position < guides.getLength() ? guides.item(static_cast<int>(position)) : XcsXmlNode();
}

// Document order puts a step before its sub-steps, so the first one has no other Guide above it.
XcsXmlNode GuideFileOperator::getFirstGuide() const
{
    return guidesOf(m_document.get()).item(0);
}

// From a node inside a step, such as its name, this gives the step after the enclosing one. After
// the last sibling the result is null; it does not climb to the parent's next step, so a caller
// walking the tree must remember that one itself.
XcsXmlNode GuideFileOperator::getNextGuide(const XcsXmlNode& node) const
{
    const XcsXmlNode step = stepOf(node);
    return step.isNull() ? step : guideFrom(step.getNextSibling());
}

XcsXmlNode GuideFileOperator::getFirstChildGuide(const XcsXmlNode& node) const
{
    const XcsXmlNode step = stepOf(node);
    return step.isNull() ? step : guideFrom(step.getFirstChild());
}

// Stricter than the two getters above: the node must itself be a Guide, and a node inside a step
// gives false.
bool GuideFileOperator::hasChildGuide(const XcsXmlNode& node) const
{
    return isElement(node, "Guide") && !getFirstChildGuide(node).isNull();
}

// Looks at direct children, so the data of nested steps stays out. Params are appended, so a
// caller that reuses a GuideData for another step would gather the parameters of both.
bool GuideFileOperator::readGuideData(const XcsXmlNode& node, GuideData& data) const
{
    if (node.isNull())
        return false;
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (isElement(child, "GuideName")) {
            contentOf(child, data.GuideName);
        } else if (isElement(child, "ID")) {
            contentOf(child, data.ID);
        } else if (isElement(child, "GuidePage")) {
            contentOf(child, data.GuidePage);
        } else if (isElement(child, "Command")) {
            for (XcsXmlNode part = child.getFirstChild(); !part.isNull(); part = part.getNextSibling()) {
                if (isElement(part, "CommandID")) {
                    contentOf(part, data.CommandID);
                } else if (isElement(part, "Param")) {
                    // A fresh record for each Param, so a missing field keeps its default and not
                    // the value of the parameter before.
                    GuideParam param;
                    for (XcsXmlNode field = part.getFirstChild(); !field.isNull(); field = field.getNextSibling()) {
                        if (isElement(field, "ParamType"))
                            contentOf(field, param.ParamType);
                        else if (isElement(field, "ParamName"))
                            contentOf(field, param.ParamName);
                        else if (isElement(field, "ParamValue"))
                            contentOf(field, param.ParamValue);
                    }
                    // Keeps the file's order, in which CommandBtn::OnClicked later works through
                    // the parameters.
                    data.Params.push_back(param);
                }
            }
        }
    }
    return true;
}

}  // namespace workguide
