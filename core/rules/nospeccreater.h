#pragma once
// An image creater of no guideline: it writes no management file and can
// list the empty folders of an object type so that they are made in the image.

#include "core/rules/iimagecreater.h"

namespace brisco {

class NoSpecCreater : public IImageCreater {
public:
    NoSpecCreater();
    ~NoSpecCreater() override;

    bool action(std::string& text) override;
    bool createXMLData(XcsXmlDOMDocument* document) override;
    bool setImageData(ImageList& list, std::int64_t usable, std::int64_t& remaining, IMAGE_INFO* info) override;
    unsigned getXMLID() override;
    bool remakeXML() override;
    bool remakeXMLFile(XcsXmlDOMDocument* document, IPelna* object, unsigned mediaNo, unsigned lastMediaNo) override;
    unsigned getSchemaType() override;

    // Appends (folder, 2) for the first node of the type: the node alone when it has no
    // children, else every folder of its subtree in walk order.
    void setEmptyFolderList(ImageList& list, unsigned typeId);
    // The first tree node of that type, or null.
    TreeNode* getEmptyFolderData(unsigned typeId);

protected:
    bool createImageList(std::list<IPelna*>& objects) override;
    bool checkMediaSize(ImageList& list) override;
};

} // namespace brisco
