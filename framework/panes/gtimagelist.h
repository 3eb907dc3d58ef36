#pragma once
// The thumbnail cache: one BMP file per cached source file in a folder below
// the user's data folder, and the index "GtIndex.lst" of fixed records that
// maps each source path, with its modification time when it was cached, to
// the number of its BMP file. Each thread makes its own object.

#include <string>

#include "platform/mfc/gdi.h"

namespace veltro {

class CGtImageList {
public:
    enum STATUS : unsigned long { CURRENT = 0, BITMAP_MISSING = 1, CHANGED = 2, NOT_CACHED = 4 };
    static constexpr long DEFAULT_MAX = 5000;

    CGtImageList();
    virtual ~CGtImageList() = default;
    CGtImageList(const CGtImageList&) = delete;
    CGtImageList& operator=(const CGtImageList&) = delete;

    // `time` and `number` receive the record's for every answer but NOT_CACHED.
    unsigned long GetImageInfo(const char* path, long& time, unsigned long& number);
    // The smallest positive number no record holds.
    unsigned long GetValidateNumber();
    // The cached thumbnail, the caller's; null unless it is current and its file reads whole.
    HBITMAP LoadImageA(const char* path);
    // 1 when the entry is current afterwards; the bitmap stays the caller's.
    int SaveImage(const char* path, HDC dc, HBITMAP bitmap);

    const std::string& folder() const { return m_folder; }
    long getMax() const { return m_max; }
    std::string bitmapPath(unsigned long number) const;

private:
    std::string m_folder;
    long m_max = DEFAULT_MAX;
};

}  // namespace veltro
