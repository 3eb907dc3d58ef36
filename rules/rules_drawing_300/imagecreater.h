#pragma once
// The DRAWING 3.00 folder's part of the delivery image: DRAWING.XML pruned of what only the
// project keeps, the folder with its sub-folders and drawings placed on the media, each medium
// repeating the folder, DRAWING.XML, DTD, style sheet and the sub-folder of the drawing that
// opened it, and each SXF drawing that refers to a raster file delivered as a rewritten copy,
// its rasters and its attribute file beside it and named in the drawing's entry of DRAWING.XML.

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "rules/rules_drawing_100/imagecreater.h"

namespace brisco {
class TreeNode;
}

namespace rules_drawing_300 {

class ImageCreater : public rules_drawing_100::ImageCreater {
public:
    explicit ImageCreater(brisco::IRule* rule);
    ~ImageCreater() override;

    bool createXMLData(XcsXmlDOMDocument* document) override;
    bool setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                      brisco::IMAGE_INFO* info) override;
    // The tree node of the DRAWING folder, null without one.
    brisco::TreeNode* getBaseNode();
    // Whether a drawing lies anywhere below the node.
    bool hasSeikaFile(brisco::TreeNode* node);
    // The name of the sub-folder the drawing's record names; empty for one directly in DRAWING.
    std::string getSubFolderKey(brisco::IPelna* drawing);
    // The sub-folder of that name directly below the DRAWING folder, null when there is none.
    brisco::IPelna* getSubfolder(const std::string& name);

protected:
    // Nothing of DRAWING 3.00 goes into the image without a drawing.
    bool createImageList(std::list<brisco::IPelna*>& objects) override;
    // Breaks are made while the list is built (the form with the image options).
    bool checkMediaSize(brisco::ImageList& list) override;
    // A new medium: the marker, the folder, DRAWING.XML, the DTD and style sheet as the options
    // ask, and the sub-folder of that name when there is one.
    bool checkMediaSize(brisco::ImageList& list, brisco::IMAGE_INFO* info, const std::string& subfolder);

private:
    // Takes `size` from what the medium has left; below zero a new medium begins.
    void deduct(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest, std::int64_t size,
                brisco::IMAGE_INFO* info, const std::string& subfolder);
    bool listDrawing(brisco::ImageList& list, brisco::IPelna* drawing, std::int64_t mediaSize, std::int64_t& rest,
                     brisco::IMAGE_INFO* info);

    // The delivery names of the raster files the drawing refers to and that exist; `attribute`
    // the delivery name of its attribute file, when it is of SXF level 3 and has one.
    std::vector<std::string> rasterNames(brisco::IPelna* drawing, std::string& attribute);
    // Each drawing's "ラスタファイル" block and its "SAFファイル名" made of what its image
    // delivers beside it.
    void fillRasterFiles(XcsXmlDOMDocument* document);

    std::map<std::string, brisco::IPelna*> m_subfolders;
};

}  // namespace rules_drawing_300
