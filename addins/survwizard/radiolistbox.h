#pragma once
// The list of survey areas: each item drawn with a radio mark, ticked for the selected one, and
// the list's horizontal extent kept at its widest text.

#include "platform/mfc/clistbox.h"
#include "platform/mfc/gdi.h"

namespace SurveyOp01 {

class CRadioListBox : public CListBox {
public:
    // The widest item's text plus the mark's 16 pixels, as the list last set it.
    int horizontalExtent() const { return m_extent; }
    virtual void DrawItem(LPDRAWITEMSTRUCT draw);

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    int itemWidth(const CString& text);

    // The character height of the list's font, measured at the first draw.
    int m_charHeight = 0;
    int m_extent = 0;
};

}  // namespace SurveyOp01
