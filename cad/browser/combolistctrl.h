#pragma once
// The list of the CAD check settings: a double click on a row's second column opens a drop-down
// of names over that cell; the name chosen there becomes the cell's text.

#include "platform/mfc/ccombobox.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/clistctrl.h"

class CComboListCtrl : public CListCtrl {
 public:
  static constexpr UINT COMBO_ID = 2002;
  static constexpr int NAME_COLUMN = 1;

  // Makes the hidden drop-down and sets the font and the styles, once the list's window exists.
  BOOL Initialize();
  CComboBox& DropDown() { return m_combo; }
  BOOL DestroyWindow() override;

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnSetFocus(CWnd* previous) override;

 private:
  void openAt(int row);
  // Over the selected row's name cell, hidden when no row is selected.
  void followSelection();

  CComboBox m_combo;
  CFont m_font;
  HFONT m_previousFont = nullptr;
};
