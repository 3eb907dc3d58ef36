// The DTD of every management-file version parses, accepts its example and the documents that
// the system writes from the schema rows in either character code, and refuses broken documents.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "masterset.h"
#include "testreset/testshared.h"

using namespace mastertest;

namespace {

using pelnatest::readFile;

void writeFile(const fs::path& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary);
    out << content;
}

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "mastertest-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDir() { fs::remove_all(m_path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

std::vector<SchemaVersion> managementVersions()
{
    std::vector<SchemaVersion> out;
    for (const auto& [id, folder] : schemaList())
        for (const SchemaVersion& v : schemaVersions(folder))
            if (!v.header.at("XMLNAME").empty())
                out.push_back(v);
    return out;
}

// The two character codes of the management files the system writes.
enum class Code { ShiftJis, Utf16 };

const char* codeName(Code code) { return code == Code::ShiftJis ? "Shift_JIS" : "UTF-16"; }

// `body` (UTF-8, without XML declaration) as the system writes it in `code`: Shift_JIS, or
// UTF-16 little-endian after a byte-order mark.
std::string encoded(const std::string& body, Code code)
{
    if (code == Code::ShiftJis)
        return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n" + convert("UTF-8", "CP932", body);
    return "\xFF\xFE" + convert("UTF-8", "UTF-16LE", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n" + body);
}

// Validates `body` as the readers do: written in `code` beside a copy of the version's DTD and
// loaded through its own document type declaration.
int validate(const SchemaVersion& v, const std::string& body, Code code, std::string* out)
{
    TempDir dir;
    fs::copy_file(v.path / v.header.at("NAME"), dir.path() / v.header.at("NAME"));
    const fs::path file = dir.path() / v.header.at("XMLNAME");
    writeFile(file, encoded(body, code));
    return xmllint({"--noout", "--valid", file.string()}, out);
}

// The example of a version (stored in CP932) in UTF-8, without its XML declaration.
std::string exampleBody(const std::string& cp932)
{
    const std::string text = convert("CP932", "UTF-8", cp932);
    return text.substr(text.find('\n') + 1);
}

// A small DOM of our own for the documents the writers build.
struct Node {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    bool data = false;
    std::vector<Node> children;
};

Node* findFirst(Node& n, const std::string& name)
{
    if (n.name == name)
        return &n;
    for (Node& c : n.children)
        if (Node* f = findFirst(c, name))
            return f;
    return nullptr;
}

void removeAll(Node& n, const std::function<bool(const Node&)>& drop)
{
    for (Node& c : n.children)
        removeAll(c, drop);
    std::erase_if(n.children, drop);
}

std::string escape(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c == '<')
            out += "&lt;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

void serialize(const Node& n, std::string& out)
{
    out += "<" + n.name;
    for (const auto& [k, v] : n.attributes)
        out += " " + k + "=\"" + escape(v) + "\"";
    out += ">";
    if (n.data)
        out += escape(n.text);
    for (const Node& c : n.children)
        serialize(c, out);
    out += "</" + n.name + ">";
}

std::string document(const SchemaVersion& v, const Node& root)
{
    std::string out = "<!DOCTYPE " + root.name + " SYSTEM \"" + v.header.at("NAME") + "\">\n";
    serialize(root, out);
    return out + "\n";
}

// The section skeleton as the record XML data builds it: the root row, then every row appended
// under the first element named by its parent; values are the defaults or `fill`.
Node skeleton(const SchemaVersion& v, unsigned section, bool fill)
{
    const auto rows = v.section(section);
    Node root;
    root.name = rows.front()->dataType != 0 ? rows.front()->parent : rows.front()->name;
    for (const SchemaRow* r : rows) {
        Node* parent = findFirst(root, r->parent);
        if (!parent)
            continue;
        if (r->attribute) {
            const bool version = !r->specials.empty() && r->specials.front() == 4;
            parent->attributes.emplace_back(r->name, version ? v.header.at("VERSIONDATA") : r->defaultValue);
            continue;
        }
        Node n;
        n.name = r->name;
        n.data = r->dataType != 0;
        n.text = fill ? (r->defaultValue.empty() ? "1" : r->defaultValue) : "";
        parent->children.push_back(std::move(n));
    }
    return root;
}

// The writer's clean-up: working elements go, then every empty element whose row is optional
// (rows taken from the last to the first, so emptied groups go too).
void cleanUp(const SchemaVersion& v, Node& root)
{
    for (const char* working : {"statement", "unreg", "filepath", "オリジナルfilepath", "工種", "ライフサイクル", "整理番号",
                                "図面種類", "改訂履歴", "追加対象工種-名称", "追加図面種類-名称", "survdoc", "参考図filepath",
                                "測量細区分情報", "地籍調査細区分情報", "DATAfilepath", "LOGfilepath", "DRAfilepath",
                                "boring_pic", "boring_test", "電子データシートフォルダ種類", "ボーリング交換用データfilepath",
                                "コア写真種類"})
        removeAll(root, [&](const Node& n) { return n.name == working; });
    for (auto r = v.rows.rbegin(); r != v.rows.rend(); ++r)
        if (r->appearance == 1 || r->appearance == 3)
            removeAll(root, [&](const Node& n) {
                return n.name == r->name && n.children.empty() && (!n.data || n.text.empty());
            });
}

// REPORT.XML as the report writers of each version assemble it from the records.
Node reportDocument(const SchemaVersion& v, bool fill)
{
    const std::string version = v.header.at("VERSION");
    Node management = skeleton(v, 2001, fill);
    Node report = skeleton(v, 2003, fill);
    const Node original = skeleton(v, 2005, fill);
    Node root;
    root.name = "reportdata";
    if (version != "1.0" && version != "1.1")
        root.attributes = management.attributes;
    const size_t copied = version == "1.0" || version == "1.1" ? 2 : version == "2.0" ? 1 : management.children.size();
    for (size_t i = 0; i < copied && i < management.children.size(); ++i)
        root.children.push_back(management.children[i]);
    auto other = std::find_if(report.children.begin(), report.children.end(),
                              [](const Node& n) { return n.name == "その他"; });
    report.children.insert(other, original);
    auto maker = std::find_if(root.children.begin(), root.children.end(),
                              [](const Node& n) { return n.name == "ソフトメーカ用TAG"; });
    if (version == "3.0")
        root.children.insert(maker, report);
    else
        root.children.push_back(report);
    return root;
}

// DRAWING.XML as the drawing writers assemble it: the management record's blocks, then a
// drawing record (from 3.00 on before the maker tags, which stand below the root there).
Node drawingDocument(const SchemaVersion& v, bool fill)
{
    const Node management = skeleton(v, 3001, fill);
    Node root;
    root.name = "drawingdata";
    root.attributes = management.attributes;
    for (size_t i = 0; i < 2 && i < management.children.size(); ++i)
        root.children.push_back(management.children[i]);
    auto maker = std::find_if(root.children.begin(), root.children.end(),
                              [](const Node& n) { return n.name == "ソフトメーカ用TAG"; });
    root.children.insert(maker, skeleton(v, 3003, fill));
    return root;
}

// SURVEY.XML as the survey writer assembles it: the management record with a location record
// before its "その他" block, or in 1.00 inside its "場所情報" container (the survey-info records
// belong to the kind modules' schemas).
Node surveyDocument(const SchemaVersion& v, bool fill)
{
    Node root = skeleton(v, 6001, fill);
    if (Node* container = findFirst(root, "場所情報")) {
        container->children.push_back(skeleton(v, 6003, fill));
        return root;
    }
    auto other = std::find_if(root.children.begin(), root.children.end(),
                              [](const Node& n) { return n.name == "その他"; });
    root.children.insert(other, skeleton(v, 6003, fill));
    return root;
}

// TISEKI.XML as the cadastral writer assembles it: the management record with one result entry
// holding one result file before "その他".
Node tisekiDocument(const SchemaVersion& v, bool fill)
{
    Node root = skeleton(v, 6503, fill);
    Node entry = skeleton(v, 6507, fill);
    entry.children.push_back(skeleton(v, 6508, fill));
    auto other = std::find_if(root.children.begin(), root.children.end(),
                              [](const Node& n) { return n.name == "その他"; });
    root.children.insert(other, entry);
    return root;
}

// PHOTO.XML as the photo writers assemble it: the management record's general blocks (two in 1.0,
// three after the version attribute in 2.0, all of them from 3.0 on, the photos before the maker
// tags), then a photo with one related drawing: in 1.0 its numbered name before "撮影箇所" and its
// MIME type at the photo's end, from 2.0 on its whole record before "撮影情報".
Node photoDocument(const SchemaVersion& v, bool fill)
{
    const bool first = v.header.at("VERSION") == "1.0";
    const Node management = skeleton(v, 4001, fill);
    Node root;
    root.name = "photodata";
    if (!first)
        root.attributes = management.attributes;
    for (size_t i = 0; i < (first ? 2u : 3u) && i < management.children.size(); ++i)
        root.children.push_back(management.children[i]);
    Node photo = skeleton(v, 4004, fill);
    Node drawing = skeleton(v, 4006, fill);
    if (first) {
        auto place = std::find_if(photo.children.begin(), photo.children.end(),
                                  [](const Node& n) { return n.name == "撮影箇所"; });
        for (Node& part : drawing.children)
            part.name = part.name == "参考図" ? "参考図1" : part.name == "参考図-MIME" ? "参考図1-MIME" : part.name;
        place = photo.children.insert(place, drawing.children[0]);
        photo.children.insert(place + 1, drawing.children[1]);
        photo.children.push_back(drawing.children[2]);
    } else if (Node* shot = findFirst(photo, "撮影情報")) {
        auto place = std::find_if(photo.children.begin(), photo.children.end(),
                                  [&](const Node& n) { return &n == shot; });
        photo.children.insert(place, drawing);
    }
    if (std::stod(v.header.at("VERSION")) >= 3.0) {
        root.children = management.children;
        auto tag = std::find_if(root.children.begin(), root.children.end(),
                                [](const Node& n) { return n.name == "ソフトメーカ用TAG"; });
        root.children.insert(tag, photo);
        return root;
    }
    root.children.push_back(photo);
    return root;
}

// BORING.XML as the boring writers assemble it: the management record's children, one boring with
// a log and a drawing (1.00: inside "ボーリングファイル情報"; later: before the first "コメント",
// the files before the boring's first "ボーリングコメント").
Node boringDocument(const SchemaVersion& v, bool fill)
{
    const bool first = v.header.at("VERSION") == "1.0";
    const Node management = skeleton(v, 5001, fill);
    Node boring = skeleton(v, 5005, fill);
    Node root;
    root.name = "BORING";
    if (!first)
        root.attributes = management.attributes;
    root.children = management.children;
    auto comment = [](const Node& n) { return n.name == "ボーリングコメント" || n.name == "コメント"; };
    auto files = std::find_if(boring.children.begin(), boring.children.end(), comment);
    files = boring.children.insert(files, skeleton(v, 5009, fill));
    boring.children.insert(files, skeleton(v, 5007, fill));
    if (first) {
        Node* container = findFirst(root, "ボーリングファイル情報");
        if (container)
            container->children.push_back(boring);
    } else {
        root.children.insert(std::find_if(root.children.begin(), root.children.end(), comment), boring);
    }
    return root;
}

// GRNDTST.XML as the soil-test writer assembles it: the management record's children, one test group
// (a data-sheet folder) with one test entry (its data sheet) before the first "コメント".
Node grndtestDocument(const SchemaVersion& v, bool fill)
{
    Node root = skeleton(v, 5014, fill);
    Node group = skeleton(v, 5018, fill);
    group.children.push_back(skeleton(v, 5019, fill));
    root.children.insert(std::find_if(root.children.begin(), root.children.end(),
                                      [](const Node& n) { return n.name == "コメント"; }),
                         group);
    return root;
}

// COREPIC.XML as the core-photo writers assemble it: the management record's children with one
// photo record before the first "コメント".
Node corepicDocument(const SchemaVersion& v, bool fill)
{
    Node root = skeleton(v, 5026, fill);
    root.children.insert(std::find_if(root.children.begin(), root.children.end(),
                                      [](const Node& n) { return n.name == "コメント"; }),
                         skeleton(v, 5011, fill));
    return root;
}

// OTHRFLS.XML as the other-file writers assemble it: the management record's children with one
// file record before the first "コメント".
Node othrflsDocument(const SchemaVersion& v, bool fill)
{
    Node root = skeleton(v, 5023, fill);
    root.children.insert(std::find_if(root.children.begin(), root.children.end(),
                                      [](const Node& n) { return n.name == "コメント"; }),
                         skeleton(v, 5025, fill));
    return root;
}

// KITEN.XML as the control-point writers assemble it: the management record, and a result entry
// with one file before "その他" (1.00: inside the "測量成果情報" container).
Node kitenDocument(const SchemaVersion& v, bool fill)
{
    Node root = skeleton(v, 6005, fill);
    Node result = skeleton(v, 6010, fill);
    result.children.push_back(skeleton(v, 6011, fill));
    if (Node* container = findFirst(root, "測量成果情報")) {
        container->children.push_back(result);
        return root;
    }
    auto other = std::find_if(root.children.begin(), root.children.end(), [](const Node& n) { return n.name == "その他"; });
    root.children.insert(other, result);
    return root;
}

// SUIJUN.XML as the levelling writer assembles it: the management record with a result entry that
// holds a result file, before the record's "その他" block, or in 1.00 inside its "測量成果情報".
Node levellingDocument(const SchemaVersion& v, bool fill)
{
    Node root = skeleton(v, 6020, fill);
    Node entry = skeleton(v, 6025, fill);
    entry.children.push_back(skeleton(v, 6026, fill));
    if (Node* container = findFirst(root, "測量成果情報")) {
        container->children.push_back(entry);
        return root;
    }
    auto other = std::find_if(root.children.begin(), root.children.end(),
                              [](const Node& n) { return n.name == "その他"; });
    root.children.insert(other, entry);
    return root;
}

// CHIKEI.XML (ROSEN.XML) as the topographic (route) writers assemble it: the management record with a
// record of the first work class holding its result file's entry, before "その他" (1.0: inside
// "測量成果情報").
Node chikeiDocument(const SchemaVersion& v, bool fill, unsigned management = 6035, unsigned firstRecord = 6040)
{
    Node root = skeleton(v, management, fill);
    Node record = skeleton(v, firstRecord, fill);
    record.children.push_back(skeleton(v, firstRecord + 1, fill));
    if (Node* information = findFirst(root, "測量成果情報")) {
        information->children.push_back(record);
        return root;
    }
    auto other = std::find_if(root.children.begin(), root.children.end(),
                              [](const Node& n) { return n.name == "その他"; });
    root.children.insert(other, record);
    return root;
}

// KASEN.XML as the river writer assembles it: the management record with a result entry of the
// first WORK sub-folder kind holding its result file, before "その他".
Node kasenDocument(const SchemaVersion& v, bool fill)
{
    Node root = skeleton(v, 6121, fill);
    Node result = skeleton(v, 6125, fill);
    result.children.push_back(skeleton(v, 6126, fill));
    auto other = std::find_if(root.children.begin(), root.children.end(), [](const Node& n) { return n.name == "その他"; });
    root.children.insert(other, result);
    return root;
}

Node managementDocument(const SchemaVersion& v, bool fill)
{
    const std::string& name = v.header.at("XMLNAME");
    if (name == "KITEN.XML")
        return kitenDocument(v, fill);
    if (name == "PHOTO.XML")
        return photoDocument(v, fill);
    if (name == "REPORT.XML")
        return reportDocument(v, fill);
    if (name == "SURVEY.XML")
        return surveyDocument(v, fill);
    if (name == "BORING.XML")
        return boringDocument(v, fill);
    if (name == "GRNDTST.XML")
        return grndtestDocument(v, fill);
    if (name == "COREPIC.XML")
        return corepicDocument(v, fill);
    if (name == "OTHRFLS.XML")
        return othrflsDocument(v, fill);
    if (name == "SUIJUN.XML")
        return levellingDocument(v, fill);
    if (name == "CHIKEI.XML")
        return chikeiDocument(v, fill);
    if (name == "TISEKI.XML")
        return tisekiDocument(v, fill);
    if (name == "KASEN.XML")
        return kasenDocument(v, fill);
    if (name == "ROSEN.XML")
        return chikeiDocument(v, fill, 6092, 6096);
    if (name == "YOUCHI.XML")
        return chikeiDocument(v, fill, 6156, 6160);
    return name == "DRAWING.XML" ? drawingDocument(v, fill) : skeleton(v, 1001, fill);
}

}  // namespace

TEST(MasterSetDtd, EveryVersionHasItsDtdStyleSheetAndAValidExample)
{
    const auto versions = managementVersions();
    // INDEX 1.0-3.0; REPORT 1.0, 1.1, 2.0, 3.0; DRAWING 1.0, 1.1, 2.0, 3.0; PHOTO 1.0, 2.0, 3.0, 3.1; SURVEY 1.0, 1.1, 2.0, 2.01;
    // KITEN 1.0, 1.1, 2.0; SUIJUN 1.0, 1.1, 2.0; CHIKEI 1.0, 1.1, 2.0; TISEKI 2.0; BORING 1.0, 1.20, 1.30, 1.40, 1.50; KASEN 1.0, 2.0;
    // ROSEN 1.0, 2.0; GRNDTEST 1.00, 1.10, 1.20; COREPIC 1.00, 1.10; YOUCHI 1.0, 2.0; OTHRFLS 1.00, 1.01, 1.10
    ASSERT_EQ(versions.size(), 48u);
    for (const SchemaVersion& v : versions) {
        SCOPED_TRACE(v.schema + "/" + v.folder);
        EXPECT_TRUE(fs::exists(v.path / v.header.at("NAME")));
        EXPECT_TRUE(fs::exists(v.path / v.header.at("XSLNAME")));
        EXPECT_TRUE(fs::exists(v.path / v.header.at("PREVIEWXSLNAME")));
        const fs::path example = masterRoot() / "tests" / "examples" / v.schema / v.folder / v.header.at("XMLNAME");
        ASSERT_TRUE(fs::exists(example));
        const std::string content = readFile(example);
        EXPECT_EQ(content.rfind("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", 0), 0u);
        EXPECT_NE(content.find("SYSTEM \"" + v.header.at("NAME") + "\""), std::string::npos);
        for (Code code : {Code::ShiftJis, Code::Utf16}) {
            std::string out;
            EXPECT_EQ(validate(v, exampleBody(content), code, &out), 0) << codeName(code) << ": " << out;
        }
    }
}

TEST(MasterSetDtd, DtdAcceptsWhatTheWritersBuildFromTheSchemaRows)
{
    for (const SchemaVersion& v : managementVersions()) {
        SCOPED_TRACE(v.schema + "/" + v.folder);
        for (bool fill : {true, false})
            for (Code code : {Code::ShiftJis, Code::Utf16}) {
                Node root = managementDocument(v, fill);
                cleanUp(v, root);
                std::string out;
                EXPECT_EQ(validate(v, document(v, root), code, &out), 0)
                    << (fill ? "filled, " : "empty, ") << codeName(code) << ": " << out;
            }
    }
}

TEST(MasterSetDtd, DtdRefusesBrokenDocuments)
{
    struct Case {
        std::string what;
        std::function<void(Node&)> breakIt;
    };
    const std::vector<Case> cases = {
        {"a required element left out",
         [](Node& root) {
             Node* parent = root.children.empty() ? nullptr : &root.children.back();
             if (Node* files = findFirst(root, "報告書ファイル情報"))
                 parent = files;
             else if (Node* drawing = findFirst(root, "図面情報"))
                 parent = drawing;
             else if (Node* file = findFirst(root, "写真ファイル情報"))
                 parent = file;
             else if (Node* result = findFirst(root, "成果ファイル情報"))
                 parent = result;
             else if (Node* older = findFirst(root, "測量成果ファイル情報"))
                 parent = older;
             else if (Node* photo = findFirst(root, "写真情報"))
                 parent = photo;
             else if (root.name == "SURVEY")
                 parent = findFirst(root, "測量区域情報") ? findFirst(root, "測量区域情報") : findFirst(root, "場所情報");
             else if (Node* work = findFirst(root, "業務情報"))
                 parent = work;
             else if (root.name == "BORING")
                 parent = findFirst(root, "ボーリング情報") ? findFirst(root, "ボーリング情報") : findFirst(root, "ボーリング詳細情報");
             else if (root.name == "GRNDTEST")
                 parent = findFirst(root, "各種試験情報");
             else if (root.name == "COREPICTURE")
                 parent = findFirst(root, "デジタルコア写真情報");
             else if (root.name == "OTHERFILES")
                 parent = findFirst(root, "その他電子情報");
             ASSERT_NE(parent, nullptr);
             std::erase_if(parent->children, [](const Node& n) {
                 return n.name == "報告書ファイル名" || n.name == "業務概要" || n.name == "図面ファイル名" ||
                        n.name == "写真ファイル名" || n.name == "測量区域番号" || n.name == "測量成果ファイル名" ||
                        n.name == "地籍調査成果ファイル名" || n.name == "ボーリング名" ||
                        n.name == "電子データシートファイル名" || n.name == "電子データファイル名";
             });
         }},
        {"an element the guideline does not know",
         [](Node& root) {
             Node extra;
             extra.name = "未定義項目";
             extra.data = true;
             root.children.insert(root.children.begin(), extra);
         }},
        {"a working element left in",
         [](Node& root) {
             Node working;
             working.name = "unreg";
             root.children.push_back(working);
         }},
    };
    for (const SchemaVersion& v : managementVersions())
        for (const Case& c : cases) {
            SCOPED_TRACE(v.schema + "/" + v.folder + ": " + c.what);
            Node root = managementDocument(v, true);
            cleanUp(v, root);
            c.breakIt(root);
            EXPECT_NE(validate(v, document(v, root), Code::ShiftJis, nullptr), 0);
        }
}

// Real REPORT.XML 3.00 deliveries leave "その他" out of their file entries.
TEST(MasterSetDtd, ReportFileEntriesOf300MayLeaveOutTheirOtherBlock)
{
    bool seen = false;
    for (const SchemaVersion& v : managementVersions()) {
        if (v.schema != "REPORT" || v.folder != "V300")
            continue;
        seen = true;
        Node root = managementDocument(v, true);
        cleanUp(v, root);
        Node* entry = findFirst(root, "報告書ファイル情報");
        ASSERT_NE(entry, nullptr);
        const std::size_t before = entry->children.size();
        std::erase_if(entry->children, [](const Node& n) { return n.name == "その他"; });
        EXPECT_EQ(entry->children.size() + 1, before);
        std::string out;
        EXPECT_EQ(validate(v, document(v, root), Code::ShiftJis, &out), 0) << out;
    }
    EXPECT_TRUE(seen);
}

TEST(MasterSetDtd, DtdOfOneVersionRefusesTheVersionAttributeOfAnother)
{
    for (const SchemaVersion& v : managementVersions()) {
        Node root = managementDocument(v, true);
        if (root.attributes.empty())
            continue;  // REPORT.XML 1.0 and 1.1 carry no version attribute
        SCOPED_TRACE(v.schema + "/" + v.folder);
        root.attributes.front().second = "9.9";
        cleanUp(v, root);
        EXPECT_NE(validate(v, document(v, root), Code::ShiftJis, nullptr), 0);
    }
}
