#pragma once
// What the survey kinds' image creaters share in placing the kind on the media: the management
// file with its DTD and style sheet as the options ask, and each result file, every one charged
// against the rest of the medium; one that does not fit opens a new medium, which the kind
// starts with the folders the object needs. A kind answers its types, whether a file is placed
// and the folders a new medium repeats.

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "rules/rules_survey_100/imagecreater.h"

namespace brisco {
class TreeNode;
}

namespace rules_survey_100 {

class KindImagePlacer : public KindImageCreater {
public:
    bool setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                      brisco::IMAGE_INFO* info) override;
    unsigned getXMLID() override;
    unsigned getSchemaType() override;
    // The kinds deliver their management file as it is written.
    bool remakeXMLFile(XcsXmlDOMDocument* document, brisco::IPelna* object, unsigned mediaNo,
                       unsigned lastMediaNo) override;
    // Whether a result file lies anywhere below the node; a null node holds none.
    bool hasSeikaFile(brisco::TreeNode* node);

protected:
    explicit KindImagePlacer(brisco::IRule* rule);

    // The kind as the placement knows it.
    struct PlacedKind {
        unsigned schemaType = 0;
        unsigned managementFile = 0;
        unsigned managementDtd = 0;
        std::set<unsigned> resultFiles;
    };

    virtual PlacedKind placedKind() = 0;
    // placedKind(), asked once.
    const PlacedKind& kindPlaced();
    // The kind places no entries of its own at the start of the image.
    bool checkMediaSize(brisco::ImageList& list) override;
    // The entries that open a new medium for the kind's own files: the medium, the kind folder.
    virtual bool checkMediaSize(brisco::ImageList& list, brisco::IMAGE_INFO* info) = 0;
    // The entries that open a new medium for the result file: those above and its folders.
    virtual void openMediumFor(brisco::ImageList& list, brisco::IPelna* file, brisco::IMAGE_INFO* info) = 0;
    // Whether the result file at the path (empty without a real file) goes onto the media; a
    // missing file may ask the user, whose "ignore all" `ignore` keeps for the rest of the kind.
    virtual bool placesFile(brisco::IPelna* file, const std::string& path, brisco::IMAGE_INFO* info, bool& ignore) = 0;

private:
    std::optional<PlacedKind> m_kind;
};

}  // namespace rules_survey_100
