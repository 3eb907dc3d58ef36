#pragma once
// What the thumbnail views share: the converter plug-ins listed per file
// extension under "Parts Extent List" in the machine registry, the file items
// that carry a file and its bitmap, and the conversion of one file into a
// bitmap: a photo or another picture file drawn itself when no plug-in draws it, the file's icon
// otherwise.

#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/gdi.h"
#include "platform/win/types.h"

namespace veltro {

// One converter: the file-name ending it serves and its plug-in, null when it has none usable.
class COrvikExtdItem {
public:
    COrvikExtdItem(std::string extension, HMODULE module, int enabled);
    ~COrvikExtdItem();
    COrvikExtdItem(const COrvikExtdItem&) = delete;
    COrvikExtdItem& operator=(const COrvikExtdItem&) = delete;

    std::string extension;
    HMODULE module = nullptr;
    int enabled = 1;
};

struct FILELIST_INFO {
    std::string path;
    std::string reserved1;
    std::string reserved2;
    // The project object of the file; 0 for a file outside the project.
    unsigned objectId = 0;
};

class COrvikFileItem : public FILELIST_INFO {
public:
    COrvikFileItem(const FILELIST_INFO* info, HBITMAP bitmap);
    FILELIST_INFO& GetInfoFile() { return *this; }
    CBitmap& GetBitmap() { return m_bitmap; }

private:
    CBitmap m_bitmap;
};

using ConverterList = std::vector<std::unique_ptr<COrvikExtdItem>>;

// The converters of the registry in their order; one ".qmf" entry without plug-in when none is listed.
ConverterList readConverterList();

// Makes `bitmap` (empty on entry) the file's picture of cx × cy: true when a plug-in drew it or it
// is a picture file fitted on black, false when the file's icon was used or `bitmap` held one
// already. After a plug-in that drew
// nothing, the thread's last error is the one it left (0 when it gave no reason).
bool convertFileToBitmap(const ConverterList& converters, const std::string& path, CBitmap& bitmap, int cx, int cy,
                         HPALETTE palette);

// The desktop's icon of the file's type, centred on the window colour.
void makeIconBitmap(const std::string& path, CBitmap& bitmap, int cx, int cy);

}  // namespace veltro
