#pragma once
// The report tests' project fixture with the PHOTO guideline chosen as well (which loads the photo
// module from RULES): photos and reference drawings registered and related as the user does.

#include <filesystem>
#include <list>
#include <string>
#include <vector>

#include "core/rules/imageinfo.h"
#include "rules/rules_photo_100/phototypes.h"
#include "rules/rules_report_100/tests/reportfixture.h"
#include "testreset/testshared.h"

namespace phototest {

using pelnatest::PRODUCT;
using rules_photo_100::DRA_FOLDER;
using rules_photo_100::DRAWING_FILE;
using rules_photo_100::PHOTO_DTD;
using rules_photo_100::PHOTO_FILE;
using rules_photo_100::PHOTO_FOLDER;
using rules_photo_100::PHOTO_XML;
using rules_photo_100::PIC_FOLDER;

using reporttest::readFile;
using reporttest::recordOf;
using reporttest::writeFile;

// A small JPEG of that size made by Qt's writer; `bytes` pads it with a comment to at least that size.
std::string jpegBytes(int width = 8, int height = 8, std::size_t bytes = 0);

class PhotoFixture : public reporttest::ReportFixture {
protected:
    void SetUp() override;

    // A file of the test's source folder, registered with command 24682 into the first folder of
    // the type; the object made, null when none was.
    brisco::IPelna* registerInto(unsigned folderType, const std::string& name, const std::string& content);
    brisco::IPelna* addPhoto(const std::string& name, int width = 8, int height = 8);
    brisco::IPelna* addDrawing(const std::string& name);
    // Relates the drawing to the photo with command 32772.
    bool relate(brisco::IPelna* photo, brisco::IPelna* drawing);
    // The image options of INDEX and PHOTO in root/out.
    brisco::IMAGE_INFO photoImage(long long mediaBytes = 650LL * 1024 * 1024, std::list<unsigned> options = {1, 2});
    // The delivery image of INDEX and PHOTO; false when the core refused it.
    bool writePhotoImage(const brisco::IMAGE_INFO& image);
    // Fills what a photo record requires with valid values.
    void fillPhoto(brisco::IPelna* photo, unsigned serial, const std::string& title = "着手前");
    // Fills the PHOTO.XML record's required values.
    void fillManagement();

    std::string photoTag = "DEF_2001_8";
};

}  // namespace phototest
