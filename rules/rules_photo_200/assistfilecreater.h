#pragma once
// The PHOTO 2.00 section "photodata": the DTD version and the three general blocks of PHOTO.XML,
// each photo with the whole records of its related drawings ("付加情報") before its "撮影情報".

#include "rules/rules_photo_100/assistfilecreater.h"

namespace rules_photo_200 {

class AssistFileCreater : public rules_photo_100::AssistFileCreater {
public:
    using rules_photo_100::AssistFileCreater::AssistFileCreater;

protected:
    void appendManagement(XcsXmlDocument& document, XcsXmlNode& section, brisco::PelnaXmlData& record) override;
    void mergeDrawing(XcsXmlDocument& document, XcsXmlNode& photo, const XcsXmlNode& drawing, int number) override;
};

}  // namespace rules_photo_200
