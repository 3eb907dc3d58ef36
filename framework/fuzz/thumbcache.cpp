// The thumbnail cache's files: the input as its index, then as the bitmap
// file of a current record.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QGuiApplication>

#include "framework/panes/gtimagelist.h"
#include "fuzz/fuzzfolder.h"
#include "platform/mfc/cgdiobject.h"
#include "fuzz/fuzzreached.h"

namespace {

// Fixture built once and kept for the run: the constructor names the Qt platform before it makes
// the application, and points XDG_DATA_HOME at its own folder before any image list exists.
struct Home {
    Home()
    {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // Static because QGuiApplication keeps references to argc and argv for as long as it
        // lives.
        static int argc = 1;
        static char name[] = "thumbcache";
        static char* argv[] = {name, nullptr};
        app = new QGuiApplication(argc, argv);
        ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
        const std::string text = "drawing";
        source = folder.write("plan.dxf", reinterpret_cast<const uint8_t*>(text.data()), text.size());
        cache = folder.path() + "/QVX/GtImage";
    }
    // One record: the source, its time and bitmap number 1.
    std::string record() const
    {
        struct stat status {};
        ::stat(source.c_str(), &status);
        // A record is 268 bytes: the path padded with zeros to 260, four bytes of time and four of
        // bitmap number. The path must fit its field.
        std::string bytes(260, '\0');
        std::memcpy(bytes.data(), source.data(), source.size());
        const auto time = static_cast<uint32_t>(status.st_mtime);
        // Low byte first: a time of 0x12345678 is stored as 78 56 34 12.
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>((time >> (8 * i)) & 0xFF));
        // The explicit length keeps the three zero bytes, at which a plain literal would end.
        bytes += std::string("\x01\0\0\0", 4);
        return bytes;
    }
    QGuiApplication* app;
    FuzzFolder folder;
    std::string source;
    std::string cache;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    // The folder goes at exit; the application is left to the process's end.
    static Home home;
    veltro::CGtImageList list;
    FuzzFolder::writeFile(home.cache + "/GtIndex.lst", data, size);
    long time = 0;
    unsigned long number = 0;
    list.GetImageInfo(home.source.c_str(), time, number);
    list.GetValidateNumber();
    const std::string index = home.record();
    FuzzFolder::writeFile(home.cache + "/GtIndex.lst", reinterpret_cast<const uint8_t*>(index.data()), index.size());
    // The name matches bitmap number 1 of the record just written, which leads the lookup to this
    // file.
    FuzzFolder::writeFile(home.cache + "/00000001.bmp", data, size);
    if (HBITMAP bitmap = list.LoadImageA(home.source.c_str())) {
        // The owner deletes the bitmap when it leaves scope, so handles do not pile up over the
        // run.
        CBitmap owner;
        owner.Attach(bitmap);
    }
    return 0;
}
