#include "rules/rules_boreother_110/imagecreater.h"

#include "rules/rules_soiltest_100/guidelinefolder.h"

namespace rules_boreother_110 {

using brisco::IPelna;

namespace {

constexpr unsigned BORING_FOLDER = 5000;
constexpr unsigned BORING_XML = 5001;
constexpr unsigned BORING_DTD = 5002;
constexpr brisco::IMAGETYPE OTHRS_OBJECT = 2;

}  // namespace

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
        list.emplace_back(folder, OTHRS_OBJECT);
        list.emplace_back(getIPelna(folder, BORING_XML), OTHRS_OBJECT);
        if (withDtd)
            list.emplace_back(getIPelna(folder, BORING_DTD), OTHRS_OBJECT);
        if (withStyleSheet)
            list.emplace_back(nullptr, brisco::STYLE_SHEET);
    }
    list.emplace_back(m_pFolder, OTHRS_OBJECT);
    list.emplace_back(m_pManageFile, OTHRS_OBJECT);
    if (withDtd)
        list.emplace_back(m_pSchemaFile, OTHRS_OBJECT);
    if (withStyleSheet)
        list.emplace_back(nullptr, brisco::STYLE_SHEET);
    return true;
}

}  // namespace rules_boreother_110
