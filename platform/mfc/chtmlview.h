#pragma once
// CHtmlView: a view that shows a page. A management XML file is shown through the XSL style
// sheet its xml-stylesheet instruction names (libxslt applies it; the sheet must lie in the
// file's own folder), an HTML file as it is; the page goes to a QTextBrowser filling the view.
// What cannot be shown (a missing file, broken XML, no usable style sheet) shows a message
// saying so. The view keeps its own back and forward history.

#include "platform/mfc/cview.h"

#include <QPointer>

#include <string>
#include <vector>

class QTextBrowser;

class CHtmlView : public CView {
  DECLARE_DYNAMIC(CHtmlView)
 public:
  CHtmlView();
  ~CHtmlView() override;

  // `url`: a file path or a file: URL. The other arguments of the browser are not used here.
  void Navigate2(LPCSTR url, DWORD flags = 0, LPCSTR targetFrame = nullptr, LPCSTR headers = nullptr,
                 LPVOID postData = nullptr, DWORD postDataLength = 0);
  void GoBack();
  void GoForward();
  // Reads the current page's file again.
  void Refresh();
  CString GetLocationURL() const;
  // The page as the browser shows it (plain text), for tests and the clipboard.
  std::string shownText() const;

  void OnDraw(CDC* dc) override;

 protected:
  int OnCreate(LPCREATESTRUCT create) override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  void show();
  // Goes with the view's widget.
  QPointer<QTextBrowser> browser_;
  std::vector<std::string> history_;
  size_t current_ = 0;
};

namespace pelna::mfc {

// What a page shows: HTML, or plain text (an XML file that names no style sheet, as it stands).
struct Page {
  bool html = true;
  std::string content;
};
// The page of an XML file through the style sheet of its xml-stylesheet instruction, of an XML
// file without one, or of an HTML file; false with `error` set when the file cannot be shown.
bool renderPage(const std::string& path, Page& page, std::string& error);

}  // namespace pelna::mfc
