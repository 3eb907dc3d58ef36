#include "rules/rules_level_110/imagereader.h"

#include <memory>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/rules/sectiondocuments.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"
#include "rules/rules_level_100/assistfilereader.h"
#include "rules/rules_level_100/levelcommon.h"
#include "rules/rules_level_100/levelelements.h"
#include "rules/rules_level_100/leveltypes.h"
#include "rules/rules_survey_100/classmaster.h"

namespace rules_level_110 {

using brisco::IPelna;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;
using namespace rules_level_100;

namespace {

const char* const SECTION_ROOT = "SURV_DATA";
const char* const VERSION_ATTRIBUTE = "DTD_version";

bool named110(const XcsXmlNode& node, const char* name)
{
    return !node.isNull() && node.getNodeType() == XcsXmlNode::ELEMENT_NODE && cp932::equalsNoCase(node.getValue(), name);
}

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : rules_level_100::ImageReader(rule) {}

ImageReader::~ImageReader() = default;

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return schemaOfVersion("1.1");
}

const char* ImageReader::entryElement() const
{
    return ENTRY_ELEMENT;
}

const char* ImageReader::fileElement() const
{
    return FILE_RECORD_ELEMENT;
}

void ImageReader::registManualFiles(const std::string&) {}

void ImageReader::addSaikubunTag(TreeNode* entryNode)
{
    IPelna* entry = entryNode ? entryNode->getReference() : nullptr;
    brisco::PelnaXmlData* data = recordOf(entry);
    if (!data || !data->getData(SUBDIVISION_INFO_ELEMENT).empty())
        return;
    const std::string name = data->getData(RESULT_NAME_ELEMENT);
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return;
    std::vector<brisco::MasterData> items;
    classes->getMasterData(data->getData(GROUP_FOLDER_ELEMENT) + "/" + data->getData(DIVISION_FOLDER_ELEMENT),
                           SurveyClassMasterOperator::SVY_LEVEL_4, items);
    std::vector<brisco::MasterData> work;
    classes->getMasterData("/SURVEY/" + (KIND_FOLDER_NAME + std::string("/WORK")), SurveyClassMasterOperator::SVY_LEVEL_3,
                           work);
    if (work.empty())
        return;
    const std::string subdivisionClass = work.front().getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString();
    TreeNode* first = entryNode->getFirstChild();
    IPelna* firstFile = first ? first->getReference() : nullptr;
    std::string fileName = dataOf(firstFile, RESULT_FILE_NAME_ELEMENT);
    if (fileName.empty() && firstFile)
        fileName = firstFile->getName();
    for (const brisco::MasterData& item : items) {
        const std::string pattern = item.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
        const std::size_t position = pattern.find('?');
        if (position == std::string::npos || position >= fileName.size() ||
            item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString() != name)
            continue;
        const std::string subdivision = subdivisionClass + fileName.substr(position, 1);
        TreeNode* kind = getBaseNode();
        for (TreeNode* child = kind ? kind->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
            IPelna* object = child->getReference();
            if (!object || object->getType().pelnaID != SUBDIVISION_FILE || object->getName() != subdivision)
                continue;
            if (std::unique_ptr<veltro::ICommand> update =
                    makeCommand(XML_UPDATE_COMMAND, newUpdateBag(entry, SUBDIVISION_INFO_ELEMENT, subdivision)))
                veltro::runInProcessCommand(update.get());
            return;
        }
    }
}

XcsXmlNode ImageReader::SetChildData(XcsXmlNode& start, XcsXmlDOMDocument* section, bool deep)
{
    XcsXmlNode result;
    for (XcsXmlNode node = start; !node.isNull(); node = node.getNextSibling()) {
        if (named110(node, FILE_RECORD_ELEMENT))
            return node;
        if (deep) {
            XcsXmlNode child = node.getFirstChild();
            result = SetChildData(child, section, deep);
        }
        XcsXmlNode text = node.getFirstChild();
        if (node.getNodeType() == XcsXmlNode::ELEMENT_NODE && !text.isNull() &&
            text.getNodeType() == XcsXmlNode::TEXT_NODE)
            section->setXmlData(node.getValue(), text.getValue(), true);
    }
    return result;
}

bool ImageReader::createConvertList(std::string path, ConvertList& list)
{
    getHierarchy();
    std::unique_ptr<XcsXmlDOMDocument> source(loadCopy(path));
    try {
        brisco::SchemaMaster* schema = getSchemaMaster();
        if (!schema)
            return false;
        XcsXmlNode root = source->getDocument().getDocumentElement();
        std::unique_ptr<XcsXmlDOMDocument> kind = brisco::newSectionDocument(*schema, MANAGEMENT_FILE);
        if (!kind)
            return true;
        XcsXmlNode top = kind->getDocument().getDocumentElement();
        XcsXmlNode kindRoot = named110(top, SECTION_ROOT) ? top : getFirstElementByTagName(top, SECTION_ROOT);
        if (!kindRoot.isNull())
            kindRoot.setAttribute(VERSION_ATTRIBUTE, root.getAttribute(VERSION_ATTRIBUTE));
        std::vector<XcsXmlNode> entries;
        for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (named110(child, ENTRY_ELEMENT)) {
                entries.push_back(child);
            } else {
                XcsXmlNode first = child.getFirstChild();
                SetChildData(first, kind.get(), true);
            }
        }
        list.emplace_back(kind.release(), MANAGEMENT_FILE);
        for (XcsXmlNode& entry : entries) {
            std::unique_ptr<XcsXmlDOMDocument> entryDocument = brisco::newSectionDocument(*schema, WORK_ENTRY);
            if (!entryDocument)
                continue;
            XcsXmlNode first = entry.getFirstChild();
            XcsXmlNode file = SetChildData(first, entryDocument.get(), true);
            list.emplace_back(entryDocument.release(), WORK_ENTRY);
            for (; !file.isNull(); file = file.getNextSibling()) {
                std::unique_ptr<XcsXmlDOMDocument> fileDocument = brisco::newSectionDocument(*schema, WORK_FILE);
                if (!fileDocument)
                    continue;
                XcsXmlNode values = file.getFirstChild();
                SetChildData(values, fileDocument.get(), true);
                list.emplace_back(fileDocument.release(), WORK_FILE);
            }
        }
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

bool ImageReader::readConvertFile(ConvertList& list, std::string path, bool flag)
{
    getHierarchy();
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    try {
        XcsXmlDocument document = holder->createDocument(SECTION_ROOT);
        joinPieces(list, document);
        return readDocument(holder.get(), pelna::path::parent(path), flag);
    } catch (...) {
        return false;
    }
}

}  // namespace rules_level_110
