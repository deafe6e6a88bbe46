#include "files/image_io.h"

// libpng and libjpeg report errors by longjmp. Each reading or writing step therefore runs in a
// small function that calls setjmp and keeps everything it touches in a guard object owned by its
// caller: a longjmp never skips a destructor, and the guard frees libpng's and libjpeg's memory
// on every way out.

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>

namespace brenvale::files {
namespace {

// Large enough for any screen, small enough that a damaged header cannot ask for gigabytes.
constexpr std::uint64_t kMaxPixels = 64ULL * 1024 * 1024;

// ---------------------------------------------------------------- PNG reading

struct PngReader {
    std::span<const std::uint8_t> data;
    std::size_t position = 0;
    char message[256] = {};
    png_structp png = nullptr;
    png_infop info = nullptr;
    base::Image image;
    std::vector<png_bytep> rows;

    PngReader() = default;
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() {
        if (png != nullptr)
            png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    }
};

void pngError(png_structp png, png_const_charp message) {
    auto* state = static_cast<char*>(png_get_error_ptr(png));
    std::snprintf(state, 256, "%s", message);
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}  // a warning does not stop a read

void pngReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
    if (count > reader->data.size() - reader->position) png_error(png, "the data ends early");
    std::memcpy(out, reader->data.data() + reader->position, count);
    reader->position += count;
}

bool readPngImage(PngReader& r) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_set_read_fn(r.png, &r, pngReadFromMemory);
    png_read_info(r.png, r.info);
    const png_uint_32 width = png_get_image_width(r.png, r.info);
    const png_uint_32 height = png_get_image_height(r.png, r.info);
    if (static_cast<std::uint64_t>(width) * height > kMaxPixels)
        png_error(r.png, "image too large");
    const int colorType = png_get_color_type(r.png, r.info);
    const int bitDepth = png_get_bit_depth(r.png, r.info);
    if (bitDepth == 16) png_set_strip_16(r.png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(r.png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(r.png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(r.png);
    }
    if ((colorType & PNG_COLOR_MASK_ALPHA) != 0 ||
        png_get_valid(r.png, r.info, PNG_INFO_tRNS) != 0) {
        png_set_strip_alpha(r.png);
    }
    png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    if (png_get_rowbytes(r.png, r.info) != static_cast<png_size_t>(width) * 3) {
        png_error(r.png, "unsupported pixel layout");
    }
    r.image = base::Image(static_cast<int>(width), static_cast<int>(height));
    r.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        r.rows[y] = reinterpret_cast<png_bytep>(r.image.row(static_cast<int>(y)));
    }
    png_read_image(r.png, r.rows.data());
    png_read_end(r.png, nullptr);
    return true;
}

// ---------------------------------------------------------------- PNG writing

struct PngWriter {
    char message[256] = {};
    bool outOfMemory = false;
    png_structp png = nullptr;
    png_infop info = nullptr;
    Bytes out;
    std::vector<png_bytep> rows;

    PngWriter() = default;
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter() {
        if (png != nullptr) png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    }
};

void pngWriteToMemory(png_structp png, png_bytep data, png_size_t count) {
    auto* writer = static_cast<PngWriter*>(png_get_io_ptr(png));
    try {
        writer->out.insert(writer->out.end(), data, data + count);
    } catch (const std::bad_alloc&) {
        writer->outOfMemory = true;
    }
    // Leave the C++ handler before unwinding through libpng.
    if (writer->outOfMemory) png_error(png, "out of memory");
}

void pngFlush(png_structp) {}

bool writePngImage(PngWriter& w, const base::Image& image, PngEffort effort) {
    if (setjmp(png_jmpbuf(w.png))) return false;
    png_set_write_fn(w.png, &w, pngWriteToMemory, pngFlush);
    if (effort == PngEffort::Fast) png_set_compression_level(w.png, 1);
    png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(w.png, w.info);
    png_write_image(w.png, w.rows.data());
    png_write_end(w.png, nullptr);
    return true;
}

// ---------------------------------------------------------------- JPEG

struct JpegErrors {
    jpeg_error_mgr manager;  // first member: libjpeg hands back a pointer to it
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpegErrorExit(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void jpegSilent(j_common_ptr) {}

void setUpErrors(JpegErrors& errors) {
    jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegErrorExit;
    errors.manager.output_message = jpegSilent;
    errors.message[0] = '\0';
}

struct JpegEncoder {
    JpegErrors errors{};
    jpeg_compress_struct info{};
    bool created = false;
    unsigned char* buffer = nullptr;  // allocated by libjpeg's memory destination
    unsigned long size = 0;
    std::vector<std::uint8_t> row;

    JpegEncoder() = default;
    JpegEncoder(const JpegEncoder&) = delete;
    JpegEncoder& operator=(const JpegEncoder&) = delete;
    ~JpegEncoder() {
        if (created) jpeg_destroy_compress(&info);
        std::free(buffer);
    }
};

bool encodeJpegImage(JpegEncoder& e, const base::Image& image, int quality) {
    if (setjmp(e.errors.jump)) return false;
    jpeg_create_compress(&e.info);
    e.created = true;
    jpeg_mem_dest(&e.info, &e.buffer, &e.size);
    e.info.image_width = static_cast<JDIMENSION>(image.width());
    e.info.image_height = static_cast<JDIMENSION>(image.height());
    e.info.input_components = 3;
    e.info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&e.info);
    jpeg_set_quality(&e.info, quality, TRUE);
    jpeg_start_compress(&e.info, TRUE);
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(e.row.data(), image.row(y), e.row.size());
        JSAMPROW rowPointer = e.row.data();
        jpeg_write_scanlines(&e.info, &rowPointer, 1);
    }
    jpeg_finish_compress(&e.info);
    return true;
}

struct JpegDecoder {
    JpegErrors errors{};
    jpeg_decompress_struct info{};
    bool created = false;
    base::Image image;
    std::vector<std::uint8_t> row;

    JpegDecoder() = default;
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;
    ~JpegDecoder() {
        if (created) jpeg_destroy_decompress(&info);
    }
};

bool decodeJpegImage(JpegDecoder& d, std::span<const std::uint8_t> data) {
    if (setjmp(d.errors.jump)) return false;
    jpeg_create_decompress(&d.info);
    d.created = true;
    jpeg_mem_src(&d.info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&d.info, TRUE);
    if (static_cast<std::uint64_t>(d.info.image_width) * d.info.image_height > kMaxPixels) {
        std::snprintf(d.errors.message, sizeof d.errors.message, "image too large");
        return false;
    }
    d.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.info);
    if (d.info.output_components != 3) {
        std::snprintf(d.errors.message, sizeof d.errors.message, "unsupported colour space");
        return false;
    }
    d.image =
        base::Image(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height));
    d.row.resize(static_cast<std::size_t>(d.info.output_width) * 3);
    while (d.info.output_scanline < d.info.output_height) {
        const int y = static_cast<int>(d.info.output_scanline);
        JSAMPROW rowPointer = d.row.data();
        jpeg_read_scanlines(&d.info, &rowPointer, 1);
        std::memcpy(d.image.row(y), d.row.data(), d.row.size());
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

}  // namespace

ImageFileResult<base::Image> decodePng(std::span<const std::uint8_t> data) {
    if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0) {
        return ImageFileError{"not a PNG file"};
    }
    PngReader r;
    r.data = data;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, r.message, pngError, pngWarning);
    if (r.png == nullptr) return ImageFileError{"cannot start the PNG reader"};
    r.info = png_create_info_struct(r.png);
    if (r.info == nullptr) return ImageFileError{"cannot start the PNG reader"};
    if (!readPngImage(r))
        return ImageFileError{std::string("damaged PNG data (") + r.message + ")"};
    return std::move(r.image);
}

ImageFileResult<Bytes> encodePng(const base::Image& image, PngEffort effort) {
    if (image.empty()) return ImageFileError{"cannot write an empty image as PNG"};
    PngWriter w;
    w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, w.message, pngError, pngWarning);
    if (w.png == nullptr) return ImageFileError{"cannot start the PNG writer"};
    w.info = png_create_info_struct(w.png);
    if (w.info == nullptr) return ImageFileError{"cannot start the PNG writer"};
    w.rows.resize(static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        // libpng's row type is not const, but writing only reads the rows.
        w.rows[static_cast<std::size_t>(y)] =
            reinterpret_cast<png_bytep>(const_cast<base::Rgb*>(image.row(y)));
    }
    if (!writePngImage(w, image, effort)) {
        return ImageFileError{std::string("cannot encode PNG (") + w.message + ")"};
    }
    return std::move(w.out);
}

ImageFileResult<Bytes> encodeJpeg(const base::Image& image, int quality) {
    if (image.empty()) return ImageFileError{"cannot write an empty image as JPEG"};
    JpegEncoder e;
    e.info.err = &e.errors.manager;
    setUpErrors(e.errors);
    e.row.resize(static_cast<std::size_t>(image.width()) * 3);
    if (!encodeJpegImage(e, image, std::clamp(quality, 1, 100))) {
        return ImageFileError{std::string("cannot encode JPEG (") + e.errors.message + ")"};
    }
    return Bytes(e.buffer, e.buffer + e.size);
}

ImageFileResult<base::Image> decodeJpeg(std::span<const std::uint8_t> data) {
    if (data.size() < 3 || data[0] != 0xFF || data[1] != 0xD8) {
        return ImageFileError{"not a JPEG file"};
    }
    JpegDecoder d;
    d.info.err = &d.errors.manager;
    setUpErrors(d.errors);
    if (!decodeJpegImage(d, data)) {
        return ImageFileError{std::string("damaged JPEG data (") + d.errors.message + ")"};
    }
    return std::move(d.image);
}

}  // namespace brenvale::files
