#include "rules/rules_corephoto_110/imagecreater.h"

#include "core/runtime/ipelna.h"
#include "rules/rules_corephoto_100/corephototypes.h"
#include "rules/rules_soiltest_100/guidelinefolder.h"

namespace rules_corephoto_110 {

using brisco::IPelna;
using namespace rules_corephoto_100;

namespace {

constexpr unsigned BORING_XML = 5001;
constexpr unsigned BORING_DTD = 5002;
constexpr brisco::IMAGETYPE OBJECT = 2;

}  // namespace

bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        if (!searchFile(PIC_FILE))
            return true;
    } catch (...) {
        return false;
    }
    return rules_corephoto_100::ImageCreater::createImageList(objects);
}

const char* ImageCreater::baseElement()
{
    return "基礎情報";
}

void ImageCreater::account(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest, std::int64_t size,
                           brisco::IMAGE_INFO* info)
{
    rest -= size;
    if (rest < 0) {
        rest = mediaSize - size;
        checkMediaSize(list, info);
    }
}

bool ImageCreater::checkMediaSize(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    list.emplace_back(nullptr, brisco::NEW_MEDIUM);
    const bool withDtd = checkImageOption(info->optionIDs, 1);
    const bool withStyleSheet = checkImageOption(info->optionIDs, 2);
    if (IPelna* folder = rules_soiltest_100::guidelineFolderAbove(BORING_FOLDER)) {
        list.emplace_back(folder, OBJECT);
        list.emplace_back(getIPelna(folder, BORING_XML), OBJECT);
        if (withDtd)
            list.emplace_back(getIPelna(folder, BORING_DTD), OBJECT);
        if (withStyleSheet)
            list.emplace_back(nullptr, brisco::STYLE_SHEET);
    }
    list.emplace_back(m_pFolder, OBJECT);
    list.emplace_back(m_pManageFile, OBJECT);
    if (withDtd)
        list.emplace_back(m_pSchemaFile, OBJECT);
    if (withStyleSheet)
        list.emplace_back(nullptr, brisco::STYLE_SHEET);
    return true;
}

}  // namespace rules_corephoto_110
