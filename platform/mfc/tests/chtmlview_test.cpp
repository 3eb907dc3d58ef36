#include "platform/mfc/chtmlview.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/widgetpeer.h"
#include "qtenvironment.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using mfctest::settle;

class PreviewView : public CHtmlView {
  DECLARE_DYNCREATE(PreviewView)
};
IMPLEMENT_DYNCREATE(PreviewView, CHtmlView)

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A preview folder as the file preview writes it: the management file of the shipped INDEX 3.00
// set with a style-sheet reference, its DTD and style sheet beside it.
struct PreviewFolder : ::testing::Test {
  void SetUp() override {
    folder = fs::path(PELNA_TEST_BINARY_DIR) / "htmlview";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::path set = fs::path(PELNA_SOURCE_DIR) / "master" / "1009" / "schema" / "INDEX" / "V300";
    fs::copy_file(set / "INDE_D03.XSL", folder / "INDE_D03.XSL");
    fs::copy_file(set / "INDE_D03.DTD", folder / "INDE_D03.DTD");
    std::string xml = readFile(fs::path(PELNA_SOURCE_DIR) / "master" / "tests" / "examples" / "INDEX" / "V300" / "INDEX_D.XML");
    size_t declaration = xml.find("?>");
    ASSERT_NE(declaration, std::string::npos);
    writeWithSheet("INDEX_D.XML", xml, declaration + 2, "INDE_D03.XSL");
    writeWithSheet("OUTSIDE.XML", xml, declaration + 2, "../INDE_D03.XSL");
    std::ofstream(folder / "PLAIN.XML", std::ios::binary) << xml;
    std::ofstream(folder / "BROKEN.XML") << "<?xml version=\"1.0\"?><gyomudata><基礎情報>";
  }
  void writeWithSheet(const char* name, const std::string& xml, size_t at, const char* href) {
    std::ofstream(folder / name, std::ios::binary)
        << xml.substr(0, at) << "\r\n<?xml-stylesheet type=\"text/xsl\" href=\"" << href << "\"?>" << xml.substr(at);
  }
  fs::path folder;
};

TEST_F(PreviewFolder, ShowsAManagementFileThroughItsStyleSheet) {
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, "XMLプレビュー", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480)));
  CCreateContext context;
  context.m_pNewViewClass = RUNTIME_CLASS(PreviewView);
  auto* view = dynamic_cast<CHtmlView*>(frame->CreateView(&context));
  ASSERT_NE(view, nullptr);
  frame->RecalcLayout();
  frame->ShowWindow(SW_SHOW);

  std::string index = (folder / "INDEX_D.XML").string();
  view->Navigate2(index.c_str());
  settle();
  std::string shown = view->shownText();
  // Element names and values of the Shift_JIS file, laid out by the style sheet.
  EXPECT_NE(shown.find("メディア番号"), std::string::npos) << shown;
  EXPECT_NE(shown.find("業務名称"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("xsl:"), std::string::npos);
  EXPECT_STREQ(view->GetLocationURL(), index.c_str());
  mfctest::grab(frame->m_hWnd, "htmlview.png");

  // A style sheet outside the file's folder, broken XML and a missing file each say so.
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {{"OUTSIDE.XML", "スタイルシートがXMLファイルのフォルダにありません"},
                        // Shown without its style sheet: the file's text, in its own characters.
                        {"PLAIN.XML", "<メディア番号>1</メディア番号>"},
                        {"BROKEN.XML", "XMLファイルを読めません"},
                        {"MISSING.XML", "ファイルが見つかりません"}};
  for (const Case& c : cases) {
    std::string path = (folder / c.name).string();
    view->Navigate2(path.c_str());
    EXPECT_NE(view->shownText().find(c.message), std::string::npos) << c.name << ": " << view->shownText();
  }

  // Back four pages to the management file, forward one, and a new page drops what was ahead.
  view->GoBack();
  view->GoBack();
  view->GoBack();
  view->GoBack();
  EXPECT_STREQ(view->GetLocationURL(), index.c_str());
  view->GoBack();
  EXPECT_STREQ(view->GetLocationURL(), index.c_str());
  view->GoForward();
  EXPECT_NE(view->shownText().find("スタイルシートがXMLファイルのフォルダにありません"), std::string::npos);
  std::string url = "file://" + index;
  view->Navigate2(url.c_str());
  view->GoForward();
  EXPECT_STREQ(view->GetLocationURL(), index.c_str());
  EXPECT_NE(view->shownText().find("メディア番号"), std::string::npos);

  // Refresh reads the file again.
  fs::remove(folder / "INDEX_D.XML");
  view->Refresh();
  EXPECT_NE(view->shownText().find("ファイルが見つかりません"), std::string::npos);

  frame->DestroyWindow();
  delete frame;
  settle();
}

}  // namespace

namespace {

// A style sheet on a medium may not reach past the document it shows: each sheet below asks for
// something else and the page is refused; the last reads only its own document and is shown.
TEST(PreviewStyleSheet, ReadsNothingButItsOwnDocument) {
  const fs::path folder = fs::path(PELNA_TEST_BINARY_DIR) / "htmlview-sheets";
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder.parent_path() / "outside.xsl")
      << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
         "<xsl:template match=\"/\">OUTSIDE</xsl:template></xsl:stylesheet>";
  std::ofstream(folder / "secret.xml") << "<secret>SECRET</secret>";
  const std::string head =
      "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\""
      " xmlns:exsl=\"http://exslt.org/common\" xmlns:lx=\"http://xmlsoft.org/XSLT/namespace\">";
  struct Case {
    const char* name;
    std::string body;
    bool shown;
  };
  const Case cases[] = {
      {"passwd", "<xsl:template match=\"/\"><xsl:copy-of select=\"document('/etc/passwd')\"/></xsl:template>", false},
      {"sibling", "<xsl:template match=\"/\"><xsl:value-of select=\"document('secret.xml')\"/></xsl:template>", false},
      {"include", "<xsl:include href=\"../outside.xsl\"/>", false},
      {"import", "<xsl:import href=\"" + (folder.parent_path() / "outside.xsl").string() + "\"/>", false},
      {"exslt", "<xsl:template match=\"/\"><xsl:value-of select=\"count(exsl:node-set(/))\"/></xsl:template>", false},
      {"libxslt", "<xsl:template match=\"/\"><xsl:value-of select=\"count(lx:node-set(/))\"/></xsl:template>", false},
      {"own", "<xsl:template match=\"/\">[<xsl:value-of select=\"/page\"/>|"
              "<xsl:value-of select=\"count(document('')/*)\"/>]</xsl:template>", true},
  };
  for (const Case& c : cases) {
    std::ofstream(folder / (std::string(c.name) + ".xsl")) << head << c.body << "</xsl:stylesheet>";
    const fs::path xml = folder / (std::string(c.name) + ".xml");
    std::ofstream(xml) << "<?xml version=\"1.0\"?><?xml-stylesheet type=\"text/xsl\" href=\"" << c.name
                       << ".xsl\"?><page>PAGE</page>";
    pelna::mfc::Page page;
    std::string error;
    const bool shown = pelna::mfc::renderPage(xml.string(), page, error);
    EXPECT_EQ(shown, c.shown) << c.name << ": " << page.content << error;
    EXPECT_EQ(page.content.find("root:"), std::string::npos) << c.name;
    EXPECT_EQ(page.content.find("SECRET"), std::string::npos) << c.name;
    EXPECT_EQ(page.content.find("OUTSIDE"), std::string::npos) << c.name;
    if (c.shown) EXPECT_NE(page.content.find("[PAGE|1]"), std::string::npos) << page.content;
    else EXPECT_NE(error.find("スタイルシート"), std::string::npos) << c.name << ": " << error;
  }
}

}  // namespace
