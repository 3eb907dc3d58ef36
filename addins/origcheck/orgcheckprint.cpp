/*
 * Lays the findings out as a table on a printer context that writes to a PDF file. Margins,
 * columns and font size are derived from the resolution and page size the context reports. The
 * font must be selected before the row height is measured, and each page opened by startPage is
 * closed before the next one or before EndDoc.
 */
#include "addins/origcheck/orgcheckprint.h"

#include "addins/origcheck/orgcheckinfo.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/gdi.h"

namespace OrgCheck {

namespace {

const char* const HEADERS[] = {"ファイル名", "ページ番号", "禁則文字", "ファイルパス"};
// Shares of the printable width, in hundredths.
const int COLUMN_SHARES[] = {22, 14, 12, 52};

}  // namespace

bool printFindings(OrgCheckInfoManager& findings, const std::string& documentName, const std::string& pdfPath)
{
    CDC dc;
    if (!dc.CreateDC(nullptr, nullptr, pdfPath.c_str(), nullptr))
        return false;
    const int dpi = dc.GetDeviceCaps(LOGPIXELSX);
    const int margin = dpi;  // 1440 twips
    const int right = dc.GetDeviceCaps(HORZRES) - margin;
    const int bottom = dc.GetDeviceCaps(VERTRES) - margin;
    CFont font;
    // A negative height asks for the character height without internal leading. Ten points at 72
    // to the inch give 6000 / 72 = 83 dots at 600 dpi.
    font.CreateFont(-(dpi * 10 / 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "IPAGothic");
    if (dc.StartDoc(documentName.c_str()) <= 0)
        return false;
    CFont* previous = dc.SelectObject(&font);
    // One and a half text heights make a row, so a height of 80 gives 120. The length 3 is the
    // byte count of this character in UTF-8.
    const int rowHeight = dc.GetTextExtent("禁", 3).cy * 3 / 2;
    int columnLeft[4];
    for (int column = 0, left = margin; column < 4; ++column) {
        columnLeft[column] = left;
        // Example: margin 600 and right 4360 leave 3760 dots; the first column takes 3760 * 22 /
        // 100 = 827, so the second starts at 1427.
        left += (right - margin) * COLUMN_SHARES[column] / 100;
    }
    auto drawRow = [&](int top, const std::string* texts) {
        for (int column = 0; column < 4; ++column)
            dc.TextOut(columnLeft[column], top, texts[column].c_str(), static_cast<int>(texts[column].size()));
    };
    auto startPage = [&]() {
        dc.StartPage();
        const std::string header[] = {HEADERS[0], HEADERS[1], HEADERS[2], HEADERS[3]};
        drawRow(margin, header);
        // The rule lies a sixth of a row above the first finding: for a row of 120 it is drawn 100
        // below the margin.
        dc.MoveTo(margin, margin + rowHeight - rowHeight / 6);
        dc.LineTo(right, margin + rowHeight - rowHeight / 6);
        return margin + rowHeight;
    };
    // The first page opens before the loop, so an empty list still prints a page with the header.
    int top = startPage();
    for (unsigned i = 0; i < findings.getCount(); ++i) {
        // The row's lower edge is tested, so a row that would cross the bottom margin moves whole
        // to the next page.
        if (top + rowHeight > bottom) {
            dc.EndPage();
            top = startPage();
        }
        const OrgCheckInfo& item = *findings.getItem(i);
        const std::string texts[] = {item.name, item.page, item.character, item.path};
        drawRow(top, texts);
        top += rowHeight;
    }
    dc.EndPage();
    // The old font goes back first because font is destroyed before dc, and GDI objects must not
    // be deleted while selected.
    dc.SelectObject(previous);
    return dc.EndDoc() > 0;
}

}  // namespace OrgCheck
