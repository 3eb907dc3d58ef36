#pragma once
// Thumbnails of a list of files made on a loader thread of their own, for
// extensions that draw file pictures outside the thumbnail view: the items
// get their pictures in list order, and the parent window is repainted after
// each. CNewThumbElement is a small record of an image file and its handle.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/panes/thumbnailplugins.h"
#include "platform/mfc/cgeometry.h"
#include "platform/mfc/cobject.h"

class CWnd;

namespace veltro {

class ThumbnailBitmap {
public:
    ThumbnailBitmap();
    virtual ~ThumbnailBitmap();
    ThumbnailBitmap(const ThumbnailBitmap&) = delete;
    ThumbnailBitmap& operator=(const ThumbnailBitmap&) = delete;

    // Reads the converter list and sets the size to 135 x 93; before any other use.
    void Init();
    ConverterList* GetExtdItem() { return &m_converters; }
    std::vector<std::unique_ptr<COrvikFileItem>>* GetFileItem() { return &m_items; }
    CSize GetBitmapSize() const { return m_size; }
    void SetBitmapSize(CSize size) { m_size = size; }
    // Null: every screen here draws in true colour, where no palette is made.
    HPALETTE GetPalette() const { return m_palette; }
    CWnd* GetParentWindow() const { return m_parent; }
    void SetParentWindow(CWnd* window) { m_parent = window; }
    // The item at `index`; null outside the items.
    COrvikFileItem* GetMatchItem(int index) const;
    // Whether the loader has finished the item's picture: only then may its bitmap be read.
    bool IsLoaded(int index) const;
    void SetExtdVisible(bool visible);
    // The object takes the item.
    void AppendFileItem(COrvikFileItem* item);
    // Starts the loader when there are items; no loader of the object may be running.
    void CreateBitmap();
    // Stops the loader and returns once it has ended; at once when none runs.
    void killThread();
    bool isLoading() const { return m_thread.joinable() && !m_finished.load(); }
    // 0x1 the file items, 0x2 the converters; the loader must not be running.
    void DeleteAllItems(unsigned long flags);

protected:
    // A palette only serves screens of 15 bits or fewer, which Qt does not drive here.
    HPALETTE CreatePalette();

private:
    void load();

    ConverterList m_converters;
    std::vector<std::unique_ptr<COrvikFileItem>> m_items;
    CSize m_size{135, 93};
    HPALETTE m_palette = nullptr;
    CWnd* m_parent = nullptr;
    // Guards the items' bitmaps, which the loader makes while others read them.
    mutable std::mutex m_bitmaps;
    std::thread m_thread;
    // Each object stops its own loader, never another object's.
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{true};
};

struct THUMB_ELEMENT {
    std::string path;
    void* image = nullptr;
};

class CNewThumbElement : public CObject {
public:
    // 0 for no element; else the path, its file name and the handle are taken: 1.
    int SetElementData(const THUMB_ELEMENT* element);
    std::string GetImageFileName() const { return m_name; }
    std::string GetImageFilePath() const { return m_path; }
    void* GetImageHandle() const { return m_image; }
    void SetImageHandle(void* image) { m_image = image; }

private:
    std::string m_path;
    std::string m_name;
    void* m_image = nullptr;
};

}  // namespace veltro
