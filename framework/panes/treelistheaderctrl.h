#pragma once
// The header above the tree-list control's rows; every column heading is
// owner-drawn, with an optional image beside its text.

#include <unordered_map>

#include "platform/mfc/cheaderctrl.h"

class CImageList;

namespace veltro {

class TreeListHeaderCtrl : public CHeaderCtrl {
public:
    TreeListHeaderCtrl();

    CImageList* SetImageList(CImageList* list);
    // -1 when the column has none.
    int GetItemImage(int column) const;
    void SetItemImage(int column, int image);
    void SetAutofit(bool autofit);
    // Spreads the parent's client width over the columns but `except`.
    void Autofit(int except, int reserved);
    void DrawItem(LPDRAWITEMSTRUCT draw) override;

private:
    CImageList* m_imageList = nullptr;
    std::unordered_map<int, int> m_images;
    bool m_autofit = false;
};

}  // namespace veltro
