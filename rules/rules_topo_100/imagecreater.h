#pragma once
// The kind's part of the delivery image: the kind management XML without its project-only
// elements and records without files, and the kind's folders and files laid out over the media
// with the folders a new medium needs repeated after each medium break.

#include <cstdint>
#include <list>
#include <string>

#include "rules/rules_survey_100/imagecreater.h"

namespace brisco {
class PelnaXmlData;
class SchemaVersions;
class TreeNode;
}  // namespace brisco

namespace rules_topo_100 {

class ImageCreater : public rules_survey_100::KindImageCreater {
public:
    explicit ImageCreater(brisco::IRule* rule);
    ~ImageCreater() override;

    // False (1.10, 2.00: with a message) when records exist and none holds a file.
    bool createXMLData(XcsXmlDOMDocument* document) override;
    // False when a file is larger than a medium; what is listed so far stays.
    bool setImageData(brisco::ImageList& list, std::int64_t capacity, std::int64_t& rest,
                      brisco::IMAGE_INFO* info) override;
    unsigned getXMLID() override;
    bool remakeXMLFile(XcsXmlDOMDocument* document, brisco::IPelna* object, unsigned mediaNo,
                       unsigned lastMediaNo) override;
    unsigned getSchemaType() override;

protected:
    // The kind's objects that go onto the media, in tree order.
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    bool checkMediaSize(brisco::ImageList& list) override;

    brisco::TreeNode* getBaseNode();
    // Whether a result file lies anywhere below the node (the node itself not tested).
    bool hasSeikaFile(brisco::TreeNode* node);
    // Whether the DATA (or OTHRS) folder holds a lettered result of the class folder's subdivision.
    bool hasDataOtherFile(brisco::TreeNode* folder, unsigned folderType, unsigned kanriType);
    // The DATA twin of a class folder inside WORK (its path with "WORK" turned into "DATA") below
    // the folder's grandparent; null when there is none.
    brisco::TreeNode* getDataNode(brisco::TreeNode* folder);
    brisco::SchemaVersions* getSchemaVers() override;
    // Medium breaks: a new medium with the folders the next item needs.
    bool checkMediaSize(brisco::ImageList& list, brisco::IMAGE_INFO* info);
    // The n-th object (from 0) of the type in the node's subtree, main places only.
    brisco::IPelna* findIPelna(brisco::TreeNode* node, unsigned typeId, int n);
    brisco::PelnaXmlData* findPelnaXmlData(brisco::TreeNode* node, unsigned typeId, int n);

private:
    // False, after telling the user, for a result without files or (from 1.10 on) none with files.
    bool pruneRecords(XcsXmlDOMDocument* document);
    bool pruneOneHundred(XcsXmlDOMDocument* document);
    bool listed(brisco::TreeNode* node, bool kindHasFiles);
    // 2.00: the folder of the survey guideline with its management file, DTD and style sheet;
    // the kind folder with its own.
    void appendSurveyPrefix(brisco::ImageList& list, brisco::IMAGE_INFO* info);
    void appendKindPrefix(brisco::ImageList& list, brisco::IMAGE_INFO* info);
    // A break before an item of a folder: 2.00 repeats both prefixes, earlier versions the kind folder.
    void openMedium(brisco::ImageList& list, brisco::IMAGE_INFO* info);
    // A break before a file of WORK, DATA or OTHRS: the opened medium, the kind's folder of that
    // type and, for a file of a class folder, that class folder.
    void breakBefore(brisco::ImageList& list, brisco::IMAGE_INFO* info, unsigned folderType,
                     brisco::IPelna* file = nullptr);

    brisco::TreeNode* m_baseNode = nullptr;
};

}  // namespace rules_topo_100
