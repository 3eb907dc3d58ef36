#include "core/runtime/xmlproblemtext.h"

#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace brisco {

namespace {

struct Problem {
    std::string_view fragment;
    const char* text;
};

constexpr const char* CUT_SHORT = "ファイルが途中で終わっています。";
constexpr std::string_view FIXED_VALUE = "does not match its #FIXED value";

// Fragments of the parser's own texts, the more particular first.
constexpr Problem PROBLEMS[] = {
    {"unexpected end of input", CUT_SHORT},
    {"input ended before all started tags were ended", CUT_SHORT},
    {"unable to open", "ファイルを開けません。"},
    {"cannot be opened", "ファイルを開けません。"},
    {"names no DTD to validate against", "DOCTYPEでDTDが指定されていません。"},
    // What the DTD refuses.
    {"missing elements in content model", "DTDが必要とする要素がありません。"},
    {"empty content is not valid", "DTDが必要とする要素の内容が空です。"},
    {"is not allowed for content model", "DTDが認めない位置に要素があります。"},
    {"no declaration found for element", "DTDにない要素があります。"},
    {"no declaration found for attribute", "DTDにない属性があります。"},
    {"is not declared for element", "DTDにない属性があります。"},
    {"required attribute", "必須の属性がありません。"},
    {FIXED_VALUE, "属性の値がDTDの値と違います。"},
    {"no character data is allowed", "文字を書けない要素に文字があります。"},
    {"root element differs", "ルート要素がDOCTYPEの宣言と違います。"},
    {"invalid document structure", "文書の構造が正しくありません。"},
    {"comment or processing instruction expected", "ルート要素の後に余分な記述があります。"},
    {"expected end of tag", "終了タグがありません。"},
    {"unterminated", "閉じられていないタグまたは記述があります。"},
    {"equal sign expected", "属性に「=」がありません。"},
    {"element name expected", "要素名がありません。"},
    {"whitespace expected", "空白が必要な所にありません。"},
    {"is already specified", "同じ属性が二度指定されています。"},
    {"attribute", "属性の記述が正しくありません。"},
    {"invalid character", "使用できない文字が含まれています。"},
    {"entity", "実体参照が正しくありません。"},
    {"encoding", "文字コードが正しくありません。"},
};

struct NamedProblem {
    std::string_view fragment;
    const char* before;
    const char* after;
};

constexpr NamedProblem NAMED_ELEMENT_PROBLEMS[] = {
    {"is not allowed for content model", "DTDが認めない位置に要素", "があります。"},
    {"no declaration found for element", "DTDにない要素", "があります。"},
};

// The local entity resolver's texts, after the quoted system id.
constexpr NamedProblem NAMED_FILE_PROBLEMS[] = {
    {"\" was not read: it lies outside the folder of the document", "",
     "は文書のフォルダの外にあるため読み込みません。"},
    {"\" was not read: only local files are read", "", "はネットワーク上にあるため読み込みません。"},
    {"\" cannot be opened", "", "を開けません。"},
};

std::size_t codePoints(std::string_view text)
{
    std::size_t count = 0;
    for (unsigned char byte : text)
        count += (byte & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// The texts between single quotes, in order.
std::vector<std::string> quotedTexts(std::string_view text)
{
    std::vector<std::string> found;
    for (std::size_t open = text.find('\''); open != std::string_view::npos; open = text.find('\'', open)) {
        const std::size_t close = text.find('\'', open + 1);
        if (close == std::string_view::npos)
            break;
        found.emplace_back(text.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return found;
}

} // namespace

std::string xmlProblemText(const std::string& parserText, bool atEnd)
{
    if (atEnd)
        return CUT_SHORT;
    // "attribute 'a' has value 'v' that does not match its #FIXED value 'f'": the user is told
    // which attribute, the value the file has and the one its DTD fixes.
    if (parserText.find(FIXED_VALUE) != std::string::npos) {
        const std::vector<std::string> values = quotedTexts(parserText);
        if (values.size() == 3)
            return "属性「" + values[0] + "」の値「" + values[1] + "」がDTDの固定値「" + values[2] + "」と違います。";
    }
    // The element the DTD does not take there, or does not know, is named.
    for (const NamedProblem& problem : NAMED_ELEMENT_PROBLEMS) {
        if (parserText.find(problem.fragment) == std::string::npos)
            continue;
        const std::vector<std::string> names = quotedTexts(parserText);
        if (!names.empty())
            return std::string(problem.before) + "「" + names.front() + "」" + problem.after;
    }
    // What the resolver did not read names the file it was asked for.
    for (const NamedProblem& problem : NAMED_FILE_PROBLEMS) {
        const std::size_t open = parserText.find('"');
        const std::size_t close = open == std::string::npos ? open : parserText.find('"', open + 1);
        if (close != std::string::npos && parserText.find(problem.fragment, close) != std::string::npos)
            return std::string(problem.before) + "「" + parserText.substr(open + 1, close - open - 1) + "」" +
                   problem.after;
    }
    for (const Problem& problem : PROBLEMS) {
        if (std::string_view(parserText).find(problem.fragment) != std::string_view::npos)
            return problem.text;
    }
    return "XMLの書式が正しくありません。";
}

bool atEndOfFile(const std::string& path, unsigned line, unsigned column)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open() || line == 0)
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t start = 0;
    for (unsigned at = 1; at < line; ++at) {
        start = bytes.find('\n', start);
        if (start == std::string::npos)
            return false;
        ++start;
    }
    // The position is on the last line, at or past its last character.
    if (bytes.find('\n', start) != std::string::npos)
        return false;
    return column >= codePoints(std::string_view(bytes).substr(start));
}

} // namespace brisco
