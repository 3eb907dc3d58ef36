#pragma once
// The kind folder's part of the delivery image: its management file pruned of what only the
// project keeps and of result entries without files, and the kind's folders and files placed on
// the media, with the folders a file needs repeated at each new medium. The kind's model names
// the types; an edition that places or prunes otherwise derives and overrides the hooks.

#include <cstdint>
#include <list>
#include <string>

#include "rules/rules_survey_100/kindimageplacer.h"

namespace brisco {
class PelnaXmlData;
class SchemaVersions;
}  // namespace brisco

namespace surveykind {

struct KindModel;

class ImageCreater : public rules_survey_100::KindImagePlacer {
public:
    explicit ImageCreater(brisco::IRule* rule);
    ~ImageCreater() override;

    bool createXMLData(XcsXmlDOMDocument* document) override;

    brisco::TreeNode* getBaseNode();
    brisco::IPelna* findIPelna(brisco::TreeNode* node, unsigned typeId, int n);
    brisco::PelnaXmlData* findPelnaXmlData(brisco::TreeNode* node, unsigned typeId, int n);
    brisco::SchemaVersions* getSchemaVers() override;
    // The DATA twin of a WORK sub-folder; null when there is none.
    brisco::TreeNode* getDataNode(brisco::TreeNode* node);
    // Whether the WORK sub-folder is needed for results kept in the kind's OTHRS folder.
    bool hasOtherFile(brisco::TreeNode* node, unsigned othrsType, unsigned othrsEntryType);

protected:
    const KindModel& kind();

    PlacedKind placedKind() override;
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    // The entries that open a new medium: the kind folder, then what the file needs below it.
    bool checkMediaSize(brisco::ImageList& list, brisco::IMAGE_INFO* info) override;
    void openMediumFor(brisco::ImageList& list, brisco::IPelna* file, brisco::IMAGE_INFO* info) override;
    bool placesFile(brisco::IPelna* file, const std::string& path, brisco::IMAGE_INFO* info, bool& ignore) override;
    virtual bool checkMediaSizeForWorkSub(brisco::ImageList& list, brisco::IPelna* object, brisco::IMAGE_INFO* info);
    virtual bool checkMediaSizeForDataSub(brisco::ImageList& list, brisco::IPelna* object, brisco::IMAGE_INFO* info);
    virtual bool checkMediaSizeForOthrs(brisco::ImageList& list, brisco::IMAGE_INFO* info);
    // The new medium a file below WORK, DATA or OTHRS opens, ahead of the folders the file needs:
    // by default that of the management file.
    virtual void openResultMedium(brisco::ImageList& list, brisco::IMAGE_INFO* info);

    // The steps of createXMLData between the removal of the project-only elements and that of the
    // empty optional ones; false stops there (a result entry without files, or none with files).
    virtual bool pruneResults(XcsXmlDOMDocument* document);
    // Whether the walk places the object of the type; `results`: the kind folder holds a result file.
    virtual bool placed(brisco::TreeNode* node, unsigned type, bool results);
    // Whether an OTHRS class must be marked "?" in the class master for a WORK sub-folder to be placed.
    virtual bool othrsNeedsMark() const;
    // Whether a missing result file is asked about (abort, retry, ignore); without the question the
    // size of a missing file raises the core's exception and ends the image.
    virtual bool asksForMissingFiles() const;

    // The 1.00 shape: a result detail whose file count is empty or 0 refuses the image, naming it;
    // the count of result kinds follows the details; folders are placed only where files lie below.
    bool pruneCountedResults(XcsXmlDOMDocument* document);
    bool placedIn100(brisco::TreeNode* node, unsigned type, bool results);

    // The object's grandparent in the tree (a result file's sub-folder); null when it has none.
    static brisco::IPelna* grandparentOf(brisco::IPelna* object);

private:
    brisco::TreeNode* m_baseNode = nullptr;
};

}  // namespace surveykind
