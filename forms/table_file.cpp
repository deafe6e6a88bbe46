#include "forms/table_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "files/atomic_file.h"
#include "files/text_encoding.h"

namespace brenvale::forms {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

TableFileError makeError(TableFileError::Kind kind, std::string message, std::size_t line = 0) {
    return {kind, std::move(message), line};
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));  // last line without an end
    return lines;
}

std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> values;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos;
         tab = line.find('\t', start)) {
        values.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    values.push_back(line.substr(start));
    return values;
}

}  // namespace

FormattedTable formatTableFile(const Table& table) {
    std::string text;
    const auto& fields = table.fields();
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (f > 0) text += '\t';
        text += fields[f].name;
    }
    text += kLineEnd;
    for (std::size_t r = 0; r < table.recordCount(); ++r) {
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (f > 0) text += '\t';
            const std::string value = formatValue(table.value(r, f));
            if (value.find_first_of("\t\r\n") != std::string::npos)
                return {{},
                        makeError(TableFileError::Kind::UnwritableValue,
                                  "The value of field " + fields[f].name + " in record " +
                                      std::to_string(r + 1) +
                                      " holds a tab or a line break, which a settings file "
                                      "cannot store.")};
            if (!files::isValidUtf8(value))
                return {{},
                        makeError(TableFileError::Kind::UnwritableValue,
                                  "The value of field " + fields[f].name + " in record " +
                                      std::to_string(r + 1) + " is not valid text.")};
            text += value;
        }
        text += kLineEnd;
    }
    if (auto ansi = files::utf8ToWindows1252(text)) return {std::move(*ansi), std::nullopt};
    return {std::string(files::kUtf8ByteOrderMark) + text, std::nullopt};
}

TableFileResult parseTableFile(Table& table, std::string_view bytes) {
    TableFileResult result;
    const files::DecodedText decoded = files::decodeTextFile(bytes);
    if (decoded.error) {
        result.error = makeError(TableFileError::Kind::InvalidEncoding,
                                 "Cannot read the file: " + *decoded.error + ".");
        return result;
    }
    table.clear();
    const std::vector<std::string_view> lines = splitLines(decoded.utf8);
    if (lines.empty()) return result;

    // Column → field; a column naming no field, or a field already taken, is ignored.
    std::vector<std::optional<std::size_t>> columns;
    std::vector<bool> taken(table.fields().size(), false);
    for (std::string_view name : splitTabs(lines.front())) {
        auto f = table.fieldIndex(name);
        if (f && taken[*f]) f.reset();
        if (f) taken[*f] = true;
        columns.push_back(f);
    }

    for (std::size_t l = 1; l < lines.size(); ++l) {
        const std::size_t lineNumber = l + 1;
        const std::vector<std::string_view> values = splitTabs(lines[l]);
        if (values.size() != columns.size()) {
            result.skippedLines.push_back(lineNumber);
            continue;
        }
        const std::size_t record = table.append();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (!columns[c]) continue;
            ParsedValue parsed = parseValue(table.fields()[*columns[c]], values[c]);
            if (parsed.error) {
                table.remove(record);  // the table keeps whole records only
                result.error =
                    makeError(TableFileError::Kind::Conversion, *parsed.error, lineNumber);
                return result;
            }
            table.set(record, *columns[c], std::move(parsed.cell));
        }
    }
    if (!result.skippedLines.empty())
        result.error = makeError(TableFileError::Kind::InvalidStreamFormat,
                                 std::string(kInvalidStreamFormat), result.skippedLines.front());
    return result;
}

TableFileResult saveTableFile(const Table& table, const std::filesystem::path& path,
                              files::FileFaults& faults) {
    TableFileResult result;
    FormattedTable formatted = formatTableFile(table);
    if (formatted.error) {
        result.error = std::move(formatted.error);
        return result;
    }
    const files::FileWriteResult written =
        files::writeFileAtomically(path, formatted.bytes, faults);
    if (!written) {
        const auto kind = written.error->stage == files::FileWriteError::Stage::CreateTemporary
                              ? TableFileError::Kind::CannotCreate
                              : TableFileError::Kind::CannotWrite;
        result.error = makeError(kind, written.error->message);
    }
    return result;
}

TableFileResult loadTableFile(Table& table, const std::filesystem::path& path) {
    TableFileResult result;
    const std::string shown = "\"" + path.string() + "\"";
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        result.error =
            makeError(TableFileError::Kind::FileMissing, "File " + shown + " not found.");
        return result;
    }
    std::ifstream in;
    if (status.type() == std::filesystem::file_type::regular) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        result.error =
            makeError(TableFileError::Kind::CannotOpen, "Cannot open file " + shown + ".");
        return result;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        result.error =
            makeError(TableFileError::Kind::CannotOpen, "Cannot read file " + shown + ".");
        return result;
    }
    return parseTableFile(table, bytes);
}

}  // namespace brenvale::forms
