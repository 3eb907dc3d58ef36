#pragma once
// The PHOTO folder's part of the delivery image in 3.00: the 1.00 layout over the media with its
// medium numbers and maker block, but no entry at all without a photo, the DRA folder only where
// reference drawings exist, and "参考図フォルダ名" left out of PHOTO.XML when DRA holds none.

#include <list>

#include "rules/rules_photo_100/imagecreater.h"

namespace brisco {
class TreeNode;
}

namespace rules_photo_300 {

class ImageCreater : public rules_photo_100::ImageCreater {
public:
    using rules_photo_100::ImageCreater::ImageCreater;

    bool createXMLData(XcsXmlDOMDocument* document) override;

protected:
    bool createImageList(std::list<brisco::IPelna*>& objects) override;

    // The first node of the type in the tree; null when there is none.
    brisco::TreeNode* getTreeNode(unsigned type);
    // Whether an object of the type lies below the folder node.
    bool hasSeikaFile(brisco::TreeNode* folder, unsigned type);
};

}  // namespace rules_photo_300
