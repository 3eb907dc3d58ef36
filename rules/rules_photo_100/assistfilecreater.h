#pragma once
// The PHOTO folder's section of the project file, "photodata", which is also the body of the
// delivered PHOTO.XML: the base and work data of PHOTO.XML, each photo with its related reference
// drawings merged in as numbered elements, and the drawings related to no photo kept under "unreg".

#include <list>

#include "core/rules/iassistfilecreater.h"

class XcsXmlDocument;

namespace brisco {
class PelnaXmlData;
}

namespace rules_photo_100 {

class AssistFileCreater : public brisco::IAssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule);
    ~AssistFileCreater() override;

    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned pelnaId) override;

protected:
    // The blocks of the PHOTO.XML record that the document carries, appended to the section.
    virtual void appendManagement(XcsXmlDocument& document, XcsXmlNode& section, brisco::PelnaXmlData& record);
    // Merges a related drawing into the photo as 参考図N, its 参考図filepath, and 参考図N-MIME.
    virtual void mergeDrawing(XcsXmlDocument& document, XcsXmlNode& photo, const XcsXmlNode& drawing, int number);
};

}  // namespace rules_photo_100
