#include "addins/officeprops/tests/compoundfixture.h"

#include <gsf/gsf-blob.h>
#include <gsf/gsf-clip-data.h>
#include <gsf/gsf-doc-meta-data.h>
#include <gsf/gsf-docprop-vector.h>
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-meta-names.h>
#include <gsf/gsf-msole-utils.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-timestamp.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include "platform/text/cp932.h"

namespace officeprops::test {

const char* const SUMMARY_STREAM = "\005SummaryInformation";
const char* const DOCUMENT_SUMMARY_STREAM = "\005DocumentSummaryInformation";
const FormatId SUMMARY_SECTION = {0xE0, 0x85, 0x9F, 0xF2, 0xF9, 0x4F, 0x68, 0x10, 0xAB, 0x91, 0x08, 0x00, 0x2B, 0x27, 0xB3, 0xD9};
const FormatId DOCUMENT_SUMMARY_SECTION = {0x02, 0xD5, 0xCD, 0xD5, 0x9C, 0x2E, 0x1B, 0x10,
                                           0x93, 0x97, 0x08, 0x00, 0x2B, 0x2C, 0xF9, 0xAE};
const FormatId USER_DEFINED_SECTION = {0x05, 0xD5, 0xCD, 0xD5, 0x9C, 0x2E, 0x1B, 0x10,
                                       0x93, 0x97, 0x08, 0x00, 0x2B, 0x2C, 0xF9, 0xAE};

namespace {

Bytes pattern(std::size_t size, unsigned seed)
{
    Bytes bytes(size);
    unsigned state = seed;
    for (auto& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(state >> 16);
    }
    return bytes;
}

void append(Bytes& out, const Bytes& more)
{
    out.insert(out.end(), more.begin(), more.end());
}

void padToFour(Bytes& bytes)
{
    while (bytes.size() % 4)
        bytes.push_back(0);
}

Bytes cp932Of(const std::string& utf8)
{
    const auto bytes = cp932::fromUtf8(utf8);
    if (!bytes)
        throw std::invalid_argument("not CP932: " + utf8);
    return Bytes(bytes->begin(), bytes->end());
}

// A counted text without its type code: the byte count with the terminator, then the bytes.
Bytes countedText(const std::string& utf8)
{
    Bytes text = cp932Of(utf8);
    text.push_back(0);
    Bytes out = le32(static_cast<std::uint32_t>(text.size()));
    append(out, text);
    return out;
}

std::uint32_t le32At(const Bytes& b, std::size_t at)
{
    if (at + 4 > b.size())
        throw std::out_of_range("past the stream");
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 | std::uint32_t{b[at + 3]} << 24;
}

constexpr std::uint64_t kMinute = 600000000ULL;           // 100-nanosecond units
constexpr std::uint64_t k2023 = 133170048000000000ULL;     // 2023-01-01 00:00:00 UTC

// The properties of the kind as Office sets them.
std::vector<StoredSection> summarySections(const std::string& kind)
{
    const bool word = kind == "doc", slides = kind == "ppt";
    std::vector<StoredProperty> p = {
        {1, i2Value(932)},
        {2, textValue("旧題")},
        {3, textValue("旧件名")},
        {4, textValue("旧作成者")},
        {5, textValue("old")},
        {6, textValue("旧コメント")},
    };
    if (word)
        p.push_back({7, textValue("Normal.dotm")});
    p.push_back({8, textValue("旧更新者")});
    if (!slides)
        p.push_back({9, textValue("3")});
    p.push_back({10, fileTimeValue(95 * kMinute)});
    if (word)
        p.push_back({11, fileTimeValue(k2023 + 3 * 86400 * 10000000ULL)});
    p.push_back({12, fileTimeValue(k2023)});
    p.push_back({13, fileTimeValue(k2023 + 5 * 86400 * 10000000ULL)});
    if (word) {
        p.push_back({14, i4Value(3)});
        p.push_back({15, i4Value(1200)});
        p.push_back({16, i4Value(2400)});
    }
    if (slides) {
        // A thumbnail as a metafile picture: size, the Windows clipboard kind, its format, data.
        Bytes clip = le32(4 + 4 + 64);
        append(clip, le32(0xFFFFFFFFu));
        append(clip, le32(3));
        append(clip, pattern(64, 11));
        Bytes thumbnail = le32(VT_CF);
        append(thumbnail, clip);
        p.push_back({17, thumbnail});
        p.push_back({15, i4Value(420)});
    }
    p.push_back({18, textValue(word ? "Microsoft Office Word" : slides ? "Microsoft Office PowerPoint" : "Microsoft Excel")});
    p.push_back({19, i4Value(0)});
    return {{SUMMARY_SECTION, p}};
}

std::vector<StoredSection> documentSummarySections(const std::string& kind)
{
    const bool word = kind == "doc", slides = kind == "ppt";
    std::vector<StoredProperty> p = {{1, i2Value(932)}};
    if (slides) {
        p.push_back({3, textValue("画面に合わせる (4:3)")});
        p.push_back({4, i4Value(52000)});
        p.push_back({6, i4Value(14)});
        p.push_back({7, i4Value(3)});
        p.push_back({8, i4Value(0)});
        p.push_back({9, i4Value(0)});
        p.push_back({10, i4Value(0)});
    }
    if (word) {
        p.push_back({5, i4Value(40)});
        p.push_back({6, i4Value(12)});
    }
    p.push_back({11, boolValue(false)});
    if (word) {
        p.push_back({12, headingPairsValue({{"タイトル", 1}})});
        p.push_back({13, textsValue({"報告書"})});
    } else if (slides) {
        p.push_back({12, headingPairsValue({{"使用されているフォント", 2}, {"デザイン テンプレート", 1}, {"スライド タイトル", 3}})});
        p.push_back({13, textsValue({"ＭＳ Ｐゴシック", "Arial", "Office テーマ", "表紙", "概要", "工程"})});
    } else {
        p.push_back({12, headingPairsValue({{"ワークシート", 2}})});
        p.push_back({13, textsValue({"Sheet1", "集計"})});
    }
    p.push_back({14, textValue("旧管理者")});
    p.push_back({15, textValue("旧会社")});
    p.push_back({16, boolValue(false)});
    if (word)
        p.push_back({17, i4Value(2800)});
    p.push_back({19, boolValue(false)});
    p.push_back({22, boolValue(false)});
    p.push_back({23, i4Value(0x000C0000)});
    const std::vector<StoredProperty> user = {
        {0, dictionaryValue({{2, "工事番号"}, {3, "ClientName"}, {4, "検査日"}, {5, "数量"}, {6, "確認済"}})},
        {1, i2Value(932)},
        {2, textValue("R5-001")},
        {3, textValue("関東地方整備局")},
        {4, fileTimeValue(k2023 + 40 * 86400 * 10000000ULL)},
        {5, i4Value(12)},
        {6, boolValue(true)},
    };
    return {{DOCUMENT_SUMMARY_SECTION, p}, {USER_DEFINED_SECTION, user}};
}

struct GObjectUnref {
    void operator()(void* object) const { if (object) g_object_unref(object); }
};
template <typename T>
using GPtr = std::unique_ptr<T, GObjectUnref>;

// The same properties as libgsf's writer lays them out.
Bytes rewrittenByLibgsf(const Bytes& stream, bool documentSummary)
{
    GPtr<GsfInput> input(gsf_input_memory_new(stream.data(), static_cast<gsf_off_t>(stream.size()), FALSE));
    GPtr<GsfDocMetaData> meta(gsf_doc_meta_data_new());
    if (GError* error = gsf_doc_meta_data_read_from_msole(meta.get(), input.get())) {
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error("libgsf reads no fixture: " + message);
    }
    // libgsf's writer gives clipboard data a type that its reader refuses: the thumbnail stays out.
    gsf_doc_meta_data_remove(meta.get(), GSF_META_NAME_THUMBNAIL);
    GPtr<GsfOutput> output(gsf_output_memory_new());
    gsf_doc_meta_data_write_to_msole(meta.get(), output.get(), documentSummary);
    gsf_output_close(output.get());
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(output.get()));
    return Bytes(bytes, bytes + gsf_output_size(output.get()));
}

void writeStream(GsfOutfile* parent, const char* name, const Bytes& data)
{
    GsfOutput* child = gsf_outfile_new_child(parent, name, FALSE);
    gsf_output_write(child, data.size(), data.data());
    gsf_output_close(child);
    g_object_unref(child);
}

void collect(GsfInfile* storage, const std::string& prefix, std::map<std::string, Bytes>& out)
{
    for (int i = 0; i < gsf_infile_num_children(storage); ++i) {
        GsfInput* child = gsf_infile_child_by_index(storage, i);
        const std::string name = prefix + gsf_infile_name_by_index(storage, i);
        if (gsf_infile_num_children(GSF_INFILE(child)) >= 0) {
            out[name + "/"] = {};
            collect(GSF_INFILE(child), name + "/", out);
        } else {
            Bytes data(static_cast<std::size_t>(gsf_input_size(child)));
            if (!data.empty())
                gsf_input_read(child, data.size(), data.data());
            out[name] = data;
        }
        g_object_unref(child);
    }
}

std::string hex(const std::uint8_t* data, std::size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

std::string shown(const GValue* value)
{
    if (G_VALUE_HOLDS_STRING(value))
        return g_value_get_string(value) ? g_value_get_string(value) : "";
    if (G_VALUE_HOLDS(value, GSF_TIMESTAMP_TYPE))
        return std::to_string(static_cast<GsfTimestamp*>(g_value_get_boxed(value))->timet);
    if (VAL_IS_GSF_DOCPROP_VECTOR(value)) {
        // Element by element: libgsf's own text of a vector loses memory, and this libgsf has
        // only the older form of its elements.
        std::string out = "[";
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        const GValueArray* elements = gsf_value_get_docprop_varray(value);
        for (guint i = 0; elements && i < elements->n_values; ++i)
            out += (i ? "," : "") + shown(&elements->values[i]);
        G_GNUC_END_IGNORE_DEPRECATIONS
        return out + "]";
    }
    char* text = nullptr;
    if (G_VALUE_HOLDS(value, GSF_TYPE_CLIP_DATA)) {
        auto* clip = GSF_CLIP_DATA(g_value_get_object(value));
        GPtr<GsfBlob> blob(gsf_clip_data_get_data_blob(clip));
        return "clip " + std::to_string(static_cast<int>(gsf_clip_data_get_format(clip))) + " " +
               hex(static_cast<const std::uint8_t*>(gsf_blob_peek_data(blob.get())), gsf_blob_get_size(blob.get()));
    } else {
        text = g_strdup_value_contents(value);
    }
    std::string out = text ? text : "";
    g_free(text);
    return out;
}

}  // namespace

Bytes le32(std::uint32_t v)
{
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 24)};
}

Bytes i2Value(std::uint16_t value)
{
    Bytes out = le32(VT_I2);
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    return out;
}

Bytes i4Value(std::uint32_t value)
{
    Bytes out = le32(VT_I4);
    append(out, le32(value));
    return out;
}

Bytes boolValue(bool value)
{
    Bytes out = le32(VT_BOOL);
    out.push_back(value ? 0xFF : 0);
    out.push_back(value ? 0xFF : 0);
    return out;
}

Bytes fileTimeValue(std::uint64_t time)
{
    Bytes out = le32(VT_FILETIME);
    append(out, le32(static_cast<std::uint32_t>(time)));
    append(out, le32(static_cast<std::uint32_t>(time >> 32)));
    return out;
}

Bytes textValue(const std::string& utf8)
{
    Bytes out = le32(VT_LPSTR);
    append(out, countedText(utf8));
    return out;
}

Bytes utf16TextValue(const std::string& utf8)
{
    const std::u16string text = cp932::utf16Of(utf8) + u'\0';
    Bytes out = le32(VT_LPSTR);
    append(out, le32(static_cast<std::uint32_t>(text.size() * 2)));
    for (char16_t c : text) {
        out.push_back(static_cast<std::uint8_t>(c));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return out;
}

Bytes headingPairsValue(const std::vector<std::pair<std::string, std::uint32_t>>& pairs, bool padded)
{
    Bytes out = le32(VT_VECTOR | VT_VARIANT);
    append(out, le32(static_cast<std::uint32_t>(pairs.size() * 2)));
    for (const auto& [heading, count] : pairs) {
        Bytes text = le32(VT_LPSTR);
        append(text, countedText(heading));
        if (padded)
            padToFour(text);
        append(out, text);
        append(out, i4Value(count));
    }
    return out;
}

Bytes textsValue(const std::vector<std::string>& texts)
{
    Bytes out = le32(VT_VECTOR | VT_LPSTR);
    append(out, le32(static_cast<std::uint32_t>(texts.size())));
    for (const std::string& text : texts)
        append(out, countedText(text));
    return out;
}

Bytes dictionaryValue(const std::vector<std::pair<std::uint32_t, std::string>>& names)
{
    Bytes out = le32(static_cast<std::uint32_t>(names.size()));
    for (const auto& [id, name] : names) {
        append(out, le32(id));
        append(out, countedText(name));
    }
    return out;
}

Bytes propertySetBytes(const std::vector<StoredSection>& sections)
{
    Bytes out = propertySetHead();
    append(out, le32(static_cast<std::uint32_t>(sections.size())));
    std::vector<Bytes> bodies;
    for (const StoredSection& section : sections) {
        Bytes table, values;
        const std::size_t tableEnd = 8 + 8 * section.properties.size();
        for (const StoredProperty& property : section.properties) {
            append(table, le32(property.id));
            append(table, le32(static_cast<std::uint32_t>(tableEnd + values.size())));
            append(values, property.value);
            padToFour(values);
        }
        Bytes body = le32(static_cast<std::uint32_t>(tableEnd + values.size()));
        append(body, le32(static_cast<std::uint32_t>(section.properties.size())));
        append(body, table);
        append(body, values);
        bodies.push_back(std::move(body));
    }
    std::size_t offset = out.size() + 20 * sections.size();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        out.insert(out.end(), sections[i].formatId.begin(), sections[i].formatId.end());
        append(out, le32(static_cast<std::uint32_t>(offset)));
        offset += bodies[i].size();
    }
    for (const Bytes& body : bodies)
        append(out, body);
    return out;
}

std::map<std::string, Bytes> officePropertyStreams(const std::string& kind, Layout layout)
{
    Bytes summary = propertySetBytes(summarySections(kind));
    Bytes documentSummary = propertySetBytes(documentSummarySections(kind));
    if (layout == Layout::libgsf) {
        gsf_init();
        summary = rewrittenByLibgsf(summary, false);
        documentSummary = rewrittenByLibgsf(documentSummary, true);
    }
    return {{SUMMARY_STREAM, summary}, {DOCUMENT_SUMMARY_STREAM, documentSummary}};
}

std::vector<FixtureStream> writeDocument(const std::string& path, const std::string& kind,
                                         const std::map<std::string, Bytes>& propertyStreams)
{
    gsf_init();
    std::vector<FixtureStream> streams;
    if (kind == "doc") {
        streams = {{"WordDocument", pattern(7000, 1)}, {"1Table", pattern(1500, 2)}, {"ObjectPool/_1/\001Ole", pattern(20, 3)},
                   {"ObjectPool/_1/CONTENTS", pattern(5000, 4)}};
    } else if (kind == "ppt") {
        streams = {{"PowerPoint Document", pattern(8000, 7)}, {"Current User", pattern(60, 8)}, {"Pictures", pattern(3000, 9)}};
    } else {
        streams = {{"Workbook", pattern(9000, 5)}, {"\001CompObj", pattern(100, 6)}};
    }
    GsfOutput* sink = gsf_output_stdio_new(path.c_str(), nullptr);
    GsfOutfile* ole = gsf_outfile_msole_new(sink);
    GsfOutfile* pool = nullptr;
    GsfOutfile* object = nullptr;
    for (const auto& stream : streams) {
        if (stream.path.rfind("ObjectPool/", 0) == 0) {
            if (!pool) {
                pool = GSF_OUTFILE(gsf_outfile_new_child(ole, "ObjectPool", TRUE));
                object = GSF_OUTFILE(gsf_outfile_new_child(pool, "_1", TRUE));
            }
            writeStream(object, stream.path.substr(stream.path.rfind('/') + 1).c_str(), stream.data);
        } else {
            writeStream(ole, stream.path.c_str(), stream.data);
        }
    }
    if (pool) {
        gsf_output_close(GSF_OUTPUT(object));
        g_object_unref(object);
        gsf_output_close(GSF_OUTPUT(pool));
        g_object_unref(pool);
    }
    for (const char* name : {SUMMARY_STREAM, DOCUMENT_SUMMARY_STREAM})
        if (auto stream = propertyStreams.find(name); stream != propertyStreams.end())
            writeStream(ole, name, stream->second);
    gsf_output_close(GSF_OUTPUT(ole));  // closes the sink too
    g_object_unref(ole);
    g_object_unref(sink);
    return streams;
}

std::vector<FixtureStream> writeDocument(const std::string& path, const std::string& kind, Layout layout)
{
    return writeDocument(path, kind, officePropertyStreams(kind, layout));
}

std::map<std::string, Bytes> readAllStreams(const std::string& path)
{
    gsf_init();
    std::map<std::string, Bytes> out;
    GsfInput* input = gsf_input_stdio_new(path.c_str(), nullptr);
    if (!input)
        return out;
    GsfInfile* ole = gsf_infile_msole_new(input, nullptr);
    if (ole) {
        collect(ole, "", out);
        g_object_unref(ole);
    }
    g_object_unref(input);
    return out;
}

LibgsfReading libgsfReading(const std::string& path, const char* streamName)
{
    const auto streams = readAllStreams(path);
    const auto stream = streams.find(streamName);
    return stream == streams.end() ? LibgsfReading{} : libgsfReading(stream->second);
}

LibgsfReading libgsfReading(const Bytes& stream)
{
    gsf_init();
    LibgsfReading reading;
    GPtr<GsfInput> input(gsf_input_memory_new(stream.data(), static_cast<gsf_off_t>(stream.size()), FALSE));
    GPtr<GsfDocMetaData> meta(gsf_doc_meta_data_new());
    // libgsf tells of a property it cannot read only in a warning, and goes on without it.
    const GLogFunc previous = g_log_set_default_handler(
        [](const gchar*, GLogLevelFlags, const gchar* message, gpointer user) {
            static_cast<std::vector<std::string>*>(user)->push_back(message ? message : "");
        },
        &reading.warnings);
    if (GError* error = gsf_doc_meta_data_read_from_msole(meta.get(), input.get())) {
        reading.warnings.push_back(error->message);
        g_error_free(error);
    }
    g_log_set_default_handler(previous, nullptr);
    gsf_doc_meta_data_foreach(meta.get(), [](gpointer key, gpointer value, gpointer user) {
        auto& map = *static_cast<std::map<std::string, std::string>*>(user);
        map[static_cast<const char*>(key)] = shown(gsf_doc_prop_get_val(static_cast<GsfDocProp*>(value)));
    }, &reading.properties);
    return reading;
}

std::map<std::string, std::string> libgsfMetadata(const std::string& path, const char* streamName)
{
    return libgsfReading(path, streamName).properties;
}

std::map<std::string, std::string> storedProperties(const Bytes& stream)
{
    std::map<std::string, std::string> out;
    const std::uint32_t sections = le32At(stream, 24);
    for (std::uint32_t s = 0; s < sections; ++s) {
        FormatId formatId{};
        std::copy_n(stream.begin() + 28 + 20 * s, 16, formatId.begin());
        const std::size_t start = le32At(stream, 28 + 20 * s + 16);
        const std::size_t size = le32At(stream, start);
        const std::uint32_t count = le32At(stream, start + 4);
        std::set<std::size_t> offsets = {size};
        for (std::uint32_t i = 0; i < count; ++i)
            offsets.insert(le32At(stream, start + 8 + 8 * i + 4));
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t id = le32At(stream, start + 8 + 8 * i);
            const std::size_t offset = le32At(stream, start + 8 + 8 * i + 4);
            const std::size_t end = *offsets.upper_bound(offset);
            if (start + end > stream.size())
                throw std::out_of_range("a property past the stream");
            Bytes value(stream.begin() + static_cast<std::ptrdiff_t>(start + offset), stream.begin() + static_cast<std::ptrdiff_t>(start + end));
            padToFour(value);
            const std::string section = formatId == SUMMARY_SECTION      ? "summary"
                                        : formatId == DOCUMENT_SUMMARY_SECTION ? "document"
                                        : formatId == USER_DEFINED_SECTION ? "user"
                                                                                  : hex(formatId.data(), 16);
            out[section + " " + std::to_string(id)] = hex(value.data(), value.size());
        }
    }
    return out;
}

std::vector<std::string> differences(const std::map<std::string, std::string>& before,
                                     const std::map<std::string, std::string>& after)
{
    std::set<std::string> names;
    for (const auto* reading : {&before, &after})
        for (const auto& [name, value] : *reading)
            names.insert(name);
    std::vector<std::string> out;
    const auto valueIn = [](const std::map<std::string, std::string>& reading, const std::string& name) {
        const auto found = reading.find(name);
        return found == reading.end() ? std::string("(none)") : found->second;
    };
    for (const std::string& name : names)
        if (valueIn(before, name) != valueIn(after, name))
            out.push_back(name + ": " + valueIn(before, name) + " -> " + valueIn(after, name));
    return out;
}

Bytes fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Bytes propertySetHead()
{
    Bytes head(24, 0);
    const std::uint8_t opening[] = {0xFE, 0xFF, 0, 0, 2, 1, 0, 0};
    std::copy(std::begin(opening), std::end(opening), head.begin());
    return head;
}

}  // namespace officeprops::test
