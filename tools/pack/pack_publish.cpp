#include <system_error>

#include "files/image_io.h"
#include "tools/pack/pack.h"

namespace brenvale::pack {
namespace {

// The rows the template download reads; it walks them in order from the first.
constexpr int kLastServiceRow = 33;

std::string hex(const files::Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

}  // namespace

base::Result<std::string> publishSql(const std::filesystem::path& folder,
                                     const PublishOptions& options) {
    std::string sql =
        "-- Template pictures for the reference service's picture table: the rows the template\n"
        "-- download reads (3 ... 33), as PNG. Load with: mariadb balik < this-file.sql\n"
        "START TRANSACTION;\n";
    std::string missing;
    int published = 0;
    for (int row = 1; row <= kLastServiceRow; ++row) {
        const vision::CataloguePicture* p = vision::pictureForServiceRow(row);
        // A row without a picture from here must still exist, so that the later rows keep
        // their numbers; one the table has is left as it is.
        const auto keepRow = [&sql, row](std::string_view name) {
            sql += "INSERT IGNORE INTO resim (sira, ad, resim) VALUES (" + std::to_string(row) +
                   ", '" + std::string(name) + "', NULL);\n";
        };
        if (p == nullptr) {
            keepRow("resim_" + std::to_string(row));
            continue;
        }
        const std::filesystem::path file = folder / (std::string(p->name) + ".png");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            missing += (missing.empty() ? "" : ", ") + std::string(p->name);
            keepRow(p->name);
            continue;
        }
        const auto image = files::readPng(file);
        if (!image) return base::Error{image.error()};
        if (p->storedSize && (image.value().width() != p->storedSize->width ||
                              image.value().height() != p->storedSize->height))
            return base::Error{file.string() + ": " + std::string(p->name) + " must be " +
                               std::to_string(p->storedSize->width) + "x" +
                               std::to_string(p->storedSize->height)};
        const auto png = files::encodePng(image.value());
        if (!png) return base::Error{file.string() + ": " + png.error()};
        // Picture names are the catalogue's own identifiers: letters, digits and underscores.
        sql += "INSERT INTO resim (sira, ad, resim) VALUES (" + std::to_string(row) + ", '" +
               std::string(p->name) + "', X'" + hex(png.value()) +
               "') ON DUPLICATE KEY UPDATE ad = VALUES(ad), resim = VALUES(resim);\n";
        ++published;
    }
    if (!missing.empty() && !options.partial)
        return base::Error{"the pack lacks service pictures: " + missing +
                           " (cut them, or publish the rest with --partial)"};
    if (published == 0) return base::Error{"the pack holds none of the service's pictures"};
    sql += "COMMIT;\n";
    return sql;
}

}  // namespace brenvale::pack
