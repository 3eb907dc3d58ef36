/*
 * Puts a search for photos before the 1.00 list building and answers two of its hooks for this
 * guideline.
 */
#include "rules/rules_corephoto_110/imagecreater.h"

#include "core/runtime/ipelna.h"
#include "rules/rules_corephoto_100/corephototypes.h"

namespace rules_corephoto_110 {

using brisco::IPelna;
using namespace rules_corephoto_100;

bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        // Having no photos is a success that leaves the list as it was.
        if (!searchFile(PIC_FILE))
            return true;
    } catch (...) {
        // Covers the search only; exceptions from the 1.00 call below pass through.
        return false;
    }
    return rules_corephoto_100::ImageCreater::createImageList(objects);
}

const char* ImageCreater::baseElement()
{
    return "基礎情報";
}

bool ImageCreater::repeatsGuidelineFolder()
{
    return true;
}

}  // namespace rules_corephoto_110
