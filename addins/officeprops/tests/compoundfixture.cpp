#include "addins/officeprops/tests/compoundfixture.h"

#include <gsf/gsf-doc-meta-data.h>
#include <gsf/gsf-docprop-vector.h>
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-meta-names.h>
#include <gsf/gsf-msole-utils.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-timestamp.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace officeprops::test {

namespace {

std::vector<std::uint8_t> pattern(std::size_t size, unsigned seed)
{
    std::vector<std::uint8_t> bytes(size);
    unsigned state = seed;
    for (auto& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(state >> 16);
    }
    return bytes;
}

void putString(GsfDocMetaData* meta, const char* name, const char* value)
{
    GValue* v = g_new0(GValue, 1);
    g_value_init(v, G_TYPE_STRING);
    g_value_set_string(v, value);
    gsf_doc_meta_data_insert(meta, g_strdup(name), v);
}

void putInt(GsfDocMetaData* meta, const char* name, int value)
{
    GValue* v = g_new0(GValue, 1);
    g_value_init(v, G_TYPE_INT);
    g_value_set_int(v, value);
    gsf_doc_meta_data_insert(meta, g_strdup(name), v);
}

void putTime(GsfDocMetaData* meta, const char* name, long seconds)
{
    GsfTimestamp* stamp = gsf_timestamp_new();
    gsf_timestamp_set_time(stamp, seconds);
    GValue* v = g_new0(GValue, 1);
    g_value_init(v, GSF_TIMESTAMP_TYPE);
    gsf_timestamp_to_value(stamp, v);
    gsf_timestamp_free(stamp);
    gsf_doc_meta_data_insert(meta, g_strdup(name), v);
}

void writeStream(GsfOutfile* parent, const char* name, const std::vector<std::uint8_t>& data)
{
    GsfOutput* child = gsf_outfile_new_child(parent, name, FALSE);
    gsf_output_write(child, data.size(), data.data());
    gsf_output_close(child);
    g_object_unref(child);
}

void writeMeta(GsfOutfile* parent, const char* name, GsfDocMetaData* meta, bool docSummary)
{
    GsfOutput* child = gsf_outfile_new_child(parent, name, FALSE);
    gsf_doc_meta_data_write_to_msole(meta, child, docSummary);
    gsf_output_close(child);
    g_object_unref(child);
}

void collect(GsfInfile* storage, const std::string& prefix, std::map<std::string, std::vector<std::uint8_t>>& out)
{
    for (int i = 0; i < gsf_infile_num_children(storage); ++i) {
        GsfInput* child = gsf_infile_child_by_index(storage, i);
        const std::string name = prefix + gsf_infile_name_by_index(storage, i);
        if (gsf_infile_num_children(GSF_INFILE(child)) >= 0) {
            out[name + "/"] = {};
            collect(GSF_INFILE(child), name + "/", out);
        } else {
            std::vector<std::uint8_t> data(static_cast<std::size_t>(gsf_input_size(child)));
            if (!data.empty())
                gsf_input_read(child, data.size(), data.data());
            out[name] = data;
        }
        g_object_unref(child);
    }
}

}  // namespace

std::vector<FixtureStream> writeDocument(const std::string& path, const std::string& kind,
                                         const std::vector<std::uint8_t>& summary)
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
    GsfDocMetaData* meta = gsf_doc_meta_data_new();
    putInt(meta, GSF_META_NAME_CODEPAGE, 932);
    putString(meta, GSF_META_NAME_TITLE, "旧題");
    putString(meta, GSF_META_NAME_CREATOR, "旧作成者");
    putString(meta, GSF_META_NAME_KEYWORDS, "old");
    putString(meta, GSF_META_NAME_GENERATOR, kind == "doc" ? "Word" : kind == "ppt" ? "PowerPoint" : "Excel");
    putInt(meta, GSF_META_NAME_PAGE_COUNT, 3);
    putTime(meta, GSF_META_NAME_DATE_CREATED, 1000000000);
    if (summary.empty())
        writeMeta(ole, "\005SummaryInformation", meta, false);
    else
        writeStream(ole, "\005SummaryInformation", summary);
    g_object_unref(meta);
    GsfDocMetaData* docMeta = gsf_doc_meta_data_new();
    putInt(docMeta, GSF_META_NAME_CODEPAGE, 932);
    putString(docMeta, GSF_META_NAME_COMPANY, "旧会社");
    putString(docMeta, GSF_META_NAME_MANAGER, "旧管理者");
    writeMeta(ole, "\005DocumentSummaryInformation", docMeta, true);
    g_object_unref(docMeta);
    gsf_output_close(GSF_OUTPUT(ole));  // closes the sink too
    g_object_unref(ole);
    g_object_unref(sink);
    return streams;
}

std::map<std::string, std::vector<std::uint8_t>> readAllStreams(const std::string& path)
{
    gsf_init();
    std::map<std::string, std::vector<std::uint8_t>> out;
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

std::map<std::string, std::string> libgsfMetadata(const std::string& path, const char* streamName)
{
    gsf_init();
    std::map<std::string, std::string> out;
    GsfInput* input = gsf_input_stdio_new(path.c_str(), nullptr);
    GsfInfile* ole = input ? gsf_infile_msole_new(input, nullptr) : nullptr;
    GsfInput* stream = ole ? gsf_infile_child_by_name(ole, streamName) : nullptr;
    if (stream) {
        GsfDocMetaData* meta = gsf_doc_meta_data_new();
        if (GError* error = gsf_doc_meta_data_read_from_msole(meta, stream))
            g_error_free(error);
        gsf_doc_meta_data_foreach(meta, [](gpointer key, gpointer value, gpointer user) {
            auto& map = *static_cast<std::map<std::string, std::string>*>(user);
            const GValue* v = gsf_doc_prop_get_val(static_cast<GsfDocProp*>(value));
            if (G_VALUE_HOLDS_STRING(v))
                map[static_cast<const char*>(key)] = g_value_get_string(v);
            else if (G_VALUE_HOLDS(v, GSF_TIMESTAMP_TYPE))
                map[static_cast<const char*>(key)] = std::to_string(static_cast<GsfTimestamp*>(g_value_get_boxed(v))->timet);
        }, &out);
        g_object_unref(meta);
        g_object_unref(stream);
    }
    if (ole)
        g_object_unref(ole);
    if (input)
        g_object_unref(input);
    return out;
}

std::vector<std::uint8_t> fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> propertySetHead()
{
    std::vector<std::uint8_t> head(24, 0);
    const std::uint8_t opening[] = {0xFE, 0xFF, 0, 0, 2, 1, 0, 0};
    std::copy(std::begin(opening), std::end(opening), head.begin());
    return head;
}

}  // namespace officeprops::test
