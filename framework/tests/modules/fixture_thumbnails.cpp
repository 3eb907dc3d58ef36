// A thumbnail converter for the tests: a file whose name holds "red" gets a
// red picture of the asked size, "blank" gets nothing, "throw" throws, "slow"
// takes 10 ms, "held" waits until a file "release" stands beside it, so that a
// test decides when the loader goes on. The converted paths are counted. As
// the drawing reader of the drawing preview, a "red" file opens as a drawing
// drawn red at any size; every reading of a file, by either, is counted.

#include <QImage>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/mfc/cgdiobject.h"

namespace {
std::atomic<int> converted{0};
std::atomic<int> readings{0};

QImage redPicture(int cx, int cy)
{
    QImage image(cx, cy, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 0));
    return image;
}
}  // namespace

extern "C" HBITMAP CreateFileToBitmap(const char* path, HPALETTE, int cx, int cy)
{
    ++converted;
    ++readings;
    const std::string name = path ? path : "";
    if (name.find("throw") != std::string::npos)
        throw std::runtime_error("converter failed");
    if (name.find("slow") != std::string::npos)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (name.find("held") != std::string::npos) {
        const std::filesystem::path release = std::filesystem::path(name).parent_path() / "release";
        while (!std::filesystem::exists(release))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (name.find("red") == std::string::npos)
        return nullptr;
    return pelna::mfc::makeBitmap(redPicture(cx, cy));
}

extern "C" void* GtOpenDrawing(const char* path)
{
    ++readings;
    const std::string name = path ? path : "";
    return name.find("red") == std::string::npos ? nullptr : new std::string(name);
}

extern "C" HBITMAP GtDrawDrawing(void* drawing, int cx, int cy)
{
    return drawing && cx > 0 && cy > 0 ? pelna::mfc::makeBitmap(redPicture(cx, cy)) : nullptr;
}

extern "C" void GtCloseDrawing(void* drawing)
{
    delete static_cast<std::string*>(drawing);
}

extern "C" int fixtureReadings()
{
    return readings.load();
}

extern "C" int fixtureConversions()
{
    return converted.load();
}
