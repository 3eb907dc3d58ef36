// A BED file that registration does not take says why, before the question whether to register it
// anyway: the version it states against the one the edition reads, a DOCTYPE that names a DTD away
// from the file or none, the first problem its DTD finds; a file the user may not read says so.
// "No" leaves the tree as it was.

#include "rules/rules_boring_150/tests/laterboringfixture.h"
#include "testreset/filemodes.h"

namespace {

using namespace boringtest;

class BedRefusal : public LaterBoring {
protected:
    std::string dtd() const { return v150() ? "BED0210.DTD" : "BED0201.DTD"; }
    std::string version() const { return v150() ? "2.10" : "2.01"; }

    // The box a refused registration shows for the file, with the reason before the question.
    std::string question(const fs::path& file, const std::string& reason)
    {
        return file.string() + "はボーリング交換用データファイルの様式ではありません。\n" + reason +
               "\nこのファイルを登録しますか。";
    }
};

TEST_P(BedRefusal, EachRefusalSaysWhyTheFileIsNotTaken)
{
    const std::string head = "<!DOCTYPE ボーリング情報 SYSTEM \"" + dtd() + "\">";
    const std::string useName = "DTDはファイル名だけで「" + dtd() + "」と指定します。";
    struct Case {
        const char* what;
        std::string from;
        std::string to;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"another version", "DTD_version=\"" + version() + "\"", "DTD_version=\"2.00\"",
         "このファイルはボーリング交換用データ2.00の様式です。この要領が読むのはボーリング交換用データ" + version() +
             "の様式です。"},
        {"a remote DTD", head, "<!DOCTYPE ボーリング情報 SYSTEM \"http://example.org/" + dtd() + "\">",
         "DOCTYPE宣言がネットワーク上のDTD「http://example.org/" + dtd() + "」を指定しています。" + useName},
        {"an absolute DTD", head, "<!DOCTYPE ボーリング情報 SYSTEM \"/usr/share/" + dtd() + "\">",
         "DOCTYPE宣言が絶対パスのDTD「/usr/share/" + dtd() + "」を指定しています。" + useName},
        {"a file URL", head, "<!DOCTYPE ボーリング情報 SYSTEM \"file:///usr/share/" + dtd() + "\">",
         "DOCTYPE宣言がfile: URLのDTD「file:///usr/share/" + dtd() + "」を指定しています。" + useName},
        {"a DTD above the folder", head, "<!DOCTYPE ボーリング情報 SYSTEM \"../" + dtd() + "\">",
         "DOCTYPE宣言がファイルのフォルダの外のDTD「../" + dtd() + "」を指定しています。" + useName},
        {"another DTD's name", head, "<!DOCTYPE ボーリング情報 SYSTEM \"BED0200.DTD\">",
         "DOCTYPE宣言のDTD「BED0200.DTD」はこの要領のDTD「" + dtd() + "」と違います。この要領が読むのはボーリング交換用データ" +
             version() + "の様式です。"},
        {"no DOCTYPE", head, "", "DOCTYPE宣言がありません。" + useName},
        {"an element its DTD lacks", "<調査名>テスト調査</調査名>", "<調査名>テスト調査</調査名><余分>1</余分>",
         "ファイルの7行目に誤りがあります。DTDにない要素「余分」があります。"},
        {"a DTD in a sub-folder", head, "<!DOCTYPE ボーリング情報 SYSTEM \"DTD/" + dtd() + "\">",
         "ファイルの2行目に誤りがあります。「DTD/" + dtd() + "」を開けません。"},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string content = bedFixture();
        ASSERT_NO_FATAL_FAILURE(replace(content, c.from, c.to));
        const std::string name = "BED" + std::to_string(++made) + ".XML";
        pelna::ScriptedMessageBox boxes({IDNO});
        EXPECT_EQ(registerBed(name, content), nullptr);
        EXPECT_TRUE(all(BED_FILE).empty());
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown().front().text, question(root / "source" / name, c.reason));
    }
}

// A file that is no XML at all, or one cut before its root (on a lead byte too), is said to be so,
// not to lack its DOCTYPE.
TEST_P(BedRefusal, AFileThatIsNoXmlOrIsCutBeforeItsRootIsSaidToBeSo)
{
    const std::pair<std::string, std::string> cases[] = {
        {"%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n",
         "XMLファイルではありません。ボーリング交換用データファイルはXMLで書きます。"},
        {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE \x83",
         "ファイルが壊れています。ルート要素の前で終わっています。"},
        {bedFixture().substr(0, bedFixture().find('\n', 50)), "ファイルが壊れています。ルート要素の前で終わっています。"},
    };
    int made = 0;
    for (const auto& [content, reason] : cases) {
        SCOPED_TRACE(reason);
        const std::string name = "CUT" + std::to_string(++made) + ".XML";
        pelna::ScriptedMessageBox boxes({IDNO});
        EXPECT_EQ(registerBed(name, content), nullptr);
        EXPECT_TRUE(all(BED_FILE).empty());
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown().front().text, question(root / "source" / name, reason));
    }
}

// A file without read permission is said to be unreadable, not to be of another form.
TEST_P(BedRefusal, AFileTheUserMayNotReadIsSaidToBeUnreadable)
{
    const fs::path file = root / "source" / "BED.XML";
    writeFile(file, bedFixture());
    fs::permissions(file, fs::perms::none);
    pelnatest::FileModesHold modes;
    if (!modes.binds(file.string())) {
        fs::permissions(file, fs::perms::owner_all);
        GTEST_SKIP() << "this process reads files whatever their modes (its capabilities cannot be lowered)";
    }
    const std::size_t before = all(BED_FILE).size();
    auto* bag = new veltro::CommandParameter({pelnatest::PRODUCT, 24682, 1});
    bag->setParameter("Path", new std::string(file.string()), nullptr);
    bag->setTarget(new unsigned(first(DATA_FOLDER)->getID()));
    pelna::ScriptedMessageBox boxes({IDNO});
    EXPECT_FALSE(veltro::processCommandWithParameter(24682, bag));
    EXPECT_EQ(all(BED_FILE).size(), before);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown().front().text,
              file.string() + "を読み込めません（読み取りの権限がありません）。\nこのファイルを登録しますか。");
    fs::permissions(file, fs::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(Editions, BedRefusal, ::testing::ValuesIn(LATER_EDITIONS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
