// The controls of the previews that show a file fitted to them: the drawing control over the
// fixture drawing reader, which counts each reading of a file, and the picture control over
// photos and the other pictures Qt's readers decode; each file is read once, drawn again at every
// size from that reading, read again when it changes, and what cannot be shown says why.

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "framework/panes/avviewx.h"
#include "framework/panes/dxfdrawinglibrary.h"
#include "framework/panes/picturecontrol.h"
#include "framework/panes/picturefile.h"
#include "framework/tests/settle.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/module.h"

namespace {

namespace fs = std::filesystem;

class FittedFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/fittedfiles-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        ASSERT_TRUE(frame.Create(nullptr, "preview", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
        frame.ShowWindow(SW_SHOW);
        settle();
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        settle();
        fs::remove_all(root);
    }

    std::string write(const std::string& name, const std::string& content)
    {
        const fs::path path = root / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    // A photo of 400 x 300 pixels, its left half red and its right half blue, in the format of
    // its extension (Qt writes no GIF: that one is made by hand).
    std::string writePhoto(const std::string& name)
    {
        const fs::path path = root / name;
        if (path.extension() == ".gif") {
            std::ofstream(path, std::ios::binary) << halvesGif();
            return path.string();
        }
        QImage photo(400, 300, QImage::Format_RGB32);
        QPainter painter(&photo);
        painter.fillRect(0, 0, 200, 300, Qt::red);
        painter.fillRect(200, 0, 200, 300, Qt::blue);
        painter.end();
        EXPECT_TRUE(photo.save(QString::fromStdString(path.string()))) << name;
        return path.string();
    }

    // The same picture as a GIF of four colours, each pixel a code of its own: a clear code after
    // every second keeps the codes three bits wide.
    static std::string halvesGif()
    {
        std::string codes;
        unsigned long bits = 0;
        int held = 0;
        const auto put = [&](unsigned code) {
            bits |= static_cast<unsigned long>(code) << held;
            for (held += 3; held >= 8; held -= 8, bits >>= 8)
                codes += static_cast<char>(bits & 0xFF);
        };
        constexpr unsigned CLEAR = 4, END = 5;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 400; x += 2) {
                put(CLEAR);
                put(x < 200 ? 1 : 2);
                put(x + 1 < 200 ? 1 : 2);
            }
        }
        put(END);
        if (held > 0)
            codes += static_cast<char>(bits & 0xFF);
        std::string gif("GIF89a\x90\x01\x2c\x01\x81\x00\x00", 13);
        gif += std::string("\x00\x00\x00\xff\x00\x00\x00\x00\xff\xff\xff\xff", 12);
        gif += std::string("\x2c\x00\x00\x00\x00\x90\x01\x2c\x01\x00\x02", 11);
        for (std::size_t at = 0; at < codes.size(); at += 255) {
            const std::string block = codes.substr(at, 255);
            gif += static_cast<char>(block.size());
            gif += block;
        }
        gif += std::string("\x00\x3b", 2);
        return gif;
    }

    // The control shows its file in its place; after each of the sizes it is moved to and drawn
    // at, as its view does.
    template <class Control>
    void resize(Control& control, QSize size)
    {
        control.MoveWindow(0, 0, size.width(), size.height());
        control.Update();
    }

    // Runs the events until `changed` holds; the watch of a file reports its change by an event.
    static void awaitChange(const std::function<bool()>& changed)
    {
        for (int round = 0; round < 100 && !changed(); ++round)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

    fs::path root;
    CFrameWnd frame;
};

using FixtureCount = int (*)();

// The box of the pixels that are not dark.
QRect brightBox(const QImage& picture)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) > 40 || qRed(picture.pixel(x, y)) > 90 || qBlue(picture.pixel(x, y)) > 90)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The photo of writePhoto fills its place by its narrower fit, keeps its 4:3, stands in the
// middle on black, its red half left of its blue half.
void expectPhotoFitted(const QImage& shown, QSize place, const std::string& what)
{
    SCOPED_TRACE(what);
    ASSERT_EQ(shown.size(), place);
    const QRect box = brightBox(shown);
    const QSize expected = QSize(400, 300).scaled(place, Qt::KeepAspectRatio);
    EXPECT_NEAR(box.width(), expected.width(), 3);
    EXPECT_NEAR(box.height(), expected.height(), 3);
    EXPECT_NEAR(box.center().x(), place.width() / 2.0, 2.0);
    EXPECT_NEAR(box.center().y(), place.height() / 2.0, 2.0);
    const QColor left = shown.pixelColor(box.left() + box.width() / 4, box.center().y());
    const QColor right = shown.pixelColor(box.right() - box.width() / 4, box.center().y());
    EXPECT_GT(left.red(), 200);
    EXPECT_LT(left.blue(), 60);
    EXPECT_GT(right.blue(), 200);
    EXPECT_LT(right.red(), 60);
    EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFF, 0u) << "the ground is black";
}

// However often its view is resized, a drawing is read once; saved again, it is read again.
TEST_F(FittedFiles, aDrawingIsReadOnceWhileItsControlIsResizedAndAgainWhenItChanges)
{
    const std::string fixture = std::string(PELNA_TEST_BINARY_DIR) + "/modules/fixture_thumbnails.so";
    HMODULE counted = ::LoadLibrary(fixture.c_str());
    ASSERT_NE(counted, nullptr);
    const auto readings = reinterpret_cast<FixtureCount>(::GetProcAddress(counted, "fixtureReadings"));
    ASSERT_NE(readings, nullptr);
    veltro::DxfDrawingLibrary reader(fixture);
    veltro::CAvViewX control(reader);
    ASSERT_TRUE(control.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &frame, 1000));
    const std::string plan = write("red-plan.dxf", "0\nSECTION\n");
    const int before = readings();
    ASSERT_TRUE(control.SetSrc(plan));
    EXPECT_EQ(control.picture().size(), QSize(200, 100));
    for (const QSize size : {QSize(640, 480), QSize(300, 400), QSize(120, 90), QSize(700, 200)}) {
        resize(control, size);
        ASSERT_EQ(control.picture().size(), size);
        EXPECT_EQ(control.picture().pixel(size.width() / 2, size.height() / 2), qRgb(255, 0, 0));
    }
    // Shown again as it stands, as a refresh of its view asks.
    EXPECT_TRUE(control.SetSrc(plan));
    EXPECT_EQ(readings() - before, 1) << "one reading for the file as it stands";

    write("red-plan.dxf", "0\nSECTION\n0\nEOF\n");
    awaitChange([&] { return readings() - before == 2; });
    EXPECT_EQ(readings() - before, 2) << "the saved file is read again";
    resize(control, QSize(320, 240));
    EXPECT_EQ(control.picture().size(), QSize(320, 240));
    EXPECT_EQ(readings() - before, 2);
    control.DestroyWindow();
    ::FreeLibrary(counted);
}

// A reader that lacks one of the drawing's functions is not taken, and says which.
TEST_F(FittedFiles, aDrawingReaderWithoutItsFunctionsIsNotLoaded)
{
    veltro::DxfDrawingLibrary other(pelna::moduleFileName(GetModuleHandle("pelnaui.so")));
    EXPECT_FALSE(other.load());
    EXPECT_NE(other.problem().find("GtOpenDrawing"), std::string::npos) << other.problem();
    veltro::CAvViewX control(other);
    EXPECT_FALSE(control.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), &frame, 1000));
}

// Photos and the other kinds of picture, each read once, fitted at every size it is shown at.
TEST_F(FittedFiles, picturesOfEveryKindAreShownFittedAtEverySizeFromOneReading)
{
    for (const char* name : {"現場写真.jpg", "PHOTO.JPG", "plan.png", "scan.bmp", "sketch.gif"}) {
        const std::string path = writePhoto(name);
        ASSERT_TRUE(veltro::isPictureFile(path)) << name;
        veltro::PictureControl control;
        ASSERT_TRUE(control.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 300), &frame, 1000));
        EXPECT_TRUE(control.SetSrc(path)) << name;
        expectPhotoFitted(control.picture(), QSize(200, 300), std::string(name) + " shown");
        for (const QSize size : {QSize(600, 200), QSize(90, 90), QSize(800, 500)}) {
            resize(control, size);
            expectPhotoFitted(control.picture(), size, std::string(name) + " resized");
        }
        EXPECT_EQ(control.readings(), 1) << name;
        EXPECT_TRUE(control.reason().empty()) << control.reason();
        if (const char* folder = std::getenv("PELNA_SHOT_DIR"))
            control.picture().save(QString::fromUtf8(folder) + "/fitted-" + QString::fromStdString(fs::path(path).extension().string().substr(1)) + ".png");
        control.DestroyWindow();
    }
}

// A photo whose camera recorded it turned stands upright, in its turned proportions.
TEST_F(FittedFiles, aPhotoStandsAsItsCameraRecordedIt)
{
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::white);
    const fs::path path = root / "turned.jpg";
    QImageWriter writer(QString::fromStdString(path.string()));
    ASSERT_TRUE(writer.supportsOption(QImageIOHandler::ImageTransformation)) << "the JPEG writer records a turn";
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(photo));
    veltro::PictureControl control;
    ASSERT_TRUE(control.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 600), &frame, 1000));
    ASSERT_TRUE(control.SetSrc(path.string()));
    const QRect box = brightBox(control.picture());
    EXPECT_NEAR(box.width(), 450, 3) << "300 turned wide of 400 high, fitted into 600 high";
    EXPECT_NEAR(box.height(), 600, 3);
    // Read scaled down to a bound, the turn is kept too.
    const QImage small = veltro::readPicture(path.string(), QSize(120, 120));
    EXPECT_EQ(small.size(), QSize(90, 120));
    control.DestroyWindow();
}

// A photo that does not decode and one gone from its place say why in the picture's place; the
// photo saved whole is then shown.
TEST_F(FittedFiles, aPictureThatCannotBeShownSaysWhyInItsPlace)
{
    const std::string broken = write("broken.jpg", "not a photo");
    const std::string gone = (root / "gone.png").string();
    struct Case {
        std::string path;
        std::string reason;
    };
    for (const Case& c : {Case{broken, "画像として読み込めません: " + broken}, Case{gone, "ファイルが見つかりません: " + gone}}) {
        veltro::PictureControl control;
        ASSERT_TRUE(control.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &frame, 1000));
        EXPECT_FALSE(control.SetSrc(c.path));
        EXPECT_TRUE(control.picture().isNull());
        EXPECT_EQ(control.reason(), c.reason);
        resize(control, QSize(400, 300));
        EXPECT_EQ(control.reason(), c.reason) << "resized, it still says why";
        control.DestroyWindow();
    }
    veltro::PictureControl control;
    ASSERT_TRUE(control.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &frame, 1000));
    EXPECT_FALSE(control.SetSrc(broken));
    writePhoto("broken.jpg");
    awaitChange([&] { return !control.picture().isNull(); });
    expectPhotoFitted(control.picture(), QSize(300, 200), "saved whole");
    EXPECT_EQ(control.readings(), 2);
    control.DestroyWindow();
}

}  // namespace
