/*
 * Runs a wizard as one modal dialog that is laid out at run time from the sizes of its page
 * templates. DoModal measures the pages, builds the sheet's template in memory and enters the
 * modal loop; OnInitDialog then makes the header band and shows the start page. From there the
 * buttons and the PSM_ messages lead to SetActivePage and SetWizardButtons. Pages must be added
 * and the flags in m_psh and m_psp set before DoModal, because the layout depends on them.
 */
#include "platform/mfc/cpropertysheet.h"

#include "platform/mfc/afxwin.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/cstring.h"
#include "platform/mfc/hostwidget.h"
#include "platform/win/resource.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CPropertyPageEx, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheetEx, CDialog)

namespace {

// The Wizard97 header band and the button row, in dialog units.
constexpr short HEADER_HEIGHT = 37;
// 7 units above the buttons, 14 for the buttons and 7 below them make the 28.
constexpr short BUTTON_ROW = 28;
constexpr short BUTTON_WIDTH = 50;
constexpr short BUTTON_HEIGHT = 14;
constexpr COLORREF WHITE = RGB(255, 255, 255);

// The result may be null when the module has no such dialog; the callers test for it.
std::shared_ptr<const pelna::DialogTemplate> templateOf(UINT id) {
  return pelna::findResourceAs<pelna::DialogTemplate>(pelna::currentResourceModule(), RT_DIALOG, id);
}

// Draws at the bitmap's own size, and draws nothing for a null handle or one whose size can't be
// read.
void drawBitmap(CDC& dc, HBITMAP bitmap, int x, int y) {
  CBitmap* picture = bitmap ? CBitmap::FromHandle(bitmap) : nullptr;
  BITMAP info{};
  if (!picture || !picture->GetBitmap(&info)) return;
  dc.DrawState(CPoint(x, y), CSize(info.bmWidth, info.bmHeight), bitmap, DST_BITMAP);
}

}  // namespace

// Only the template is used; the caption and header title ids are ignored.
CPropertyPageEx::CPropertyPageEx(UINT templateId, UINT, UINT, UINT) : CDialog(templateId) {}

BOOL CPropertyPageEx::OnSetActive() { return TRUE; }

BOOL CPropertyPageEx::OnKillActive() { return TRUE; }

void CPropertyPageEx::OnPaint() {
  CPaintDC dc(this);
  // Only a page without header in a Wizard97 sheet paints its own white ground and watermark.
  if (!sheet_ || !(m_psp.dwFlags & PSP_HIDEHEADER) || !(sheet_->m_psh.dwFlags & PSH_WIZARD97)) return;
  RECT client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, WHITE);
  drawBitmap(dc, sheet_->watermark(), 0, 0);
}

// The band above the interior pages: its paint is the sheet's, so that a sheet's own OnPaint
// draws its header texts into it in the sheet's coordinates.
class CPropertySheetEx::HeaderBand : public CWnd {
 public:
  explicit HeaderBand(CPropertySheetEx& sheet) : sheet_(sheet) {}

 protected:
  void OnPaint() override {
    QPainter* painter = pelna::mfc::paintingPainter(m_hWnd);
    if (!painter) return;
    // While the scope lives, the sheet's window paints with the band's painter, so the WM_PAINT
    // sent next must stay inside it. It is sent as a message to reach the OnPaint of a derived
    // sheet too.
    pelna::mfc::PaintScope scope(sheet_.m_hWnd, painter);
    sheet_.SendMessage(WM_PAINT);
  }

 private:
  CPropertySheetEx& sheet_;
};

// PSH_WIZARD97 is not set here; the caller adds it to m_psh. A caption id of 0, or one whose
// string can't be loaded, leaves the caption empty.
CPropertySheetEx::CPropertySheetEx(UINT captionId, CWnd* parent, UINT selectPage, HBITMAP watermark, HPALETTE,
                                   HBITMAP header)
    : watermark_(watermark), header_(header) {
  m_pParentWnd = parent;
  m_psh.nStartPage = selectPage;
  if (watermark) m_psh.dwFlags |= PSH_WATERMARK;
  if (header) m_psh.dwFlags |= PSH_HEADER;
  CString caption;
  if (captionId && caption.LoadString(captionId)) captionText_ = static_cast<const char*>(caption);
}

// DoModal has normally freed the band and nulled the pointer by now. The pages are not deleted:
// the sheet doesn't own them.
CPropertySheetEx::~CPropertySheetEx() { delete band_; }

// The page must not be null and must outlive its use by the sheet, which keeps just the pointer.
void CPropertySheetEx::AddPage(CPropertyPageEx* page) {
  page->sheet_ = this;
  pages_.push_back(page);
}

// Any index out of range gives null, including the -1 that active_ holds when no page is on show.
CPropertyPageEx* CPropertySheetEx::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

CPropertyPageEx* CPropertySheetEx::GetActivePage() const { return GetPage(active_); }

bool CPropertySheetEx::interior(int index) const {
  const CPropertyPageEx* page = GetPage(index);
  return page && (m_psh.dwFlags & PSH_WIZARD97) && !(page->m_psp.dwFlags & PSP_HIDEHEADER);
}

// An interior page starts one unit below the band, at 38 for a band of 37, which leaves unit 37 to
// the divider.
RECT CPropertySheetEx::pageRect(bool interiorPage) const {
  const short top = interiorPage ? static_cast<short>(headerHeight_ + 1) : 0;
  return RECT{0, top, width_, pagesHeight_};
}

// The sheet takes the widest page and the lowest page bottom. With the band, an interior page 110
// high ends at 38 + 110 = 148 and so outweighs a page of 140 that hides the header. A page without
// a template ends the call with -1 before any window is made.
INT_PTR CPropertySheetEx::DoModal() {
  width_ = 0;
  pagesHeight_ = 0;
  headerHeight_ = (m_psh.dwFlags & PSH_WIZARD97) ? HEADER_HEIGHT : 0;
  std::string font = "ＭＳ Ｐゴシック";
  WORD points = 9;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    auto t = templateOf(pages_[i]->m_nIDTemplate);
    if (!t) return -1;
    // Each page overwrites the font, so the sheet gets that of the last page.
    font = t->fontName;
    points = t->pointSize;
    width_ = std::max(width_, t->cx);
    const short top = interior(static_cast<int>(i)) ? static_cast<short>(headerHeight_ + 1) : 0;
    pagesHeight_ = std::max(pagesHeight_, static_cast<short>(top + t->cy));
  }
  const DWORD child = WS_CHILD | WS_VISIBLE;
  const short row = static_cast<short>(pagesHeight_ + 7);
  // The buttons are placed from the right edge leftwards: in a width of 300, Help starts at 243,
  // Cancel at 189, Next at 132 and Back at 82.
  const short help = static_cast<short>(width_ - 7 - BUTTON_WIDTH);
  const short cancel = static_cast<short>(help - 4 - BUTTON_WIDTH);
  const short next = static_cast<short>(cancel - 7 - BUTTON_WIDTH);
  const short back = static_cast<short>(next - BUTTON_WIDTH);
  // Finish has the same place as Next and starts without WS_VISIBLE; SetWizardButtons shows one of
  // the two at a time.
  pelna::DialogTemplate sheet{DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, width_,
                              static_cast<short>(pagesHeight_ + BUTTON_ROW), captionText_, font, points, {
      {WC_STATIC, "", IDC_WIZ_HEADER_DIVIDER, child | SS_ETCHEDHORZ, 0, 0, headerHeight_, width_, 1},
      {WC_STATIC, "", 0xFFFF, child | SS_ETCHEDHORZ, 0, 0, pagesHeight_, width_, 1},
      {WC_BUTTON, "< 戻る(&B)", ID_WIZBACK, child | WS_TABSTOP, 0, back, row, BUTTON_WIDTH, BUTTON_HEIGHT},
      {WC_BUTTON, "次へ(&N) >", ID_WIZNEXT, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, next, row, BUTTON_WIDTH,
       BUTTON_HEIGHT},
      {WC_BUTTON, "完了", ID_WIZFINISH, WS_CHILD | WS_TABSTOP, 0, next, row, BUTTON_WIDTH, BUTTON_HEIGHT},
      {WC_BUTTON, "キャンセル", IDCANCEL, child | WS_TABSTOP, 0, cancel, row, BUTTON_WIDTH, BUTTON_HEIGHT},
      {WC_BUTTON, "ヘルプ(&H)", IDHELP, child | WS_TABSTOP, 0, help, row, BUTTON_WIDTH, BUTTON_HEIGHT},
  }};
  // Relies on the header divider being the first item of the list above.
  if (!(m_psh.dwFlags & PSH_WIZARD97)) sheet.items.erase(sheet.items.begin());
  InitModalIndirect(sheet, m_pParentWnd);
  // With no active page, the first SetActivePage takes the full path and creates the page's
  // window.
  active_ = -1;
  const INT_PTR result = CDialog::DoModal();
  // Pages outlive the sheet's window, so theirs are destroyed here and a later DoModal builds them
  // afresh.
  for (CPropertyPageEx* page : pages_) {
    if (page->m_hWnd) page->DestroyWindow();
  }
  delete band_;
  band_ = nullptr;
  active_ = -1;
  return result;
}

BOOL CPropertySheetEx::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_psh.dwFlags & PSH_WIZARD97) {
    // The band must exist before SetActivePage, which shows or hides it to suit the page.
    band_ = new HeaderBand(*this);
    RECT band{0, 0, width_, headerHeight_};
    MapDialogRect(&band);
    band_->Create(AFX_WND_CLASS, "", WS_CHILD | WS_VISIBLE, band, this, 0xFFFE);
  }
  // Set before the start page is activated, so that the page's OnSetActive can still choose other
  // buttons.
  SetWizardButtons(PSWIZB_NEXT);
  SetActivePage(static_cast<int>(m_psh.nStartPage));
  return TRUE;
}

// Back on the first page asks for -1 and Next on the last for the page count; both find no page
// and change nothing. The old page may refuse through OnKillActive, and it is hidden only once the
// new page has a window, so a failed creation leaves it on show.
BOOL CPropertySheetEx::SetActivePage(int index) {
  CPropertyPageEx* page = GetPage(index);
  if (!page || !m_hWnd) return FALSE;
  CPropertyPageEx* current = GetActivePage();
  if (current == page) return page->OnSetActive();
  if (current && !current->OnKillActive()) return FALSE;
  if (!page->m_hWnd) {
    auto t = templateOf(page->m_nIDTemplate);
    if (!t) return FALSE;
    pelna::DialogTemplate placed = *t;
    const RECT area = pageRect(interior(index));
    // Turns a template made as a framed popup into a plain child. It is created invisible and
    // appears only with ShowWindow below.
    placed.style = (placed.style & ~static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME |
                                                       WS_VISIBLE)) | WS_CHILD;
    placed.x = static_cast<short>(area.left);
    placed.y = static_cast<short>(area.top);
    if (!page->CreateIndirect(placed, this)) return FALSE;
  }
  if (current) current->ShowWindow(SW_HIDE);
  // Changed before OnSetActive, so that a page asking the sheet for its active page finds itself.
  active_ = index;
  if (band_) band_->ShowWindow(interior(index) ? SW_SHOW : SW_HIDE);
  page->ShowWindow(SW_SHOW);
  page->OnSetActive();
  // A derived sheet may draw texts that differ by page, so the band is painted again after each
  // change.
  if (band_) band_->Invalidate();
  return TRUE;
}

void CPropertySheetEx::SetWizardButtons(DWORD flags) {
  CWnd* back = GetDlgItem(ID_WIZBACK);
  CWnd* next = GetDlgItem(ID_WIZNEXT);
  CWnd* finish = GetDlgItem(ID_WIZFINISH);
  if (back) back->EnableWindow((flags & PSWIZB_BACK) != 0);
  // Either finish flag swaps Next for Finish, but only PSWIZB_FINISH enables it: BACK with
  // DISABLEDFINISH (1 | 8) gives Back enabled, Next hidden and Finish shown greyed.
  const bool finishing = (flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
  if (next) {
    next->ShowWindow(finishing ? SW_HIDE : SW_SHOW);
    next->EnableWindow((flags & PSWIZB_NEXT) != 0);
  }
  if (finish) {
    finish->ShowWindow(finishing ? SW_SHOW : SW_HIDE);
    finish->EnableWindow((flags & PSWIZB_FINISH) != 0);
  }
}

BOOL CPropertySheetEx::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case ID_WIZBACK:
      SetActivePage(active_ - 1);
      return TRUE;
    case ID_WIZNEXT:
      SetActivePage(active_ + 1);
      return TRUE;
    case ID_WIZFINISH:
      // The button's id becomes the result of DoModal, which tells Finish from Cancel.
      EndDialog(ID_WIZFINISH);
      return TRUE;
    case IDCANCEL:
      EndDialog(IDCANCEL);
      return TRUE;
    case IDHELP:
      return TRUE;
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}

// The page index comes in wParam, but the button flags come in lParam.
BOOL CPropertySheetEx::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == PSM_SETCURSEL) {
    if (result) *result = SetActivePage(static_cast<int>(wParam));
    return TRUE;
  }
  if (message == PSM_SETWIZBUTTONS) {
    SetWizardButtons(static_cast<DWORD>(lParam));
    if (result) *result = 0;
    return TRUE;
  }
  return CDialog::OnWndMsg(message, wParam, lParam, result);
}

void CPropertySheetEx::OnPaint() {
  CPaintDC dc(this);
  if (!band_) return;
  RECT band;
  // The band lies at the sheet's origin, so its client rectangle holds good in the sheet's
  // coordinates too.
  band_->GetClientRect(&band);
  dc.FillSolidRect(&band, WHITE);
  CBitmap* picture = header_ ? CBitmap::FromHandle(header_) : nullptr;
  BITMAP info{};
  if (picture && picture->GetBitmap(&info)) {
    // Flush right and centred vertically: a bitmap 50 high in a band of 60 starts at y = 5.
    drawBitmap(dc, header_, band.right - info.bmWidth, (band.bottom - info.bmHeight) / 2);
  }
}
