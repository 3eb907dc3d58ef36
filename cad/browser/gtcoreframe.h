#pragma once
// The drawing browser's window: the folder tree on the left, the file list on the right, a
// toolbar, a status bar with a progress control and, as a file dialog, the file bar at the
// bottom. Modeless it keeps its placement in the user's settings; as a dialog it runs modally
// and OK fills the list of chosen paths.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/ccombobox.h"
#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cbutton.h"
#include "platform/mfc/cedit.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cprogressctrl.h"
#include "platform/mfc/csplitterwnd.h"
#include "platform/mfc/cstatic.h"

class COrvikDoc;
class CCadCheck;
class COrvikListView;
class COrvikTreeView;

// The placement of a window as the "WindowPos" setting holds it.
struct WINDOWPLACEMENT {
  UINT length = sizeof(WINDOWPLACEMENT);
  UINT flags = 0;
  UINT showCmd = 0;
  POINT ptMinPosition{0, 0};
  POINT ptMaxPosition{0, 0};
  RECT rcNormalPosition{0, 0, 0, 0};
};
#define WPF_RESTORETOMAXIMIZED 0x0002

class CGtStatusBar : public CStatusBar {
 public:
  BOOL Create(CWnd* parent, UINT id);
  // Range 1 .. max(n, 1), at 1, shown over the message pane.
  void ProgressStart(int n);
  void ProgressPos(int position);
  void ProgressEnd();
  CProgressCtrl& GetProgressCtrl() { return m_wndProgress; }

 protected:
  void OnSize(UINT type, int cx, int cy) override;

 private:
  CProgressCtrl m_wndProgress;
};

// The file name, the file types and OK and Cancel of the dialog mode.
class CFileDialogBar : public CControlBar {
 public:
  static constexpr int HEIGHT = 70;

  BOOL Create(CWnd* parent, UINT id);
  // Laid out by its frame above the status bar, not among the docked bars.
  int barHeight() const override { return 0; }
  CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
  // Loading fills the type lists from m_strFilter and selects m_nFilterIndex; saving reads it.
  void UpdateData(BOOL save);
  // The extensions of a type (".dxf"; "." for "*.*").
  std::vector<std::string> Extensions(int type);
  // Selects the first type with an extension that ends `name`; false when none does.
  bool MatchType(const std::string& name);

  CEdit& NameEdit() { return m_name; }
  CComboBox& TypeList() { return m_types; }
  CButton& OkButton() { return m_ok; }

  std::string m_strFilter;
  int m_nFilterIndex = 0;

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  CStatic m_nameLabel;
  CEdit m_name;
  CStatic m_typeLabel;
  CComboBox m_types;
  CComboBox m_patterns;
  CButton m_ok;
  CButton m_cancel;
};

class CGtCoreFrame : public CFrameWnd {
  DECLARE_DYNCREATE(CGtCoreFrame)
 public:
  CGtCoreFrame();
  ~CGtCoreFrame() override;

  int m_bMultiSelect = 1;
  int m_nInitView = 0;
  int m_nInitEdge = 0;
  int m_nInitColumn[4] = {100, 100, 120, 110};
  int m_nInitSort = 0;
  int m_nInitOrder = 0;
  int m_nHelpID = 0;
  std::string m_szModuleDir;
  std::vector<std::string> m_listPathName;
  int m_bModeless = 1;
  int m_bInitializing = 0;
  // Set while a CAD standard check runs.
  CCadCheck* m_pCheckThread = nullptr;
  int m_nCurrentCommand = -1;
  CGtStatusBar m_wndStatusBar;
  CToolBar m_wndToolBar;
  CFileDialogBar m_wndFileBar;
  CSplitterWnd m_wndSplitter;

  // The document the panes show; the frame makes its own when none is given before creation.
  void SetDocument(COrvikDoc* document) { m_pDocument = document; }
  COrvikDoc* GetDocument() const { return m_pDocument; }

  void SetFilter(const char* filter);
  void SetOKButtonName(const char* name);
  int GetFilterIndex();
  void SetFilterIndex(int index);
  void SetPath(const char* path);
  void SetInitDir(const char* path);
  int GetInitView() const;
  void SetInitView(int details);
  int GetInitEdge() const;
  void SetInitEdge(int width);
  int GetInitColumn(int column);
  void SetInitColumn(int column, int width);
  int GetInitSort() const;
  void SetInitSort(int key);
  int GetInitOrder() const;
  void SetInitOrder(int order);
  // The "WindowPos" entry of the user's settings: placement and view settings.
  BOOL LoadWindowPlacement(WINDOWPLACEMENT* placement);
  BOOL SaveWindowPlacement(const WINDOWPLACEMENT* placement);
  COrvikTreeView* GetTreeView() const;
  COrvikListView* GetListView() const;
  CFileDialogBar* GetFileBar() { return &m_wndFileBar; }

  // Lets the views build the tree and the list.
  void InitialUpdateFrame();
  // The dialog mode's modal loop; its result once the frame ends it.
  int RunModalLoop();
  void EndModalLoop(int result);
  bool InModalLoop() const { return m_modal; }
  int ModalResult() const { return m_nModalResult; }
  // Tells a running check to stop.
  void StopCheck();

  BOOL PreTranslateMessage(MSG* message) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  // The bars as the base lays them out, then the file bar between the panes and the status bar.
  void RecalcLayout(BOOL notify = TRUE) override;

 protected:
  void OnShowWindow(BOOL show, UINT status) override;
  int OnCreate(LPCREATESTRUCT create) override;
  BOOL OnCreateClient(LPCREATESTRUCT create, CCreateContext* context) override;
  void OnClose() override;

 private:
  void onView(bool details);
  void onRefresh();
  void onTypeChosen();
  void onOK();
  void onCancel();
  void onCadCheck();
  void onExtensions();
  void showSelectionNames(bool pressOK);
  LRESULT onCloseRequest();
  LRESULT onProgress(WPARAM stage, LPARAM value);
  void showBusyCursor(bool busy);
  // Tab between the tree, the list and (as a dialog) the file bar; false: the normal route.
  bool cycleFocus(bool shift);
  void focusTree();
  void focusList();

  COrvikDoc* m_pDocument = nullptr;
  std::unique_ptr<COrvikDoc> m_ownDocument;
  std::unique_ptr<CCadCheck> m_checkThread;
  int m_nModalResult = 2;
  bool m_modal = false;
  bool m_modalEnded = false;
  class QEventLoop* m_loop = nullptr;
};

namespace gtcore {

// Receives the browser frame of a modal file dialog once it is shown, instead of the user: it
// types, clicks and presses OK or Cancel. A frame that the driver leaves open ends with Cancel.
using FrameModalDriver = std::function<void(CGtCoreFrame&)>;
FrameModalDriver setFrameModalDriver(FrameModalDriver driver);

}  // namespace gtcore
