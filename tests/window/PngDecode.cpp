// Test-side PNG reading: chunks, inflate (zlib), filters.
#include "window/PngDecode.h"

#include <array>
#include <fstream>
#include <iterator>

#include <zlib.h>

namespace cretacea::testing {
namespace {

// Standard CRC-32 (bit by bit, independent of the writer's table).
uint32_t Crc(const uint8_t* p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    // The subtraction turns the low bit into a mask, all ones for 1 and zero for 0, so the
    // polynomial is mixed in only when a set bit is shifted out.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// PNG stores its integers high byte first: 00 00 01 02 reads as 258. The caller must have four
// bytes available at p.
uint32_t Be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Always false, and a null error is allowed; callers returning an optional discard the result with
// a comma and give nullopt.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// Picks the neighbour nearest to a + b - c, with ties going to a, then b. For a=10, b=20, c=12 the
// estimate is 18, the distances are 8, 2 and 6, and b wins.
uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : (pb <= pc ? b : c));
}

}  // namespace

std::optional<std::vector<uint8_t>> Inflate(const std::vector<uint8_t>& z, std::string* error) {
  // zlib's own inflater, as an image viewer reads the stream (it checks the header and the Adler-32).
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return Fail(error, "zlib would not start"), std::nullopt;
  std::vector<uint8_t> out;
  std::array<uint8_t, 1 << 16> chunk{};
  stream.next_in = const_cast<Bytef*>(z.data());
  stream.avail_in = static_cast<uInt>(z.size());
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    // avail_out is the space left unused, so only the bytes this pass produced are appended.
    out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
    if (status == Z_BUF_ERROR && stream.avail_in == 0) break;  // the stream stops short
  }
  const std::string why = stream.msg ? stream.msg : "truncated zlib stream";
  inflateEnd(&stream);
  // Output gathered before an error or an early end is dropped; only a stream that reached its end
  // marker counts.
  if (status != Z_STREAM_END) return Fail(error, "bad zlib stream: " + why), std::nullopt;
  return out;
}

std::optional<DecodedPng> DecodePng(const std::vector<uint8_t>& d, std::string* error) {
  static constexpr uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (d.size() < 8 || !std::equal(sig, sig + 8, d.begin())) return Fail(error, "no PNG signature"), std::nullopt;
  DecodedPng png;
  std::vector<uint8_t> idat;
  uint32_t w = 0, h = 0;
  size_t i = 8;
  // A chunk takes 12 bytes besides its data: length, type and CRC. A shorter tail ends the loop
  // and fails the i != d.size() check below.
  while (i + 12 <= d.size()) {
    const uint32_t n = Be32(&d[i]);
    if (i + 12 + n > d.size()) return Fail(error, "chunk runs past the end"), std::nullopt;
    const std::string type(d.begin() + static_cast<long>(i + 4), d.begin() + static_cast<long>(i + 8));
    // The CRC covers the type and the data but not the length, hence n + 4 bytes starting at the
    // type.
    if (Crc(&d[i + 4], n + 4) != Be32(&d[i + 8 + n])) return Fail(error, "CRC mismatch in " + type), std::nullopt;
    png.chunks.push_back(type);
    const uint8_t* c = &d[i + 8];
    if (type == "IHDR") {
      if (n != 13) return Fail(error, "IHDR size"), std::nullopt;
      w = Be32(c);
      h = Be32(c + 4);
      if (c[8] != 8 || c[9] != 6 || c[10] != 0 || c[11] != 0 || c[12] != 0)
        return Fail(error, "not 8-bit RGBA"), std::nullopt;
    } else if (type == "IDAT") {
      // The IDAT chunks together hold one zlib stream, so they are joined before inflating.
      idat.insert(idat.end(), c, c + n);
    }
    i += 12 + n;
  }
  if (png.chunks.empty() || png.chunks.front() != "IHDR" || png.chunks.back() != "IEND" || i != d.size())
    return Fail(error, "chunks out of order"), std::nullopt;
  auto raw = Inflate(idat, error);
  if (!raw) return std::nullopt;
  const size_t stride = size_t{w} * 4;
  // Each row is preceded by its filter byte: a 2 x 3 image needs (8 + 1) * 3 = 27 bytes.
  if (raw->size() != (stride + 1) * h) return Fail(error, "image data of the wrong size"), std::nullopt;
  png.image.Resize(static_cast<int>(w), static_cast<int>(h));
  // The first row has no row above it, and the filters take that as zeros.
  std::vector<uint8_t> prev(stride, 0), cur(stride);
  for (size_t y = 0; y < h; ++y) {
    const uint8_t f = (*raw)[y * (stride + 1)];
    const uint8_t* src = &(*raw)[y * (stride + 1) + 1];
    for (size_t x = 0; x < stride; ++x) {
      // Four bytes back is the same channel of the pixel to the left, read from cur because
      // filters predict from decoded values.
      const int a = x >= 4 ? cur[x - 4] : 0, b = prev[x], cc = x >= 4 ? prev[x - 4] : 0;
      int p = 0;
      switch (f) {
        case 0:
          break;
        case 1:
          p = a;
          break;
        case 2:
          p = b;
          break;
        case 3:
          p = (a + b) / 2;
          break;
        case 4:
          p = Paeth(a, b, cc);
          break;
        default:
          return Fail(error, "unknown row filter"), std::nullopt;
      }
      // The sum wraps modulo 256 as the filters require: 250 + 10 gives 4.
      cur[x] = static_cast<uint8_t>(src[x] + p);
    }
    std::copy(cur.begin(), cur.end(), png.image.data() + y * stride);
    prev.swap(cur);
  }
  return png;
}

std::optional<DecodedPng> DecodePngFile(const std::filesystem::path& path, std::string* error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return Fail(error, "cannot open " + path.string()), std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return DecodePng(bytes, error);
}

}  // namespace cretacea::testing
