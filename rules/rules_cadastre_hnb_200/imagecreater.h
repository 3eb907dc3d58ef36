#pragma once
// The cadastral kind in the delivery image: its management file finished for the medium (working
// elements, result entries without files and empty optional elements removed), and the kind's
// folders and files listed with their sizes, a new medium repeating the SURVEY folder and the
// kind folder with their management files before a result file that does not fit.

#include <cstdint>
#include <list>
#include <string>

#include "rules/rules_survey_100/kindimageplacer.h"

namespace brisco {
class SchemaVersions;
class TreeNode;
}  // namespace brisco

namespace rules_cadastre_hnb_200 {

class ImageCreater : public rules_survey_100::KindImagePlacer {
public:
    explicit ImageCreater(brisco::IRule* rule);
    ~ImageCreater() override;

    // False, after telling the user, when no result entry with files is left.
    bool createXMLData(XcsXmlDOMDocument* document) override;
    brisco::SchemaVersions* getSchemaVers() override;

protected:
    PlacedKind placedKind() override;
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    // A new medium for the kind's own files: the kind folder again.
    bool checkMediaSize(brisco::ImageList& list, brisco::IMAGE_INFO* info) override;
    void openMediumFor(brisco::ImageList& list, brisco::IPelna* file, brisco::IMAGE_INFO* info) override;
    // A missing OTHRS file may be left out; the others are sized as they are.
    bool placesFile(brisco::IPelna* file, const std::string& path, brisco::IMAGE_INFO* info, bool& ignore) override;
    virtual bool checkMediaSizeForWorkSub(brisco::ImageList& list, brisco::IPelna* file, brisco::IMAGE_INFO* info);
    virtual bool checkMediaSizeForDataSub(brisco::ImageList& list, brisco::IPelna* file, brisco::IMAGE_INFO* info);
    virtual bool checkMediaSizeForOthrs(brisco::ImageList& list, brisco::IMAGE_INFO* info);

    // Whether the OTHRS folder holds results of the WORK result folder's subdivision.
    bool hasOtherFile(brisco::TreeNode* node, unsigned folderType, unsigned recordType);
    bool hasDataOtherFile(brisco::TreeNode* node, unsigned folderType, unsigned recordType);
    brisco::TreeNode* getBaseNode();
    // The DATA folder of a WORK result folder (same name below DATA); null without one.
    brisco::TreeNode* getDataNode(brisco::TreeNode* workFolder);

private:
    // The new medium and the SURVEY and kind parts that every result file's new medium repeats.
    void repeatSurveyAndKind(brisco::ImageList& list, brisco::IMAGE_INFO* info);
    bool othrsResults(brisco::TreeNode* node, unsigned folderType, unsigned recordType, bool numberedOnly);

    brisco::TreeNode* m_baseNode = nullptr;
    bool m_baseNodeSought = false;
};

}  // namespace rules_cadastre_hnb_200
