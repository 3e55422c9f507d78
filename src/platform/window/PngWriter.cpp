// PNG through libpng: libpng writes the signature, the header and the chunks with their checksums; the
// image data is one zlib stream made of strips of rows deflated side by side on the worker pool, each
// strip primed with the rows before it and ended on a byte boundary, so the strips join into a stream
// any reader inflates at once.
#include "platform/window/PngWriter.h"

#include "platform/log/Log.h"
#include "platform/thread/WorkerPool.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <system_error>

namespace cretacea {
namespace {

constexpr int kWindow = 32768;  // deflate's window: what a strip is primed with
constexpr int kStripRows = 64;  // the fewest rows worth a strip of their own

void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

void NoFlush(png_structp) {}

// libpng reports an error by a long jump back into Encode; the message goes to the log first.
[[noreturn]] void OnError(png_structp png, png_const_charp message) {
  Log::Error("PngWriter: {}", message ? message : "unknown error");
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp message) { Log::Warning("PngWriter: {}", message ? message : ""); }

struct Strip {
  int firstRow = 0, endRow = 0;
  std::vector<uint8_t> raw;         // the primer rows, then the strip's rows, each after its filter byte
  size_t primer = 0;                // bytes of raw that only prime the window
  std::vector<uint8_t> compressed;  // raw deflate, ending on a byte boundary (the last: the final block)
  uLong adler = 1;                  // of the strip's own rows
  bool ok = false;
};

// The rows as PNG stores them without a filter: a zero byte, then the pixels. Flat park colours and
// panels repeat along the row and from row to row, which the fast deflate level finds at once.
void Deflate(const PixelBuffer& image, Strip& s, bool last) {
  const size_t line = image.pitch() + 1;
  const int primerRows = s.firstRow == 0 ? 0 : std::min(s.firstRow, static_cast<int>(kWindow / line) + 1);
  s.raw.resize(line * static_cast<size_t>(s.endRow - s.firstRow + primerRows));
  uint8_t* p = s.raw.data();
  for (int row = s.firstRow - primerRows; row < s.endRow; ++row, p += line) {
    p[0] = 0;
    std::memcpy(p + 1, image.data() + static_cast<size_t>(row) * image.pitch(), image.pitch());
  }
  s.primer = line * static_cast<size_t>(primerRows);
  const size_t own = s.raw.size() - s.primer;
  s.adler = adler32(1, s.raw.data() + s.primer, static_cast<uInt>(own));
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  if (s.primer > 0) {
    const size_t n = std::min<size_t>(s.primer, kWindow);
    deflateSetDictionary(&z, s.raw.data() + s.primer - n, static_cast<uInt>(n));
  }
  s.compressed.resize(deflateBound(&z, static_cast<uLong>(own)) + 16);
  z.next_in = s.raw.data() + s.primer;
  z.avail_in = static_cast<uInt>(own);
  z.next_out = s.compressed.data();
  z.avail_out = static_cast<uInt>(s.compressed.size());
  const int status = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  // A flush that filled the buffer to the end may have more to give: counted as a failure.
  s.ok = last ? status == Z_STREAM_END : (status == Z_OK && z.avail_in == 0 && z.avail_out > 0);
  s.compressed.resize(s.compressed.size() - z.avail_out);
  deflateEnd(&z);
}

// The image data's zlib stream: a header, the strips in order, the Adler-32 of all the rows.
bool ImageData(const PixelBuffer& image, std::vector<uint8_t>& out) {
  WorkerPool& pool = WorkerPool::Shared();
  const int strips = std::clamp(image.height() / kStripRows, 1, pool.lanes() * 2);
  std::vector<Strip> parts(static_cast<size_t>(strips));
  for (int i = 0; i < strips; ++i) {
    parts[static_cast<size_t>(i)].firstRow = static_cast<int>(static_cast<int64_t>(image.height()) * i / strips);
    parts[static_cast<size_t>(i)].endRow = static_cast<int>(static_cast<int64_t>(image.height()) * (i + 1) / strips);
  }
  pool.Run(strips, [&](int i) { Deflate(image, parts[static_cast<size_t>(i)], i == strips - 1); });
  out = {0x78, 0x01};  // deflate with a 32 KiB window, fastest level, no preset dictionary
  uLong adler = 1;
  for (const Strip& s : parts) {
    if (!s.ok) return false;
    out.insert(out.end(), s.compressed.begin(), s.compressed.end());
    adler = adler32_combine(adler, s.adler, static_cast<z_off_t>(s.raw.size() - s.primer));
  }
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(adler >> shift));
  return true;
}

}  // namespace

std::vector<uint8_t> PngWriter::Encode(const PixelBuffer& image) {
  if (image.empty()) return {};
  // Kept outside the jump's reach: only these survive a failure.
  std::vector<uint8_t> data;
  if (!ImageData(image, data)) {
    Log::Error("PngWriter: the image data could not be compressed");
    return {};
  }
  std::vector<uint8_t> out;
  out.reserve(data.size() + 256);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (!png) {
    Log::Error("PngWriter: the encoder could not start");
    return {};
  }
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, AppendBytes, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);  // signature and header
  static const png_byte kIdat[5] = "IDAT", kIend[5] = "IEND";
  png_write_chunk(png, kIdat, data.data(), data.size());
  png_write_chunk(png, kIend, nullptr, 0);
  png_destroy_write_struct(&png, &info);
  return out;
}

bool PngWriter::MayWriteTo(const std::filesystem::path& path, std::string* why) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Followed through links: a link to a device is a device.
  const fs::file_status st = fs::status(path, ec);
  if (st.type() == fs::file_type::not_found || st.type() == fs::file_type::regular) return true;
  if (why) {
    switch (st.type()) {
      case fs::file_type::directory:
        *why = "it is a folder";
        break;
      case fs::file_type::character:
      case fs::file_type::block:
        *why = "it is a device";
        break;
      case fs::file_type::fifo:
        *why = "it is a FIFO";
        break;
      case fs::file_type::socket:
        *why = "it is a socket";
        break;
      default:
        *why = ec ? ec.message() : "it is not a regular file";
    }
  }
  return false;
}

bool PngWriter::Write(const PixelBuffer& image, const std::filesystem::path& path) {
  if (image.empty()) {
    Log::Error("PngWriter: nothing to write to {}: the image has no pixels", path.string());
    return false;
  }
  if (std::string why; !MayWriteTo(path, &why)) {
    Log::Error("PngWriter: will not write {}: {}", path.string(), why);
    return false;
  }
  const std::vector<uint8_t> bytes = Encode(image);
  if (bytes.empty()) {
    Log::Error("PngWriter: cannot write {}: the image could not be encoded", path.string());
    return false;
  }
  std::filesystem::path temp = path;
  temp += ".part";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (f) f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) {
      Log::Error("PngWriter: cannot write {}", path.string());
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    Log::Error("PngWriter: cannot write {}: {}", path.string(), ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace cretacea
