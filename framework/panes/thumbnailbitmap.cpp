/*
 * Makes the pictures of a list of files one after another on a thread the object owns.
 * CreateBitmap starts load(), which walks the items in list order, converts each file that has no
 * picture yet and queues a repaint of the parent window; killThread raises a stop flag, keeps the
 * event loop turning and joins. The loader reads the items, converters, size and parent window
 * without a lock, so they are set before CreateBitmap and left alone until killThread has
 * returned.
 */
#include "framework/panes/thumbnailbitmap.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <chrono>

#include "platform/mfc/cwnd.h"
#include "platform/win/window.h"

namespace veltro {

ThumbnailBitmap::ThumbnailBitmap() = default;

ThumbnailBitmap::~ThumbnailBitmap()
{
    killThread();
    DeleteAllItems(0x1 | 0x2);
}

void ThumbnailBitmap::Init()
{
    m_converters = readConverterList();
    m_size = CSize(135, 93);
    m_parent = nullptr;
    m_palette = CreatePalette();
}

HPALETTE ThumbnailBitmap::CreatePalette()
{
    return nullptr;
}

COrvikFileItem* ThumbnailBitmap::GetMatchItem(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return nullptr;
    return m_items[static_cast<std::size_t>(index)].get();
}

bool ThumbnailBitmap::IsLoaded(int index) const
{
    COrvikFileItem* item = GetMatchItem(index);
    std::lock_guard<std::mutex> lock(m_bitmaps);
    return item && item->GetBitmap().GetSafeHandle();
}

void ThumbnailBitmap::SetExtdVisible(bool visible)
{
    for (const auto& converter : m_converters)
        converter->enabled = visible ? 1 : 0;
}

void ThumbnailBitmap::AppendFileItem(COrvikFileItem* item)
{
    if (item)
        m_items.emplace_back(item);
}

void ThumbnailBitmap::DeleteAllItems(unsigned long flags)
{
    if (flags & 0x1)
        m_items.clear();
    if (flags & 0x2)
        m_converters.clear();
}

void ThumbnailBitmap::CreateBitmap()
{
    // A loader that has ended stays joinable until killThread joins it, so until then a second
    // call does nothing; assigning to a joinable std::thread would end the program.
    if (m_items.empty() || m_thread.joinable())
        return;
    m_stop = false;
    m_finished = false;
    m_thread = std::thread([this] { load(); });
}

void ThumbnailBitmap::killThread()
{
    if (!m_thread.joinable())
        return;
    m_stop = true;
    // The loader may be waiting for the user-interface thread to draw a file's icon.
    while (!m_finished.load()) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    m_thread.join();
}

void ThumbnailBitmap::load()
{
    const HWND parent = m_parent ? m_parent->GetSafeHwnd() : nullptr;
    try {
        SetExtdVisible(true);
        for (const auto& item : m_items) {
            bool missing = false;
            {
                std::lock_guard<std::mutex> lock(m_bitmaps);
                missing = !item->GetBitmap().GetSafeHandle();
            }
            if (missing) {
                // Converted outside the lock: an icon makes the loader wait for the user-interface
                // thread, and that thread would deadlock if it were waiting for the mutex in
                // IsLoaded.
                CBitmap made;
                convertFileToBitmap(m_converters, item->path, made, m_size.cx, m_size.cy, m_palette);
                std::lock_guard<std::mutex> lock(m_bitmaps);
                item->GetBitmap().Attach(made.Detach());
            }
            // Tested after the item, so a conversion under way is completed and its bitmap kept
            // before the loop ends.
            if (m_stop.load())
                break;
            // The window is repainted on its own thread, and only while it still exists.
            if (parent && QCoreApplication::instance())
                QMetaObject::invokeMethod(QCoreApplication::instance(), [parent] {
                    if (::IsWindow(parent))
                        ::InvalidateRect(parent, nullptr, TRUE);
                });
        }
    } catch (...) {
    }
    // Also reached after an exception; killThread waits for this flag before it joins.
    m_finished = true;
}

int CNewThumbElement::SetElementData(const THUMB_ELEMENT* element)
{
    if (!element)
        return 0;
    m_path = element->path;
    m_image = element->image;
    const std::string::size_type slash = m_path.find_last_of('/');
    m_name = slash == std::string::npos ? m_path : m_path.substr(slash + 1);
    return 1;
}

}  // namespace veltro
