#pragma once
// The levelling folder in the delivery image: which of its folders and files go on the media and
// where a new medium opens (2.00 repeats the SURVEY and kind management files on each), and the
// delivered form of its management file.

#include <list>
#include <string>

#include "rules/rules_survey_100/kindimageplacer.h"

namespace brisco {
class SchemaVersions;
}

namespace rules_level_100 {

class ImageCreater : public rules_survey_100::KindImagePlacer {
public:
    explicit ImageCreater(brisco::IRule* rule);
    ~ImageCreater() override;

    bool createXMLData(XcsXmlDOMDocument* document) override;

protected:
    PlacedKind placedKind() override;
    bool createImageList(std::list<brisco::IPelna*>& objects) override;

    // The new-medium steps: a medium start and the folders an entry needs on it.
    bool checkMediaSize(brisco::ImageList& list, brisco::IMAGE_INFO* info) override;
    void openMediumFor(brisco::ImageList& list, brisco::IPelna* file, brisco::IMAGE_INFO* info) override;
    // A missing file is asked about, the user's "ignore all" holding for the rest of the kind.
    bool placesFile(brisco::IPelna* file, const std::string& path, brisco::IMAGE_INFO* info, bool& ignore) override;
    bool checkMediaSizeForWorkSub(brisco::ImageList& list, brisco::IPelna* file, brisco::IMAGE_INFO* info);
    bool checkMediaSizeForDataSub(brisco::ImageList& list, brisco::IPelna* file, brisco::IMAGE_INFO* info);
    bool checkMediaSizeForOthrs(brisco::ImageList& list, brisco::IMAGE_INFO* info);
    brisco::TreeNode* getBaseNode();
    brisco::SchemaVersions* getSchemaVers() override;
    // The DATA subdivision folder of the same path as a WORK one.
    brisco::TreeNode* getDataNode(brisco::TreeNode* workSubfolder);
    // Whether an OTHRS result entry of the WORK subdivision folder's subdivision holds files.
    bool hasOtherFile(brisco::TreeNode* workSubfolder, unsigned othrsFolderType, unsigned othrsEntryType);
    // The object of the (n+1)-th main node of the type below the node.
    brisco::IPelna* findIPelna(brisco::TreeNode* node, unsigned type, int n);

private:
    bool chosen(brisco::TreeNode* node, bool hasResults);
    // 2.00: the SURVEY folder with its management file, DTD and style sheet.
    void appendSurveyPart(brisco::ImageList& list, brisco::IMAGE_INFO* info);
    bool subFolderStep(brisco::ImageList& list, brisco::IPelna* file, unsigned folderType, brisco::IMAGE_INFO* info);
    void appendKindManagement(brisco::ImageList& list, brisco::IMAGE_INFO* info);

    brisco::TreeNode* m_baseNode = nullptr;
};

}  // namespace rules_level_100
