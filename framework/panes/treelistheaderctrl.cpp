/*
 * Draws the column headings and can scale the columns to the parent window's width. SetItemImage
 * records an image index per column and marks the heading owner-drawn, which makes Windows ask for
 * DrawItem; that reads the index back and takes the picture from the list given to SetImageList.
 * Autofit does nothing until SetAutofit has switched it on and the header has a window and a
 * parent.
 */
#include "framework/panes/treelistheaderctrl.h"

#include <string>

#include "platform/mfc/cdc.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cimagelist.h"
#include "platform/mfc/gdi.h"
#include "platform/win/message.h"

#include <QImage>

namespace veltro {

TreeListHeaderCtrl::TreeListHeaderCtrl() = default;

// Stores the pointer alone and hands back the earlier one. Neither list is freed here, so the
// current one must stay alive while headings are drawn.
CImageList* TreeListHeaderCtrl::SetImageList(CImageList* list)
{
    CImageList* previous = m_imageList;
    m_imageList = list;
    return previous;
}

int TreeListHeaderCtrl::GetItemImage(int column) const
{
    const auto found = m_images.find(column);
    return found == m_images.end() ? -1 : found->second;
}

void TreeListHeaderCtrl::SetItemImage(int column, int image)
{
    m_images[column] = image;
    if (!m_hWnd)
        return;
    HDITEM item{};
    item.mask = HDI_FORMAT;
    // The format is read first so that the owner-draw flag joins the justification bits DrawItem
    // needs.
    if (GetItem(column, &item)) {
        item.fmt |= HDF_OWNERDRAW;
        SetItem(column, &item);
    }
    Invalidate();
}

void TreeListHeaderCtrl::SetAutofit(bool autofit)
{
    m_autofit = autofit;
    Autofit(-1, 0);
}

void TreeListHeaderCtrl::Autofit(int except, int reserved)
{
    if (!m_autofit || !m_hWnd || !GetParent())
        return;
    SendMessage(WM_SETREDRAW, FALSE, 0);
    CRect client;
    GetParent()->GetClientRect(&client);
    // `reserved` is the width kept for the column left out. With a client width of 400 and 100
    // reserved, 300 is shared: two other columns of 50 and 100 become 300 * 50 / 150 = 100 and
    // 200.
    const int available = client.Width() - (except != -1 ? reserved : 0);
    int sum = 0;
    const int count = GetItemCount();
    for (int i = 0; i < count; ++i) {
        HDITEM item{};
        item.mask = HDI_WIDTH;
        if (i != except && GetItem(i, &item))
            sum += item.cxy;
    }
    // A zero sum would mean a division by zero below, and an equal one needs no change.
    if (sum != 0 && sum != available) {
        for (int i = 0; i < count; ++i) {
            HDITEM item{};
            item.mask = HDI_WIDTH;
            if (i == except || !GetItem(i, &item))
                continue;
            item.cxy = available * item.cxy / sum;
            SetItem(i, &item);
        }
    }
    SendMessage(WM_SETREDRAW, TRUE, 0);
    Invalidate();
}

void TreeListHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT draw)
{
    CDC* dc = draw ? CDC::FromHandle(draw->hDC) : nullptr;
    if (!dc)
        return;
    const int saved = dc->SaveDC();
    CRgn region;
    region.CreateRectRgnIndirect(&draw->rcItem);
    dc->SelectClipRgn(&region);

    char text[256] = {0};
    HDITEM item{};
    item.mask = HDI_TEXT | HDI_FORMAT;
    item.pszText = text;
    item.cchTextMax = 255;
    GetItem(static_cast<int>(draw->itemID), &item);

    CFont font;
    LOGFONT logFont{};
    CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)))->GetLogFont(&logFont);
    font.CreateFontIndirect(&logFont);
    dc->SelectObject(&font);
    // Two space widths, measured after the font is selected because the result depends on it.
    const int margin = 2 * dc->GetTextExtent(" ", 1).cx;

    UINT format = 0x8924;
    const int justify = item.fmt & HDF_JUSTIFYMASK;
    if (justify == HDF_CENTER)
        format |= DT_CENTER;
    else if (justify == HDF_RIGHT)
        format |= DT_RIGHT;

    CRect rect(draw->rcItem);
    if (draw->itemState & ODS_SELECTED)
        rect.OffsetRect(1, 2);
    rect.left += margin;
    rect.right -= margin;

    const int image = GetItemImage(static_cast<int>(draw->itemID));
    if (m_imageList && image != -1) {
        const int firstChar = text[0] ? dc->GetTextExtent(text, 1).cx : 0;
        const int imageWidth = m_imageList->image(image).width();
        const int x = justify == HDF_RIGHT ? rect.left + margin : rect.right - 2 * firstChar;
        m_imageList->Draw(dc, image, CPoint(x, margin / 3), ILD_TRANSPARENT);
        rect.left += margin / 2 + imageWidth;
    }
    if (rect.right > rect.left) {
        dc->SetBkMode(TRANSPARENT);
        dc->DrawText(text, static_cast<int>(std::string(text).size()), &rect, format);
    }
    // Puts the caller's font back before the local one is destroyed, along with the clipping and
    // background mode.
    dc->RestoreDC(saved);
}

}  // namespace veltro
