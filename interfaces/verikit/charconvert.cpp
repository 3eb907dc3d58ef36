#include "interfaces/verikit/charconvert.h"

#include "interfaces/verikit/utf8.h"
#include "platform/text/cp932.h"

namespace {

using verikit::appendUtf8;
using verikit::readUtf8;

constexpr char32_t halfKanaFirst = 0xFF61;
constexpr char32_t halfKanaLast = 0xFF9F;
constexpr char32_t halfVoicedMark = 0xFF9E;
constexpr char32_t halfSemiVoicedMark = 0xFF9F;

// Full-width forms of U+FF61 to U+FF9F, in order.
constexpr char32_t fullKana[] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3,  // ｡｢｣､･ｦｧｨ
    0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC,  // ｩｪｫｬｭｮｯｰ
    0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF,  // ｱｲｳｴｵｶｷｸ
    0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF,  // ｹｺｻｼｽｾｿﾀ
    0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD,  // ﾁﾂﾃﾄﾅﾆﾇﾈ
    0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF,  // ﾉﾊﾋﾌﾍﾎﾏﾐ
    0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9, 0x30EA,  // ﾑﾒﾓﾔﾕﾖﾗﾘ
    0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C,          // ﾙﾚﾛﾜﾝﾞﾟ
};
static_assert(sizeof(fullKana) / sizeof(fullKana[0]) == halfKanaLast - halfKanaFirst + 1);

bool isHalfKana(char32_t code)
{
    return code >= halfKanaFirst && code <= halfKanaLast;
}

// The kana with the voiced mark, or 0 when it takes none.
char32_t voiced(char32_t kana)
{
    if (kana == 0x30A6)
        return 0x30F4;  // ウ to ヴ
    if ((kana >= 0x30AB && kana <= 0x30C2 && kana % 2 == 1) || kana == 0x30C4 || kana == 0x30C6 ||
        kana == 0x30C8)
        return kana + 1;  // カ-ト
    if (kana >= 0x30CF && kana <= 0x30DB && (kana - 0x30CF) % 3 == 0)
        return kana + 1;  // ハ-ホ
    return 0;
}

char32_t semiVoiced(char32_t kana)
{
    if (kana >= 0x30CF && kana <= 0x30DB && (kana - 0x30CF) % 3 == 0)
        return kana + 2;  // ハ-ホ to パ-ポ
    return 0;
}

// Converts the half-width kana starting at `at`; answers the bytes read.
std::size_t convertKana(const std::string& text, std::size_t at, char32_t code, std::string& out)
{
    const char32_t kana = fullKana[code - halfKanaFirst];
    const std::size_t read = readUtf8(text, at).length;
    if (at + read < text.size()) {
        const auto next = readUtf8(text, at + read);
        char32_t joined = 0;
        if (next.valid && next.code == halfVoicedMark)
            joined = voiced(kana);
        else if (next.valid && next.code == halfSemiVoicedMark)
            joined = semiVoiced(kana);
        if (joined != 0) {
            appendUtf8(out, joined);
            return read + next.length;
        }
    }
    appendUtf8(out, kana);
    return read;
}

template <class Convert>
std::string convertEach(const std::string& text, Convert convert)
{
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto c = readUtf8(text, at);
        if (c.valid)
            at += convert(text, at, c.code, out);
        else
            out += text[at++];
    }
    return out;
}

std::size_t keep(const std::string& text, std::size_t at, std::size_t length, std::string& out)
{
    out.append(text, at, length);
    return length;
}

}  // namespace

std::string AllToHalf(const std::string& text)
{
    return convertEach(text, [](const std::string& in, std::size_t at, char32_t code, std::string& out) {
        const std::size_t length = readUtf8(in, at).length;
        if (code >= 0xFF01 && code <= 0xFF5E) {
            out += static_cast<char>(code - 0xFEE0);
            return length;
        }
        if (code == 0x3000) {
            out += ' ';
            return length;
        }
        return keep(in, at, length, out);
    });
}

std::string SmallToBig(const std::string& text)
{
    return cp932::toUpper(text);
}

std::string HalfToAllKatakana(const std::string& text)
{
    return convertEach(text, [](const std::string& in, std::size_t at, char32_t code, std::string& out) {
        if (isHalfKana(code))
            return convertKana(in, at, code, out);
        return keep(in, at, readUtf8(in, at).length, out);
    });
}

std::string HalfToAll(const std::string& text)
{
    return convertEach(text, [](const std::string& in, std::size_t at, char32_t code, std::string& out) {
        if (isHalfKana(code))
            return convertKana(in, at, code, out);
        const std::size_t length = readUtf8(in, at).length;
        if (code == ' ')
            appendUtf8(out, 0x3000);
        else if (code == '\'')
            appendUtf8(out, 0x2019);
        else if (code == '"')
            appendUtf8(out, 0x201D);
        else if (code > 0x20 && code < 0x7F)
            appendUtf8(out, code + 0xFEE0);
        else
            return keep(in, at, length, out);
        return length;
    });
}
