/*
 * Reads the boring section of delivered media into the project's records. walk goes through the
 * XML and hands software data, borings and comments to their own setters, descending into other
 * elements that have children. The setters take the node by reference and move it, so the walk
 * goes on from where they leave it; where one fails, the walk reports it and carries on behind the
 * element. Software data and comments go to the management record, the data of a boring to the
 * record of its own object.
 */
#include "rules/rules_boring_120/imagereader.h"

#include <cstdlib>
#include <list>
#include <string>

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "platform/win/messagebox.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_100/sectionreadsteps.h"
#include "rules/rules_boring_120/assistfilereader.h"

namespace rules_boring_120 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using namespace rules_boring_100;
using sectionread::sameName;

namespace {

constexpr unsigned FILE_NAME_SPECIAL = 11;

// A schema item's number; 0 when the item is unknown or the value empty.
unsigned itemNumber(brisco::SchemaMasterOperator& schema, const std::string& element, const char* param)
{
    const brisco::MasterData item = schema.getElement(element);
    // atoi gives 0 for text that is no number as well. As 0 differs from FILE_NAME_SPECIAL, an
    // element the schema does not know is not taken for the file name.
    return item.isNull() ? 0 : static_cast<unsigned>(std::atoi(std::string(item.getParam(param)).c_str()));
}

}  // namespace

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return schemaOfVersion("1.20");
}

bool ImageReader::convertsOlderMedia()
{
    return false;
}

// Refuses whatever the arguments are: the user is told that the media cannot be converted to this
// guideline, and nothing is read.
bool ImageReader::readConvertFile(ConvertList&, std::string, bool)
{
    MessageBox(nullptr, "平成１６年６月 地質・土質調査成果電子納品要領（案）には変換できません。", "", MB_OK | MB_ICONWARNING);
    return false;
}

bool ImageReader::readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item)
{
    AssistFileReader reader(getIRule());
    return reader.action(item, info && info->flag);
}

bool ImageReader::walk(XcsXmlNode node, bool overwrite, const std::string& xmlPath)
{
    while (!node.isNull()) {
        if (node.getFirstChild().isNull()) {
            // This branch has no step of its own, so checkEnd is relied on to move the node on; a
            // true from it ends the walk with false.
            if (checkEnd(node))
                return false;
            continue;
        }
        const std::string name = node.getValue();
        if (sameName(name, "ソフトウェア情報")) {
            if (!setBoringBaseData(node, overwrite)) {
                reportReadFailure(BORING_XML);
                // setBoringBaseData fails before it moves the node, so the step past the element
                // is made here.
                node = node.getNextSibling();
            }
        } else if (sameName(name, "ボーリング情報")) {
            // Kept because a failed setBoringInfo may have moved the node already; the walk then
            // resumes right behind this boring and still reads the later ones.
            XcsXmlNode boring = node;
            if (!setBoringInfo(node, DATA_FOLDER, xmlPath)) {
                reportReadFailure(BED_FILE);
                node = boring.getNextSibling();
            }
        } else if (sameName(name, "コメント")) {
            if (!setBoringCommentData(node, overwrite))
                reportReadFailure(BORING_XML);
            if (checkEnd(node))
                return false;
        } else {
            node = node.getFirstChild();
        }
    }
    return true;
}

bool ImageReader::setBoringBaseData(XcsXmlNode& node, bool overwrite)
{
    PelnaXmlData* record = managementRecord();
    if (!record)
        return false;
    sectionread::storeGroup(*record, node, overwrite);
    node = node.getNextSibling();
    return true;
}

bool ImageReader::setBoringInfo(XcsXmlNode& node, unsigned folderType, std::string xmlPath)
{
    // Kept to see whether the call below moved the node. If it did not, the walk would meet the
    // same boring again without end.
    const XcsXmlNode boring = node;
    if (!rules_boring_100::ImageReader::setBoringInfo(node, folderType, xmlPath))
        return false;
    // A boring without a file name was skipped where the record would have moved on.
    if (node == boring)
        node = node.getNextSibling();
    return true;
}

bool ImageReader::setBoringFileData(std::string xmlPath, unsigned& objectId, XcsXmlNode& node)
{
    PelnaXmlData* record = getPelnaXmlData(objectId);
    IPelna* boring = getIPelna(objectId);
    if (!record || !boring || !record->getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator schema(record->getSchemaMaster(), false);
    // The schema must be initialised before the loop, which asks it for the number of each simple
    // element.
    if (!schema.initData())
        return false;
    for (XcsXmlNode cursor = node.getFirstChild(); !cursor.isNull();) {
        const std::string name = cursor.getValue();
        if (cursor.getFirstChild().isNull()) {
            cursor = cursor.getNextSibling();
        } else if (sectionread::isSimple(cursor)) {
            if (sameName(name, "コメント")) {
                // Comments are not stored in the boring's record. The node is left on the first of
                // them, and walk has a branch that puts them into the management record.
                node = cursor;
                return true;
            }
            // The file-name element is the delivered name, not data of the boring.
            if (itemNumber(schema, name, brisco::SchemaMasterOperator::SCM_SPECIAL) != FILE_NAME_SPECIAL) {
                // Repeated elements are stored as a run, with the cursor passed by reference; the
                // step to the next sibling below then leads on from where it was left.
                if (isRepeatData(itemNumber(schema, name, brisco::SchemaMasterOperator::SCM_APPEARANCE)))
                    setRepeatData(record, cursor);
                else
                    record->setData(name, sectionread::textOf(cursor));
            }
            cursor = cursor.getNextSibling();
        } else if (sameName(name, "ボーリング交換用データ")) {
            // The children are stored under their own names, and one that is not simple is stored
            // as "", so that a value the record had under that name does not stand.
            for (XcsXmlNode item = cursor.getFirstChild(); !item.isNull(); item = item.getNextSibling())
                record->setData(item.getValue(), sectionread::isSimple(item) ? sectionread::textOf(item) : std::string());
            cursor = cursor.getNextSibling();
        } else if (sameName(name, "電子柱状図") || sameName(name, "電子簡略柱状図")) {
            const unsigned type = sameName(name, "電子柱状図") ? LOG_FILE : DRA_FILE;
            if (!setRegData(type, xmlPath, boring, cursor)) {
                reportReadFailure(type);
                return false;
            }
            cursor = cursor.getNextSibling();
        } else if (sameName(name, "ボーリング情報")) {
            // A boring inside a boring is none of this one's data.
            break;
        } else {
            cursor = cursor.getFirstChild();
        }
    }
    // Reached when the cursor runs out or meets a nested boring. The node then goes to the sibling
    // behind this boring.
    node = node.getNextSibling();
    return true;
}

// Without a usable schema the answer is false, and setRegFileData then stores the element as
// ordinary data.
bool ImageReader::isFileNameItem(PelnaXmlData& record, const std::string& element)
{
    if (!record.getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator schema(record.getSchemaMaster(), false);
    return schema.initData() && itemNumber(schema, element, brisco::SchemaMasterOperator::SCM_SPECIAL) == FILE_NAME_SPECIAL;
}

bool ImageReader::setRegFileData(unsigned objectId, XcsXmlNode first)
{
    PelnaXmlData* record = getPelnaXmlData(objectId);
    if (!record)
        return false;
    for (; !first.isNull(); first = first.getNextSibling()) {
        // Elements with a structure of their own are passed over, as is the file name, which
        // describes the delivery and not the record.
        if (sectionread::isSimple(first) && !isFileNameItem(*record, first.getValue()))
            record->setData(first.getValue(), sectionread::textOf(first));
    }
    return true;
}

bool ImageReader::setRepeatData(PelnaXmlData* record, XcsXmlNode& node)
{
    sectionread::storeRepeated(*record, node);
    return true;
}

bool ImageReader::setBoringCommentData(XcsXmlNode& node, bool overwrite)
{
    PelnaXmlData* record = managementRecord();
    if (!record)
        return false;
    std::list<std::string> present;
    record->getData(node.getValue(), present);
    // With overwrite false and two comments in the project, three comments in the file are all
    // left out; a project without comments takes them in either case.
    if (overwrite || present.empty())
        return setRepeatData(record, node);
    // The comments the project has stay; the walk goes on after the run.
    XcsXmlNode last = node;
    // Looks one sibling ahead so that last stays on an element of the run and does not become
    // null, since walk passes the node to checkEnd next.
    while (!last.getNextSibling().isNull() && sameName(last.getNextSibling().getValue(), node.getValue()))
        last = last.getNextSibling();
    node = last;
    return true;
}

}  // namespace rules_boring_120
