#pragma once
// The "photodata" section of the project file, which is also the body of PHOTO.XML: the
// management record's parts, one "写真情報" per photo with its related reference drawings
// before "撮影情報", and the unrelated reference drawings in "unreg".

#include "core/rules/iassistfilecreater.h"

namespace rules_photo_300 {

class AssistFileCreater : public brisco::IAssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule) : IAssistFileCreater(rule) {}

    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned pelnaId) override;
};

}  // namespace rules_photo_300
