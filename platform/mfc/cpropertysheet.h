#pragma once
// CPropertySheetEx and CPropertyPageEx in the wizard style: the sheet is a dialog whose pages are
// child dialogs built from their templates on first activation, with the wizard buttons (Back,
// Next, Finish, Cancel, Help) below them. In the Wizard97 style a header band with the header
// bitmap lies above the interior pages, ended by the divider 12327; the pages that hide the
// header cover the band and show the watermark bitmap at their left.

#include "platform/mfc/cdialog.h"
#include "platform/mfc/gdi.h"

#include <string>
#include <vector>

#define PSH_WIZARD97 0x01000000
#define PSH_WATERMARK 0x00008000
#define PSH_HEADER 0x00080000
#define PSP_HASHELP 0x00000020
#define PSP_HIDEHEADER 0x00000800
#define PSM_SETCURSEL (WM_USER + 101)
#define PSM_SETWIZBUTTONS (WM_USER + 112)
#define PSWIZB_BACK 0x00000001
#define PSWIZB_NEXT 0x00000002
#define PSWIZB_FINISH 0x00000004
#define PSWIZB_DISABLEDFINISH 0x00000008
#define ID_WIZBACK 12323
#define ID_WIZNEXT 12324
#define ID_WIZFINISH 12325
#define IDC_WIZ_HEADER_DIVIDER 12327
#ifndef IDHELP
#define IDHELP 9
#endif

class CPropertySheetEx;

struct PROPSHEETPAGE_FLAGS {
  DWORD dwFlags = 0;
};

struct PROPSHEETHEADER_FLAGS {
  DWORD dwFlags = 0;
  UINT nStartPage = 0;
};

class CPropertyPageEx : public CDialog {
  DECLARE_DYNAMIC(CPropertyPageEx)
 public:
  explicit CPropertyPageEx(UINT templateId, UINT captionId = 0, UINT headerTitleId = 0, UINT headerSubTitleId = 0);

  // The page becomes the one on show (TRUE lets it).
  virtual BOOL OnSetActive();
  virtual BOOL OnKillActive();
  CPropertySheetEx* GetSheet() const { return sheet_; }

  PROPSHEETPAGE_FLAGS m_psp;

 protected:
  void OnPaint() override;
  // The cancel of a page is the sheet's: Escape and Enter never end a page by themselves.
  void OnOK() override {}
  void OnCancel() override {}

 private:
  friend class CPropertySheetEx;
  CPropertySheetEx* sheet_ = nullptr;
};

class CPropertySheetEx : public CDialog {
  DECLARE_DYNAMIC(CPropertySheetEx)
 public:
  CPropertySheetEx(UINT captionId, CWnd* parent, UINT selectPage, HBITMAP watermark, HPALETTE palette,
                   HBITMAP header);
  ~CPropertySheetEx() override;

  void AddPage(CPropertyPageEx* page);
  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  CPropertyPageEx* GetPage(int index) const;
  CPropertyPageEx* GetActivePage() const;
  int GetActiveIndex() const { return active_; }
  // Shows the page (its window made on first use) after the one on show has let go.
  BOOL SetActivePage(int index);
  void SetWizardButtons(DWORD flags);
  HBITMAP watermark() const { return watermark_; }

  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  PROPSHEETHEADER_FLAGS m_psh;

 protected:
  // Paints the header band (white, the header bitmap at its right); called for the band's paint.
  void OnPaint() override;

 private:
  class HeaderBand;
  bool interior(int index) const;
  RECT pageRect(bool interiorPage) const;
  std::vector<CPropertyPageEx*> pages_;
  int active_ = -1;
  HBITMAP watermark_;
  HBITMAP header_;
  std::string captionText_;
  HeaderBand* band_ = nullptr;
  // Sheet layout in dialog units.
  short width_ = 0;
  short headerHeight_ = 0;
  short pagesHeight_ = 0;
};
