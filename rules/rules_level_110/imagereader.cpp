/*
 * Fills in what the 1.10 edition answers differently when a levelling medium is read: the schema
 * version, manual files, section conversion and the subdivision of an entry. addSaikubunTag joins
 * the entry's own record, the survey class master and the name of the entry's first file into a
 * subdivision name. It writes that name to the entry only when a subdivision file so named stands
 * directly under the base node.
 */
#include "rules/rules_level_110/imagereader.h"

#include <memory>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "rules/rules_level_100/levelcommon.h"
#include "rules/rules_level_100/levelelements.h"
#include "rules/rules_level_100/leveltypes.h"
#include "rules/rules_survey_100/classmaster.h"

namespace rules_level_110 {

using brisco::IPelna;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;
using namespace rules_level_100;

std::string ImageReader::schemaVersion() const
{
    return "1.1";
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
    // The WORK class gives the first part of the subdivision name, and front() below needs a list
    // that is not empty.
    if (work.empty())
        return;
    const std::string subdivisionClass = work.front().getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString();
    TreeNode* first = entryNode->getFirstChild();
    IPelna* firstFile = first ? first->getReference() : nullptr;
    std::string fileName = dataOf(firstFile, RESULT_FILE_NAME_ELEMENT);
    // With no first file the name stays empty, and then no item below can match, since each
    // position is past its end.
    if (fileName.empty() && firstFile)
        fileName = firstFile->getName();
    for (const brisco::MasterData& item : items) {
        const std::string pattern = item.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
        // The place of the "?" tells which character of the file name counts. With the pattern
        // "S?KAB", the file "SBKAB001.PDF" and a WORK class named "W_", the position is 1, the
        // character "B" and the name sought "W_B".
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
            // The first subdivision found settles the entry; an item whose subdivision does not
            // exist leaves the turn to the next item.
            return;
        }
    }
}

bool ImageReader::createConvertList(std::string path, ConvertList& list)
{
    // The qualified call goes straight to the survey kinds' reader, past any override in
    // rules_level_100.
    return surveykind::ImageReader::createConvertList(path, list);
}

bool ImageReader::readConvertFile(ConvertList& list, std::string path, bool flag)
{
    return surveykind::ImageReader::readConvertFile(list, path, flag);
}

}  // namespace rules_level_110
