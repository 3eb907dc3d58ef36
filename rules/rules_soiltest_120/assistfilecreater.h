#pragma once
// The soil-test folder's section "GRNDTEST" of a 1.20 project file: the management record's
// children; after "基礎情報" each data-sheet folder's record, holding its data sheets' records,
// which hold their exchange files' data before "試験コード", their related sample photos before
// "各種試験コメント" and their store folder's graph and sketch images; unrelated photos in "unreg";
// the result lists' records in "test_stlist".

#include <list>

#include "rules/rules_soiltest_100/assistfilecreater.h"

namespace rules_soiltest_120 {

class AssistFileCreater : public rules_soiltest_100::AssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule);
    ~AssistFileCreater() override;

    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned pelnaId) override;

    // The data sheet's store folder; null when it has none.
    static brisco::IPelna* getTSFolder(brisco::IPelna* dataSheetFile);

protected:
    // Into `target` (graph_image or sketch_image): whether the store folder has a place-holder
    // of that type ("1") or not ("0"), then the records of the images below every one of them.
    bool settingImageFile(XcsXmlNode target, brisco::IPelna* storeFolder, unsigned placeholderType,
                          XcsXmlDocument& document);
    // The test entry's element of that name (graph_image, sketch_image), made in its
    // "store_folder" when the sheet's record has none.
    static XcsXmlNode imagesElement(XcsXmlNode& testEntry, const char* name, XcsXmlDocument& document);
};

}  // namespace rules_soiltest_120
