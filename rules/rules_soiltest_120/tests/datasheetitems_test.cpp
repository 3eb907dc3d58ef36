// The items of a data-sheet exchange file: each of the list read through the element the
// data-sheet schema names for it, in list order; a file that does not load raises and leaves
// no copy behind.

#include "rules/rules_soiltest_120/tests/soiltest120fixture.h"

#include "core/runtime/pelnacoreexception.h"
#include "rules/rules_soiltest_120/idatasheetfilereader.h"

namespace {

using namespace soiltest120;
using rules_soiltest_120::DataSheetItem;

// The reader's steps, open to the test.
class OpenReader : public rules_soiltest_120::IDataSheetFileReader {
public:
    using IDataSheetFileReader::IDataSheetFileReader;
    using IDataSheetFileReader::copyFiles;
    using IDataSheetFileReader::deleteFiles;
    using IDataSheetFileReader::loadDataFile;
    using IDataSheetFileReader::makeList;
    using IDataSheetFileReader::m_values;
    std::string folder() { return getWindowsTempPath(); }
};

using SoilTest120DataSheetItems = SoilTest120Project;

TEST_F(SoilTest120DataSheetItems, EachItemOfTheListIsTheTextOfItsElement)
{
    OpenReader plain;
    std::vector<DataSheetItem> list = {static_cast<DataSheetItem>(1)};
    plain.makeList(list);
    std::vector<unsigned> ids(list.begin(), list.end());
    EXPECT_EQ(ids, (std::vector<unsigned>{1079, 1009, 1010, 1050, 1051, 1011, 1052, 1053, 1055, 1012, 1112, 1113, 1114,
                                          1115, 1081, 1082, 1116, 1117, 1118, 1119, 1120}));

    ASSERT_TRUE(registerFolder(36867));
    IPelna* folder = all(DATASHEET_FOLDER).front();
    struct Case {
        const char* what;
        std::string content;
        std::map<unsigned, std::string> values;
        bool loads;
    };
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE T_IND SYSTEM \"T_IND_02.DTD\">\n";
    const std::vector<Case> cases = {
        {"a sheet with its position", head + "<T_IND><経度_度>139</経度_度><経度_分>30</経度_分><経度_秒> 0.5 </経度_秒>"
                                            "<緯度_度/><緯度_分>20</緯度_分><緯度_度>99</緯度_度></T_IND>",
         {{1011, "139"}, {1052, "30"}, {1053, " 0.5 "}, {1010, ""}, {1050, "20"}, {1051, ""}, {1009, ""}, {1079, ""}},
         true},
        {"a sheet without a declaration", "<?xml version=\"1.0\"?><T_IND><経度_度>139</経度_度></T_IND>", {}, false},
        {"a sheet that is cut off", head + "<T_IND><経度_度>13", {}, false},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = root / "source" / ("TS00100" + std::to_string(++serial) + ".XML");
        writeFile(file, c.content);
        // The exchange file stands as a data sheet, the reader's object, as a medium's read
        // registers it; a user's registration of an XML file as a data sheet is refused.
        ASSERT_TRUE(run(24682, [&](veltro::CommandParameter& bag) {
            bag.setParameter("Path", new std::string(file.string()), nullptr);
            bag.setParameter("ReadImage", new bool(true), nullptr);
            bag.setTarget(new unsigned(folder->getID()));
        }));
        IPelna* sheet = all(DATASHEET_FILE).back();
        OpenReader reader(sheet, nullptr);
        ASSERT_TRUE(reader.copyFiles());
        const std::string copies = reader.folder();
        if (!c.loads) {
            EXPECT_THROW(reader.loadDataFile(), brisco::PelnaCoreException);
            EXPECT_TRUE(!fs::exists(copies) || fs::is_empty(copies));
            continue;
        }
        ASSERT_TRUE(reader.loadDataFile());
        EXPECT_TRUE(reader.deleteFiles());
        EXPECT_TRUE(!fs::exists(copies) || fs::is_empty(copies));
        EXPECT_EQ(reader.m_values.size(), 21u);
        for (const auto& [id, value] : c.values)
            EXPECT_EQ(reader.m_values[static_cast<DataSheetItem>(id)], value) << id;
    }
}

}  // namespace
