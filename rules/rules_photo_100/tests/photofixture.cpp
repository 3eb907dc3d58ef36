/*
 * Puts photos and drawings into a test project by running the application's commands, so that the
 * tests work on objects made the way a user makes them. A JPEG is generated in memory, written to
 * the source folder and registered; the new object is found by comparing the files of that type
 * before and after. The fill methods then put values into the records, and the image methods write
 * the delivery. SetUp must have run first, since the folders and records are looked up in the
 * project it builds.
 */
#include "photofixture.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include "core/rules/imageoperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/win/scriptedmessagebox.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace phototest {

std::string jpegBytes(int width, int height, std::size_t bytes)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    if (bytes > 0)
        writer.setText("Comment", QString(static_cast<int>(bytes), QChar('x')));
    writer.write(image);
    return data.toStdString();
}

void PhotoFixture::SetUp()
{
    // Set before the base SetUp runs, so that the project is made with the photo guideline already
    // chosen.
    moreGuidelines = {{PHOTO_FOLDER, photoTag}};
    ReportFixture::SetUp();
}

IPelna* PhotoFixture::registerInto(unsigned folderType, const std::string& name, const std::string& content)
{
    const fs::path file = root / "source" / name;
    writeFile(file, content);
    // A folder type plus one has to be the type of the files in it. The count tells whether the
    // command added something, as it may succeed without making an object.
    const std::size_t before = all(folderType + 1).size();
    auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
    bag->setParameter("Path", new std::string(file.string()), nullptr);
    bag->setTarget(new unsigned(first(folderType)->getID()));
    if (!veltro::processCommandWithParameter(24682, bag))
        return nullptr;
    const auto made = all(folderType + 1);
    return made.size() > before ? made.back() : nullptr;
}

IPelna* PhotoFixture::addPhoto(const std::string& name, int width, int height)
{
    return registerInto(PIC_FOLDER, name, jpegBytes(width, height));
}

IPelna* PhotoFixture::addDrawing(const std::string& name)
{
    return registerInto(DRA_FOLDER, name, jpegBytes(16, 16));
}

bool PhotoFixture::relate(IPelna* photo, IPelna* drawing)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, 32772, 1});
    // The photo is the target and the drawing the parameter.
    bag->setTarget(new unsigned(photo->getID()));
    bag->setParameter("ObjectID", new unsigned(drawing->getID()), nullptr);
    return veltro::processCommandWithParameter(32772, bag);
}

IMAGE_INFO PhotoFixture::photoImage(long long mediaBytes, std::list<unsigned> options)
{
    IMAGE_INFO image = imageInfo(std::move(options));
    image.mediaSize = mediaBytes;
    image.specIDs = {1001, PHOTO_FOLDER};
    return image;
}

bool PhotoFixture::writePhotoImage(const IMAGE_INFO& image)
{
    // createImage takes a pointer to a non-const structure, so the caller's options stay
    // untouched.
    IMAGE_INFO copy = image;
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    return ImageOperator(PRODUCT).createImage(&copy, written);
}

void PhotoFixture::fillPhoto(IPelna* photo, unsigned serial, const std::string& title)
{
    PelnaXmlData& record = recordOf(photo);
    record.setData("シリアル番号", std::to_string(serial));
    record.setData("写真-大分類", "工事");
    record.setData("写真タイトル", title);
    record.setData("撮影年月日", "2001-08-01");
}

void PhotoFixture::fillManagement()
{
    recordOf(first(PHOTO_XML)).setData("工事件名", "国道改良工事");
}

}  // namespace phototest
