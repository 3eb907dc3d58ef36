/*
 * Decides what is written to the delivery media and in which order, keeping count of the space
 * left on the current medium. setImageData() first has createImageList() collect the objects in
 * tree order, which also records the folders and REPORT.XML in members. Those members have to be
 * set before the other methods run: the schema sizes are found through m_xml, and the entries for
 * a new medium repeat the folders. The remaining space comes in and goes out by reference, so
 * counting continues from the caller's value.
 */
#include "rules/rules_report_100/imagecreater.h"

#include <string>
#include <vector>

#include "core/masters/schemaversions.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "platform/win/path.h"
#include "rules/rules_report_100/reporttypes.h"

namespace rules_report_100 {

using brisco::IPelna;

namespace {

// The project-only elements that never reach REPORT.XML.
const std::vector<std::string> PROJECT_ONLY{"unreg", "filepath", "オリジナルfilepath"};

std::string pathOf(IPelna* object)
{
    return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
}

// An original file is delivered once, from its main node, and only while it
// belongs to a report file when it can have one.
bool deliveredOriginal(IPelna* object, brisco::TreeNode* node)
{
    if (object->getTreeMainRef() != node)
        return false;
    if (!object->hasRole(brisco::ROLE_RELATE))
        return true;
    return dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateCount() != 0;
}

}  // namespace

ImageCreater::ImageCreater(brisco::IRule* rule) : IImageCreater(rule) {}

ImageCreater::~ImageCreater() = default;

bool ImageCreater::action(std::string&)
{
    return false;
}

bool ImageCreater::createXMLData(XcsXmlDOMDocument* document)
{
    // Exceptions are turned into false, so the caller has a single failure signal to handle.
    try {
        return deleteNodesThenElement(document, PROJECT_ONLY, REPORT_XML);
    } catch (...) {
        return false;
    }
}

bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
        bool anyReport = false;
        {
            // A separate pass, because REPORT.XML or its DTD may come before the first report file
            // in the tree, and the main walk has to know by then whether there is one.
            brisco::NodeIterator walk(hierarchy->getRoot(), true, nullptr);
            for (brisco::TreeNode* node = walk.getNext(); node && !anyReport; node = walk.getNext())
                anyReport = node->getReference() && node->getReference()->getType().pelnaID == REPORT_FILE;
        }
        brisco::NodeIterator walk(hierarchy->getRoot(), true, nullptr);
        for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            IPelna* object = node->getReference();
            if (!object)
                continue;
            switch (object->getType().pelnaID) {
            case REPORT_FOLDER:
                // Kept so that the folder can be listed again whenever a new medium begins.
                m_folder = object;
                objects.push_back(object);
                break;
            case ORG_FOLDER:
                m_orgFolder = object;
                objects.push_back(object);
                break;
            case REPORT_XML:
                // With no report file in the tree, REPORT.XML, the DTD and the originals are all
                // held back and the list holds only folders.
                if (anyReport) {
                    m_xml = object;
                    objects.push_back(object);
                }
                break;
            case REPORT_DTD:
                if (anyReport) {
                    m_dtd = object;
                    objects.push_back(object);
                }
                break;
            case REPORT_FILE:
                objects.push_back(object);
                break;
            case ORG_FILE:
                if (anyReport && deliveredOriginal(object, node))
                    objects.push_back(object);
                break;
            // Other types, user files among them, are not delivered.
            default:
                break;
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageCreater::setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                                brisco::IMAGE_INFO* info)
{
    std::list<IPelna*> objects;
    if (!createImageList(objects))
        return false;
    const bool withDtd = checkImageOption(info->optionIDs, OPTION_DTD);
    const bool withStyleSheet = checkImageOption(info->optionIDs, OPTION_STYLESHEET);
    // REPORT.XML, its DTD and its style sheet are charged as one block, so that no
    // medium break falls between them: a checker validates the file against the DTD beside it.
    bool blockCharged = false;
    // Runs at whichever of DTD and REPORT.XML comes first, and the flag makes the second call do
    // nothing. If the DTD leads, the sizes of all three files are charged there and REPORT.XML
    // later adds just its entry.
    auto chargeBlock = [&] {
        if (blockCharged)
            return;
        blockCharged = true;
        std::int64_t size = getXMLFileSize();
        if (withDtd)
            size += getSchemaFileSize();
        if (withStyleSheet)
            size += getStyleSheetSize();
        checkRestSize(list, mediaSize, rest, size);
    };
    for (IPelna* object : objects) {
        switch (object->getType().pelnaID) {
        case REPORT_DTD:
            chargeBlock();
            if (withDtd)
                list.emplace_back(object, OBJECT);
            // The style sheet is listed without an object; the null pointer and the kind
            // STYLESHEET stand for it, right behind the DTD.
            if (withStyleSheet)
                list.emplace_back(nullptr, STYLESHEET);
            break;
        case REPORT_XML:
            chargeBlock();
            list.emplace_back(object, OBJECT);
            break;
        case REPORT_FILE:
        case ORG_FILE: {
            const std::string path = pathOf(object);
            // The break leaves the switch, not the loop: this file is passed over before it is
            // measured, and the next object follows.
            if (!isFile(path, info->ignoreMissingFiles))
                break;
            const std::int64_t size = getFileSize(path);
            // A file that fails this test ends the whole run with false; entries added so far stay
            // in the list.
            if (!checkFileSize(object, mediaSize, size))
                return false;
            if (object->getType().pelnaID == REPORT_FILE) {
                checkRestSize(list, mediaSize, rest, size);
            } else {
                // Originals do their own counting because a new medium needs the original folder
                // as well. With a medium of 700, 50 left and a file of 80, rest falls to -30, a
                // new medium starts and rest becomes 620. A file that brings rest to exactly 0
                // still fits.
                rest -= size;
                if (rest < 0) {
                    rest = mediaSize - size;
                    checkMediaSizeForOrg(list);
                }
            }
            // Added after the space test, so a file that forces a new medium is listed behind the
            // marker and the repeated folders.
            list.emplace_back(object, OBJECT);
            break;
        }
        default:
            // Of the types createImageList() collects, only the two folders get here, and they
            // take nothing from rest.
            list.emplace_back(object, OBJECT);
            break;
        }
    }
    return true;
}

unsigned ImageCreater::getXMLID()
{
    return REPORT_XML;
}

bool ImageCreater::remakeXML()
{
    return false;
}

bool ImageCreater::remakeXMLFile(XcsXmlDOMDocument*, IPelna*, unsigned, unsigned)
{
    return false;
}

unsigned ImageCreater::getSchemaType()
{
    return REPORT_SCHEMA;
}

// The marker comes first and the folder after it, so that the files that follow have their folder
// on the new medium too.
bool ImageCreater::checkMediaSize(brisco::ImageList& list)
{
    list.emplace_back(nullptr, NEW_MEDIUM);
    list.emplace_back(m_folder, OBJECT);
    return true;
}

bool ImageCreater::checkMediaSizeForOrg(brisco::ImageList& list)
{
    list.emplace_back(nullptr, NEW_MEDIUM);
    list.emplace_back(m_folder, OBJECT);
    list.emplace_back(m_orgFolder, OBJECT);
    return true;
}

// Null until createImageList() has met REPORT.XML in a tree with at least one report file;
// masterFileSize() then answers 0.
brisco::SchemaVersions* ImageCreater::getSchemaVers()
{
    if (!m_xml || !m_xml->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<brisco::PelnaXmlData&>(m_xml->getRole(brisco::ROLE_XMLDATA)).getSchemaMaster();
}

std::int64_t ImageCreater::masterFileSize(bool styleSheet)
{
    brisco::SchemaVersions* schema = getSchemaVers();
    if (!schema || !schema->getCurVersion())
        return 0;
    const std::string name = styleSheet ? schema->getXSLName() : schema->getSchemaName();
    // Both files are looked up beside the current schema version: if its path is v2/a.dtd and the
    // style sheet's name is b.xsl, v2/b.xsl is measured.
    const std::string folder = pelna::path::parent(schema->getCurVersion()->getPath());
    return getFileSize(pelna::path::join(folder, name));
}

std::int64_t ImageCreater::getSchemaFileSize()
{
    return masterFileSize(false);
}

std::int64_t ImageCreater::getStyleSheetSize()
{
    return masterFileSize(true);
}

}  // namespace rules_report_100
