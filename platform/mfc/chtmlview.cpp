/*
 * Turns a local HTML or XML file into a page and shows it in a text browser with a back and
 * forward history. renderPage does the conversion: HTML is taken as it stands, XML is transformed
 * by the style sheet it names, and XML without one is dumped as text. The view keeps file paths in
 * history_ with current_ as the position, and its navigation methods change these and then call
 * show(), which renders the file afresh. Transformations run under libxslt security preferences
 * that must be in place before a style sheet is parsed.
 */
#include "platform/mfc/chtmlview.h"

#include "platform/mfc/widgetpeer.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/xpathInternals.h>
#include <libxml/xmlIO.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <QTextBrowser>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

IMPLEMENT_DYNAMIC(CHtmlView, CView)

namespace pelna::mfc {
namespace {

namespace fs = std::filesystem;

// The deleters here let renderPage leave at any error without freeing the libxml2 and libxslt
// objects by hand.
struct DocFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
struct SheetFree {
  void operator()(xsltStylesheet* s) const { xsltFreeStylesheet(s); }
};
struct ContextFree {
  void operator()(xsltTransformContext* c) const { xsltFreeTransformContext(c); }
};
struct OutputClose {
  void operator()(xmlOutputBuffer* b) const { xmlOutputBufferClose(b); }
};

// What a transformation may read: the shown document and its style sheet (document('')).
struct Readable {
  // Both paths are in the form canonical() gives, since readOnlyOwn compares them as strings.
  std::string document;
  std::string sheet;
};

// Resolves links and dot segments so that two spellings of one file compare equal: "/m/x/../a.xsl"
// becomes "/m/a.xsl". An error gives "", which readOnlyOwn refuses.
std::string canonical(const char* path) {
  std::error_code ec;
  fs::path full = fs::weakly_canonical(fs::path(path), ec);
  return ec ? std::string() : full.string();
}

// A medium's style sheet reads nothing but the document it shows: no other file (document(),
// xsl:include and xsl:import of a file), no network, and it writes nothing.
int readOnlyOwn(xsltSecurityPrefs*, xsltTransformContext* context, const char* path) {
  // 0 refuses the read, 1 permits it. While a style sheet is being parsed there is no transform
  // context, so the files of xsl:import and xsl:include end here.
  if (!context || !context->_private || !path) return 0;
  const auto* own = static_cast<const Readable*>(context->_private);
  std::string wanted = canonical(path);
  return !wanted.empty() && (wanted == own->document || wanted == own->sheet) ? 1 : 0;
}

xsltSecurityPrefs* securityPrefs() {
  // Built on the first call and kept for the life of the process, because the library default and
  // the contexts share this one object.
  static xsltSecurityPrefs* prefs = [] {
    xsltSecurityPrefs* p = xsltNewSecurityPrefs();
    xsltSetSecurityPrefs(p, XSLT_SECPREF_READ_FILE, readOnlyOwn);
    xsltSetSecurityPrefs(p, XSLT_SECPREF_WRITE_FILE, xsltSecurityForbid);
    xsltSetSecurityPrefs(p, XSLT_SECPREF_CREATE_DIRECTORY, xsltSecurityForbid);
    xsltSetSecurityPrefs(p, XSLT_SECPREF_READ_NETWORK, xsltSecurityForbid);
    xsltSetSecurityPrefs(p, XSLT_SECPREF_WRITE_NETWORK, xsltSecurityForbid);
    return p;
  }();
  return prefs;
}

// Only the functions of XPath and XSLT themselves: an extension function (of libxslt's own or
// any other namespace) is an unknown function, and the transformation stops.
xmlXPathFunction noExtensionFunction(void*, const xmlChar*, const xmlChar*) { return nullptr; }

// The href of the document's xml-stylesheet instruction for XSL, or "".
std::string styleSheetHref(xmlDoc* document) {
  // Looks just at the document's top-level nodes, where the instruction stands. One with another
  // type, such as text/css, is passed over; one without a type is accepted.
  for (xmlNode* node = document->children; node; node = node->next) {
    if (node->type != XML_PI_NODE || xmlStrcmp(node->name, BAD_CAST "xml-stylesheet") != 0) continue;
    std::string data = node->content ? reinterpret_cast<const char*>(node->content) : "";
    // Takes the text between the quote after "name=" and the next quote of the same kind. In
    // type="text/xsl" href="a.xsl" the name href is at 16, its quote at 21 and the closing one at
    // 27, so 27 - 16 - 4 - 2 = 5 characters are taken from 22: a.xsl. A missing closing quote
    // gives "".
    auto attribute = [&data](const std::string& name) -> std::string {
      size_t at = data.find(name + "=");
      if (at == std::string::npos || at + name.size() + 1 >= data.size()) return "";
      char quote = data[at + name.size() + 1];
      size_t end = data.find(quote, at + name.size() + 2);
      return end == std::string::npos ? "" : data.substr(at + name.size() + 2, end - at - name.size() - 2);
    };
    std::string type = attribute("type");
    if (!type.empty() && type != "text/xsl" && type != "text/xml" && type != "application/xslt+xml") continue;
    return attribute("href");
  }
  return "";
}

// Binary mode keeps the bytes as they are in the file.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// On false, error holds the message to show and page is unchanged, since page is assigned just
// before the successful returns.
bool renderPage(const std::string& path, Page& page, std::string& error) {
  static std::once_flag init;
  // Parsing a style sheet has no context of its own to carry preferences, so the library default
  // must be set before the first parse; once is enough for the process.
  std::call_once(init, [] { xsltSetDefaultSecurityPrefs(securityPrefs()); });
  fs::path file(path);
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    error = "ファイルが見つかりません: " + path;
    return false;
  }
  std::string extension = file.extension().string();
  // Makes "PAGE.HTM" match ".htm". The cast to unsigned char is needed because tolower is
  // undefined for negative values other than EOF.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".htm" || extension == ".html") {
    page = Page{true, readFile(file)};
    return true;
  }
  // No network, no entity expansion, no external DTD.
  std::unique_ptr<xmlDoc, DocFree> document(
      xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!document) {
    error = "XMLファイルを読めません: " + path;
    return false;
  }
  std::string href = styleSheetHref(document.get());
  if (href.empty()) {
    // Without a style sheet the file shows as it stands, in UTF-8.
    xmlChar* text = nullptr;
    // The dump allocates the buffer, which xmlFree must release after the copy; a null buffer
    // gives an empty page.
    int size = 0;
    xmlDocDumpFormatMemoryEnc(document.get(), &text, &size, "UTF-8", 1);
    page = Page{false, text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : ""};
    xmlFree(text);
    return true;
  }
  // The style sheet is one of the file's own folder.
  if (href.find('/') != std::string::npos || href.find('\\') != std::string::npos ||
      href.find(':') != std::string::npos || href == "." || href == "..") {
    error = "スタイルシートがXMLファイルのフォルダにありません: " + href;
    return false;
  }
  // href is a bare file name by now, so "/m/a.xml" with "b.xsl" gives "/m/b.xsl". An absolute href
  // would have replaced the folder in this join.
  fs::path sheetPath = file.parent_path() / href;
  if (!fs::is_regular_file(sheetPath, ec)) {
    error = "スタイルシートが見つかりません: " + sheetPath.string();
    return false;
  }
  std::unique_ptr<xmlDoc, DocFree> sheetDocument(
      xmlReadFile(sheetPath.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!sheetDocument) {
    error = "スタイルシートを読めません: " + sheetPath.string();
    return false;
  }
  std::unique_ptr<xsltStylesheet, SheetFree> sheet(xsltParseStylesheetDoc(sheetDocument.get()));
  if (!sheet) {
    error = "スタイルシートを読めません: " + sheetPath.string();
    return false;
  }
  // Released only after a successful parse: until then sheetDocument still frees the tree on
  // return, and afterwards a second owner would free it twice.
  sheetDocument.release();  // the style sheet owns it now
  // Declared after the sheet and the document it uses, so it is destroyed before them.
  std::unique_ptr<xsltTransformContext, ContextFree> context(xsltNewTransformContext(sheet.get(), document.get()));
  if (!context) {
    error = "スタイルシートを適用できません: " + sheetPath.string();
    return false;
  }
  xsltSetCtxtSecurityPrefs(securityPrefs(), context.get());
  // readOnlyOwn reads this through _private, so it must be set before the transformation starts
  // and stay alive until it ends.
  Readable own{canonical(path.c_str()), canonical(sheetPath.c_str())};
  context->_private = &own;
  // Takes the place of the lookup in the context, so it has to follow the context's creation and
  // precede the run.
  xmlXPathRegisterFuncLookup(context->xpathCtxt, noExtensionFunction, nullptr);
  std::unique_ptr<xmlDoc, DocFree> result(
      xsltApplyStylesheetUser(sheet.get(), document.get(), nullptr, nullptr, nullptr, context.get()));
  // A result can come back even though the run was stopped, for instance by xsl:message with
  // terminate="yes", so the state is checked as well.
  if (!result || context->state != XSLT_STATE_OK) {
    error = "スタイルシートを適用できません: " + sheetPath.string();
    return false;
  }
  // A buffer without an encoder keeps the page in UTF-8, whatever encoding the sheet asks for.
  std::unique_ptr<xmlOutputBuffer, OutputClose> out(xmlAllocOutputBuffer(nullptr));
  // The sheet is passed along because its xsl:output settings decide how the result is written.
  if (!out || xsltSaveResultTo(out.get(), result.get(), sheet.get()) < 0) {
    error = "スタイルシートを適用できません: " + sheetPath.string();
    return false;
  }
  // The content belongs to the buffer, so it is copied before out closes it on return.
  page = Page{true, std::string(reinterpret_cast<const char*>(xmlOutputBufferGetContent(out.get())),
                                xmlOutputBufferGetSize(out.get()))};
  return true;
}

}  // namespace pelna::mfc

CHtmlView::CHtmlView() = default;
CHtmlView::~CHtmlView() = default;

// -1 makes the creation of the window fail. The browser is a child of the host widget, which
// deletes it.
int CHtmlView::OnCreate(LPCREATESTRUCT create) {
  if (CView::OnCreate(create) == -1) return -1;
  QWidget* host = pelna::mfc::widgetOf(m_hWnd);
  if (!host) return -1;
  browser_ = new QTextBrowser(host);
  // A click on a link does not make the browser load the target by itself; pages change through
  // the view's history.
  browser_->setOpenLinks(false);
  browser_->setGeometry(host->rect());
  browser_->show();
  return 0;
}

// A size message that finds no browser goes to the base class alone.
void CHtmlView::OnSize(UINT type, int cx, int cy) {
  CView::OnSize(type, cx, cy);
  if (browser_) browser_->setGeometry(0, 0, cx, cy);
}

// Nothing to paint here: the browser widget covers the view and draws itself.
void CHtmlView::OnDraw(CDC*) {}

// With A, B, C in the history and B shown, going to D cuts it to A, B and then appends, leaving A,
// B, D with current_ at 2. A null url is stored as "" and shows the file-not-found message.
void CHtmlView::Navigate2(LPCSTR url, DWORD, LPCSTR, LPCSTR, LPVOID, DWORD) {
  std::string target = url ? url : "";
  if (target.rfind("file:", 0) == 0) target = QUrl(QString::fromStdString(target)).toLocalFile().toStdString();
  // A new page drops the pages ahead of the current one.
  if (!history_.empty()) history_.resize(current_ + 1);
  history_.push_back(target);
  current_ = history_.size() - 1;
  show();
}

void CHtmlView::GoBack() {
  if (history_.empty() || current_ == 0) return;
  --current_;
  show();
}

// The sum is compared, rather than size minus one, so an empty history also returns here without
// wrapping below zero.
void CHtmlView::GoForward() {
  if (current_ + 1 >= history_.size()) return;
  ++current_;
  show();
}

void CHtmlView::Refresh() {
  if (!history_.empty()) show();
}

// Answers the stored path, so a file: URL comes back in its decoded form.
CString CHtmlView::GetLocationURL() const { return CString(history_.empty() ? "" : history_[current_]); }

std::string CHtmlView::shownText() const { return browser_ ? browser_->toPlainText().toStdString() : ""; }

// Needs a history that is not empty; the callers see to that.
void CHtmlView::show() {
  if (!browser_) return;
  pelna::mfc::Page page;
  std::string error;
  if (!pelna::mfc::renderPage(history_[current_], page, error)) {
    // The failure message takes the page's place, and the entry stays in the history, so Refresh
    // can try the file again.
    browser_->setPlainText(QString::fromStdString(error));
  } else if (page.html) {
    browser_->setHtml(QString::fromUtf8(page.content));
  } else {
    browser_->setPlainText(QString::fromUtf8(page.content));
  }
}
