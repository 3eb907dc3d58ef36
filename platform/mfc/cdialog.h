#pragma once
// CDialog: a dialog built from its template (controls placed in dialog units of the dialog's
// font), modeless (Create) or modal (DoModal). DoModal runs the Qt dialog in the program; a test
// installs a modal driver that gets the initialised dialog and decides the result. Asked from
// another thread, the dialog runs on the user-interface thread while the caller waits.

#include "platform/mfc/cwnd.h"
#include "platform/mfc/dialogtemplate.h"

#include <functional>
#include <memory>

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog();
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // Modeless, from the template of the current resource module.
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  BOOL CreateIndirect(const pelna::DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
  // DoModal then builds the dialog from this template instead of a resource.
  BOOL InitModalIndirect(const pelna::DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
  virtual INT_PTR DoModal();
  void EndDialog(int result);
  void MapDialogRect(LPRECT rect) const;

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  UINT m_nIDHelp = 0;

 protected:
  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;
  int m_nModalResult = -1;

 private:
  BOOL build(const pelna::DialogTemplate& dialogTemplate, CWnd* parent);
  std::shared_ptr<const pelna::DialogTemplate> indirect_;
  bool running_ = false;
  SIZE baseUnits_{0, 0};
};

namespace pelna::mfc {

// Receives each modal dialog after OnInitDialog, on the user-interface thread; it sets controls,
// presses buttons (which end the dialog) or calls EndDialog. A dialog that the driver leaves open
// ends with -1 and a message on standard error.
using ModalDriver = std::function<void(CDialog&)>;
ModalDriver setModalDriver(ModalDriver driver);

// Installs a driver for its lifetime.
class ModalDriverScope {
 public:
  explicit ModalDriverScope(ModalDriver driver);
  ~ModalDriverScope();
  ModalDriverScope(const ModalDriverScope&) = delete;
  ModalDriverScope& operator=(const ModalDriverScope&) = delete;

 private:
  ModalDriver previous_;
};

}  // namespace pelna::mfc
