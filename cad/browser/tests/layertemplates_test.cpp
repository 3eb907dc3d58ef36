// The layer templates below the template folder and the drawing-information file.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "browserenvironment.h"
#include "cad/browser/layertemplates.h"
#include "platform/text/cp932.h"

using browsertest::BrowserTest;

using LayerTemplates = BrowserTest;

// Five files give two entries. The two road files differ in folder and in the case of "D" and of
// the extension, yet share one entry; the "X" file and the .txt file add neither an entry nor a
// path.
TEST_F(LayerTemplates, TemplatesGroupByClassificationAndDrawingNameAcrossSubFolders) {
  write("LayerTemplate/道路_D-平面図.qmf", "");
  write("LayerTemplate/old/道路_d-平面図.QMF", "");
  write("LayerTemplate/河川_S-縦断図.qmf", "");
  write("LayerTemplate/道路_X-平面図.qmf", "");
  write("LayerTemplate/道路_D-平面図.txt", "");
  std::vector<LayerTemplateEntry> table;
  EXPECT_TRUE(ScanLayerTemplates((root / "LayerTemplate").c_str(), table));
  ASSERT_EQ(table.size(), 2u);
  const LayerTemplateEntry* road = nullptr;
  // Found by name, so the test does not depend on the order of the table.
  for (const LayerTemplateEntry& entry : table)
    if (entry.name == "「道路」－「平面図」") road = &entry;
  ASSERT_NE(road, nullptr);
  EXPECT_EQ(road->paths.size(), 2u);
  // Without the user's setting the folder is the program's.
  EXPECT_EQ(LayerTemplateFolder("/opt/program/"), "/opt/program/LayerTemplate");

  // A folder that does not exist counts as a successful scan that finds nothing.
  std::vector<LayerTemplateEntry> none;
  EXPECT_TRUE(ScanLayerTemplates((root / "missing").c_str(), none));
  EXPECT_TRUE(none.empty());
}

TEST_F(LayerTemplates, TheInformationFileNamesEachDrawingItsChoiceAndItsTemplates) {
  // The first drawing's choice is in the table, so its line carries the choice and both template
  // paths. The second one's choice, "other", is not, so its line holds the drawing's path alone.
  const std::vector<LayerTemplateEntry> table = {{"「道路」－「平面図」", {"/t/a.qmf", "/t/b.qmf"}}};
  const std::string file = (root / "info.txt").string();
  ASSERT_TRUE(WriteDrawingInformation(file, {{"/plans/p.dxf", "「道路」－「平面図」"}, {"/plans/q.dxf", "other"}}, table));
  // Read in binary so that the CR LF line ends are compared as written.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string expected = "/plans/p.dxf, 「道路」－「平面図」, /t/a.qmf, /t/b.qmf\r\n/plans/q.dxf\r\n";
  // Shift-JIS on disk.
  EXPECT_EQ(text.str(), *cp932::fromUtf8(expected));
  // The folder no/such does not exist, so the file cannot be created and the answer is false.
  EXPECT_FALSE(WriteDrawingInformation((root / "no/such/info.txt").string(), {}, table));
}
