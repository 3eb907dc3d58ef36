// A thumbnail converter for the tests: a file whose name holds "red" gets a
// red picture of the asked size, "blank" gets nothing, "throw" throws, "slow"
// takes 10 ms, "held" waits until a file "release" stands beside it, so that a
// test decides when the loader goes on. The converted paths are counted.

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
}

extern "C" HBITMAP CreateFileToBitmap(const char* path, HPALETTE, int cx, int cy)
{
    ++converted;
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
    QImage image(cx, cy, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 0));
    return pelna::mfc::makeBitmap(image);
}

extern "C" int fixtureConversions()
{
    return converted.load();
}
