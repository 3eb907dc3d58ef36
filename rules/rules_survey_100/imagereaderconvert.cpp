// The conversion sides of the SURVEY.XML reader: record documents cut out of a SURVEY.XML of
// this edition, and converted record documents put together and read into the project.

#include <memory>
#include <vector>

#include "core/masters/schemamaster.h"
#include "core/rules/sectiondocuments.h"
#include "core/runtime/pelnacoreexception.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"
#include "rules/rules_survey_100/assistfilereader.h"
#include "rules/rules_survey_100/imagereader.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

namespace {

constexpr const char* DTD_VERSION = "DTD_version";
constexpr const char* OTHER_BLOCK = "その他";

using Record = std::unique_ptr<brisco::MasterDocument>;

bool named(const XcsXmlNode& node, const char* name)
{
    return !node.isNull() && node.getNodeType() == XcsXmlNode::ELEMENT_NODE && cp932::equalsNoCase(node.getValue(), name);
}

XcsXmlNode firstElementFrom(XcsXmlNode node)
{
    while (!node.isNull() && node.getNodeType() != XcsXmlNode::ELEMENT_NODE)
        node = node.getNextSibling();
    return node;
}

XcsXmlNode nextElementOf(const XcsXmlNode& node)
{
    return node.isNull() ? node : firstElementFrom(node.getNextSibling());
}

// The first element of that name in document order; null when none.
XcsXmlNode firstNamed(XcsXmlDOMDocument& document, const char* name)
{
    XcsXmlNode root = document.getDocument().getDocumentElement();
    if (named(root, name))
        return root;
    XcsXmlNodeList found = root.getElementsByTagName(name);
    return found.getLength() ? found.item(0) : XcsXmlNode();
}

// The type of a 1.00 survey record by its survey class.
unsigned oneHundredInfoType(const std::string& surveyClass)
{
    if (surveyClass == "水準測量")
        return SUIJUN_INFO;
    if (surveyClass == "地形測量")
        return CHIKEI_INFO;
    return KITEN_INFO;
}

}  // namespace

bool ImageReader::SetChildData(XcsXmlNode& node, XcsXmlDOMDocument* document, bool recurse)
{
    for (XcsXmlNode at = node; !at.isNull(); at = at.getNextSibling()) {
        if (at.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        if (recurse) {
            XcsXmlNode first = at.getFirstChild();
            SetChildData(first, document, recurse);
        }
        brisco::storeSectionValue(at, *document);
    }
    return true;
}

bool ImageReader::SetChildData(XcsXmlNode& parent, XcsXmlDOMDocument* document)
{
    for (XcsXmlNode child = firstElementFrom(parent.getFirstChild()); !child.isNull(); child = nextElementOf(child)) {
        if (!child.getFirstChild().isNull() && !brisco::storeSectionValue(child, *document))
            document->setXmlData(child.getValue(), child.getFirstChild().getValue(), true);
    }
    return true;
}

bool ImageReader::createConvertList(std::string path, ConvertList& list)
{
    getHierarchy();
    std::unique_ptr<XcsXmlDOMDocument> source(tarnel::XmlReadHelper::XmlValidateRead(workCopy(path)));
    try {
        XcsXmlNode root = source->getDocument().getDocumentElement();
        return edition().oneHundredScheme ? createOneHundredList(root, list) : createRecordList(root, list);
    } catch (const brisco::PelnaCoreException& e) {
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

bool ImageReader::createRecordList(XcsXmlNode root, ConvertList& list)
{
    brisco::SchemaMaster* schema = getSchemaMaster();
    if (!schema || !named(firstElementFrom(root.getFirstChild()), "基礎情報"))
        return true;
    Record management = brisco::newSectionDocument(*schema, SURVEY_XML);
    if (!management)
        return true;
    firstNamed(*management, "SURVEY").setAttribute(DTD_VERSION, root.getAttribute(DTD_VERSION));
    const bool makerTag = edition().twoHundredScheme;
    std::vector<XcsXmlNode> areas, surveys;
    for (XcsXmlNode child = firstElementFrom(root.getFirstChild()); !child.isNull(); child = nextElementOf(child)) {
        if (named(child, "場所情報")) {
            areas.push_back(child);
        } else if (named(child, "測量情報")) {
            surveys.push_back(child);
        } else if (makerTag && named(child, "ソフトメーカ用TAG")) {
            brisco::storeSectionValue(child, *management);
        } else {
            XcsXmlNode first = child.getFirstChild();
            SetChildData(first, management.get(), true);
        }
    }
    list.emplace_back(management.release(), SURVEY_XML);
    for (auto [records, type] : {std::pair{&areas, LOCATION_RECORD}, std::pair{&surveys, KITEN_INFO}}) {
        for (XcsXmlNode& record : *records) {
            Record document = brisco::newSectionDocument(*schema, type);
            if (!document)
                continue;
            XcsXmlNode first = record.getFirstChild();
            SetChildData(first, document.get(), true);
            list.emplace_back(document.release(), type);
        }
    }
    return true;
}

bool ImageReader::createOneHundredList(XcsXmlNode root, ConvertList& list)
{
    brisco::SchemaMaster* schema = getSchemaMaster();
    XcsXmlNode base = firstElementFrom(root.getFirstChild());
    if (!schema || !named(base, "基礎情報"))
        return true;
    Record management = brisco::newSectionDocument(*schema, SURVEY_XML);
    if (!management)
        return true;
    firstNamed(*management, "SURVEY").setAttribute(DTD_VERSION, root.getAttribute(DTD_VERSION));
    SetChildData(base, management.get());
    XcsXmlNode block = nextElementOf(base);
    if (named(block, "ソフトウェア情報")) {
        SetChildData(block, management.get());
        block = nextElementOf(block);
    }
    // The location block, then the survey block, each led by its count; found by position.
    const XcsXmlNode areaBlock = block;
    const XcsXmlNode surveyBlock = nextElementOf(areaBlock);
    for (const XcsXmlNode& countBlock : {areaBlock, surveyBlock}) {
        XcsXmlNode count = countBlock.isNull() ? countBlock : firstElementFrom(countBlock.getFirstChild());
        if (!count.isNull() && !count.getFirstChild().isNull())
            management->setXmlData(count.getValue(), count.getFirstChild().getValue(), true);
    }
    if (XcsXmlNode other = nextElementOf(surveyBlock); !other.isNull())
        SetChildData(other, management.get());
    list.emplace_back(management.release(), SURVEY_XML);

    // Each record of a block after its count, built on the skeleton of `skeletonType` with its
    // values, stepping into its one nested block; a survey record's class names its type.
    auto readBlock = [&](const XcsXmlNode& block, unsigned skeletonType, std::initializer_list<const char*> nests) {
        if (block.isNull())
            return;
        for (XcsXmlNode record = nextElementOf(firstElementFrom(block.getFirstChild())); !record.isNull();
             record = nextElementOf(record)) {
            Record document = brisco::newSectionDocument(*schema, skeletonType);
            if (!document)
                continue;
            unsigned type = skeletonType;
            for (XcsXmlNode at = firstElementFrom(record.getFirstChild()); !at.isNull();) {
                bool nested = false;
                for (const char* nest : nests)
                    nested = nested || named(at, nest);
                if (nested) {
                    at = firstElementFrom(at.getFirstChild());
                    continue;
                }
                if (!at.getFirstChild().isNull()) {
                    const std::string value = at.getFirstChild().getValue();
                    if (skeletonType == KITEN_INFO && named(at, "測量区分"))
                        type = oneHundredInfoType(value);
                    if (!brisco::storeSectionValue(at, *document))
                        document->setXmlData(at.getValue(), value, true);
                }
                at = nextElementOf(at);
            }
            list.emplace_back(document.release(), type);
        }
    };
    readBlock(areaBlock, LOCATION_RECORD, {"測量区域情報", "区域情報"});
    readBlock(surveyBlock, KITEN_INFO, {"測量種類細部情報"});
    return true;
}

bool ImageReader::readConvertFile(ConvertList& list, std::string path, bool overwrite)
{
    if (edition().oneHundredScheme)
        return IImageReader::readConvertFile(list, path, overwrite);
    getHierarchy();
    std::unique_ptr<XcsXmlDOMDocument> assembled(XmlDocumentFactory::createDocument());
    XcsXmlDocument target = assembled->createDocument("SURVEY");
    XcsXmlNode root = target.getDocumentElement();
    try {
        for (auto& [document, type] : list) {
            if (!document)
                continue;
            XcsXmlNode source = document->getDocument().getDocumentElement();
            if (type == SURVEY_XML) {
                if (source.hasAttribute(DTD_VERSION))
                    root.setAttribute(DTD_VERSION, source.getAttribute(DTD_VERSION));
                for (XcsXmlNode child = source.getFirstChild(); !child.isNull(); child = child.getNextSibling())
                    root.appendChild(target.importNode(child, true));
                continue;
            }
            XcsXmlNodeList others = root.getElementsByTagName(OTHER_BLOCK);
            if (others.getLength() == 0)
                break;
            XcsXmlNode other = others.item(0);
            other.getParentNode().insertBefore(target.importNode(source, true), other);
        }
        AssistFileReader(getIRule()).action(root, overwrite);
        registDocFiles(pelna::path::parent(path));
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace rules_survey_100
