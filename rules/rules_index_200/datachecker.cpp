#include "rules/rules_index_200/datachecker.h"

namespace rules_index_200 {

namespace {

const std::vector<DataChecker::FolderRule> folderRules = {
    {"報告書フォルダ名", "REPORT"},
    {"報告書オリジナルファイルフォルダ名", "REPORT/ORG"},
    {"図面フォルダ名", "DRAWING"},
    {"写真フォルダ名", "PHOTO"},
    {"測量データフォルダ名", "SURVEY"},
    {"地質データフォルダ名", "BORING"},
};

}  // namespace

void DataChecker::checkObject(brisco::IPelna* object)
{
    checkDTDVersion(object);
    checkLocation(object);
    checkXmlData(object);
}

const std::vector<DataChecker::FolderRule>& DataChecker::specFolderRules() const
{
    return folderRules;
}

}  // namespace rules_index_200
