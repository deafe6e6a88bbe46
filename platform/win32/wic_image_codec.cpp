// PNG and JPEG coding on Windows through the Windows Imaging Component: the functions the vision
// library declares, built in place of its libpng and libjpeg ones.

#include <windows.h>

#include <objbase.h>
#include <wincodec.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "files/image_io.h"

namespace brenvale::files {

namespace {

// Large enough for any screen, small enough that a damaged header cannot ask for gigabytes.
constexpr std::uint64_t kMaxPixels = 64ULL * 1024 * 1024;

// Owns one COM reference.
template <typename T>
class Com {
public:
    Com() = default;
    ~Com() { reset(); }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    T** out() {
        reset();
        return &p_;
    }
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    void reset() {
        if (p_ != nullptr) p_->Release();
        p_ = nullptr;
    }

private:
    T* p_ = nullptr;
};

// COM for the length of one call, on whatever thread calls (an apartment already there is used).
class ComScope {
public:
    ComScope() : hr_(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
    ~ComScope() {
        if (SUCCEEDED(hr_)) CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    HRESULT hr_;
};

std::string failure(const char* what, HRESULT hr) {
    char text[96];
    std::snprintf(text, sizeof text, "%s (WIC error 0x%08lx)", what,
                  static_cast<unsigned long>(hr));
    return text;
}

HRESULT factory(Com<IWICImagingFactory>& f) {
    return CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                            IID_PPV_ARGS(f.out()));
}

ImageFileResult<base::Image> decode(std::span<const std::uint8_t> data, const GUID& container,
                                    const char* kind) {
    const ComScope com;
    Com<IWICImagingFactory> wic;
    HRESULT hr = factory(wic);
    if (FAILED(hr)) return ImageFileError{failure("cannot start the image decoder", hr)};
    Com<IWICStream> stream;
    hr = wic->CreateStream(stream.out());
    if (SUCCEEDED(hr))
        hr = stream->InitializeFromMemory(const_cast<BYTE*>(data.data()),
                                          static_cast<DWORD>(data.size()));
    Com<IWICBitmapDecoder> decoder;
    if (SUCCEEDED(hr))
        hr = wic->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                          decoder.out());
    GUID found{};
    if (SUCCEEDED(hr)) hr = decoder->GetContainerFormat(&found);
    if (FAILED(hr) || found != container)
        return ImageFileError{std::string("not a ") + kind + " file"};
    Com<IWICBitmapFrameDecode> frame;
    hr = decoder->GetFrame(0, frame.out());
    Com<IWICBitmapSource> rgb;
    if (SUCCEEDED(hr))
        hr = WICConvertBitmapSource(GUID_WICPixelFormat24bppRGB, frame.get(), rgb.out());
    UINT width = 0;
    UINT height = 0;
    if (SUCCEEDED(hr)) hr = rgb->GetSize(&width, &height);
    if (FAILED(hr))
        return ImageFileError{failure((std::string("damaged ") + kind + " data").c_str(), hr)};
    if (static_cast<std::uint64_t>(width) * height > kMaxPixels)
        return ImageFileError{std::string("damaged ") + kind + " data (image too large)"};
    base::Image image(static_cast<int>(width), static_cast<int>(height));
    // The converter writes straight into the image's rows: packed RGB is the image's own layout.
    const UINT stride = width * 3;
    hr = rgb->CopyPixels(nullptr, stride, stride * height, reinterpret_cast<BYTE*>(image.row(0)));
    if (FAILED(hr))
        return ImageFileError{failure((std::string("damaged ") + kind + " data").c_str(), hr)};
    return image;
}

ImageFileResult<Bytes> encode(const base::Image& image, const GUID& container, const char* kind,
                              float quality) {
    if (image.empty()) return ImageFileError{std::string("cannot write an empty image as ") + kind};
    const ComScope com;
    Com<IWICImagingFactory> wic;
    HRESULT hr = factory(wic);
    Com<IStream> stream;
    if (SUCCEEDED(hr)) hr = CreateStreamOnHGlobal(nullptr, TRUE, stream.out());
    Com<IWICBitmapEncoder> encoder;
    if (SUCCEEDED(hr)) hr = wic->CreateEncoder(container, nullptr, encoder.out());
    if (SUCCEEDED(hr)) hr = encoder->Initialize(stream.get(), WICBitmapEncoderNoCache);
    Com<IWICBitmapFrameEncode> frame;
    Com<IPropertyBag2> options;
    if (SUCCEEDED(hr)) hr = encoder->CreateNewFrame(frame.out(), options.out());
    if (SUCCEEDED(hr) && quality > 0) {
        PROPBAG2 name{};
        name.pstrName = const_cast<LPOLESTR>(L"ImageQuality");
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_R4;
        value.fltVal = quality;
        hr = options->Write(1, &name, &value);
    }
    if (SUCCEEDED(hr)) hr = frame->Initialize(options.get());
    const auto width = static_cast<UINT>(image.width());
    const auto height = static_cast<UINT>(image.height());
    if (SUCCEEDED(hr)) hr = frame->SetSize(width, height);
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    if (SUCCEEDED(hr)) hr = frame->SetPixelFormat(&format);
    if (SUCCEEDED(hr) && format != GUID_WICPixelFormat24bppBGR)
        hr = WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
    if (FAILED(hr))
        return ImageFileError{
            failure((std::string("cannot start the ") + kind + " writer").c_str(), hr)};
    // The encoders take BGR: one row is turned round at a time.
    std::vector<BYTE> row(static_cast<std::size_t>(width) * 3);
    for (UINT y = 0; y < height && SUCCEEDED(hr); ++y) {
        const base::Rgb* from = image.row(static_cast<int>(y));
        for (UINT x = 0; x < width; ++x) {
            row[x * 3] = from[x].b;
            row[x * 3 + 1] = from[x].g;
            row[x * 3 + 2] = from[x].r;
        }
        hr = frame->WritePixels(1, width * 3, width * 3, row.data());
    }
    if (SUCCEEDED(hr)) hr = frame->Commit();
    if (SUCCEEDED(hr)) hr = encoder->Commit();
    HGLOBAL memory = nullptr;
    if (SUCCEEDED(hr)) hr = GetHGlobalFromStream(stream.get(), &memory);
    STATSTG stat{};
    if (SUCCEEDED(hr)) hr = stream->Stat(&stat, STATFLAG_NONAME);
    if (FAILED(hr))
        return ImageFileError{failure((std::string("cannot encode ") + kind).c_str(), hr)};
    const auto size = static_cast<std::size_t>(stat.cbSize.QuadPart);
    const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(memory));
    Bytes out(bytes, bytes + size);
    GlobalUnlock(memory);
    return out;
}

}  // namespace

ImageFileResult<base::Image> decodePng(std::span<const std::uint8_t> data) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data.size() < 8 || std::memcmp(data.data(), kSignature, 8) != 0)
        return ImageFileError{"not a PNG file"};
    return decode(data, GUID_ContainerFormatPng, "PNG");
}

ImageFileResult<Bytes> encodePng(const base::Image& image, PngEffort) {
    // WIC's PNG encoder has no compression level to choose: both efforts write the same file.
    return encode(image, GUID_ContainerFormatPng, "PNG", 0.0f);
}

ImageFileResult<Bytes> encodeJpeg(const base::Image& image, int quality) {
    return encode(image, GUID_ContainerFormatJpeg, "JPEG",
                  static_cast<float>(std::clamp(quality, 1, 100)) / 100.0f);
}

ImageFileResult<base::Image> decodeJpeg(std::span<const std::uint8_t> data) {
    if (data.size() < 3 || data[0] != 0xFF || data[1] != 0xD8)
        return ImageFileError{"not a JPEG file"};
    return decode(data, GUID_ContainerFormatJpeg, "JPEG");
}

}  // namespace brenvale::files
