// Test-side PNG reading: chunks, inflate, filters.
#include "window/PngDecode.h"

#include <array>
#include <fstream>
#include <iterator>

namespace cretacea::testing {
namespace {

// Standard CRC-32 (bit by bit, independent of the writer's table).
uint32_t Crc(const uint8_t* p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

uint32_t Be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

class BitReader {
 public:
  BitReader(const std::vector<uint8_t>& d, size_t start, size_t end) : d_(d), pos_(start), end_(end) {}
  bool Bits(int n, uint32_t& out) {
    out = 0;
    for (int i = 0; i < n; ++i) {
      if (pos_ >= end_) return false;
      out |= ((d_[pos_] >> bit_) & 1u) << i;
      if (++bit_ == 8) {
        bit_ = 0;
        ++pos_;
      }
    }
    return true;
  }
  void AlignToByte() {
    if (bit_) {
      bit_ = 0;
      ++pos_;
    }
  }
  size_t pos() const { return pos_; }
  void Skip(size_t n) { pos_ += n; }

 private:
  const std::vector<uint8_t>& d_;
  size_t pos_;
  size_t end_;
  int bit_ = 0;
};

// The fixed literal/length code read bit by bit (codes arrive most significant bit first).
bool FixedSymbol(BitReader& r, int& symbol) {
  uint32_t code = 0, b = 0;
  for (int len = 1; len <= 9; ++len) {
    if (!r.Bits(1, b)) return false;
    code = (code << 1) | b;
    if (len == 7 && code <= 0x17) {
      symbol = static_cast<int>(256 + code);
      return true;
    }
    if (len == 8 && code >= 0x30 && code <= 0xBF) {
      symbol = static_cast<int>(code - 0x30);
      return true;
    }
    if (len == 8 && code >= 0xC0 && code <= 0xC7) {
      symbol = static_cast<int>(280 + code - 0xC0);
      return true;
    }
    if (len == 9 && code >= 0x190) {
      symbol = static_cast<int>(144 + code - 0x190);
      return true;
    }
  }
  return false;
}

uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : (pb <= pc ? b : c));
}

}  // namespace

std::optional<std::vector<uint8_t>> Inflate(const std::vector<uint8_t>& z, std::string* error) {
  static constexpr std::array<int, 29> lenBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                               31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  static constexpr std::array<int, 29> lenExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  static constexpr std::array<int, 30> distBase{1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                                33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                                1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
  static constexpr std::array<int, 30> distExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
  if (z.size() < 6) return Fail(error, "zlib stream too short"), std::nullopt;
  if ((z[0] & 0x0F) != 8 || ((z[0] << 8) | z[1]) % 31 != 0) return Fail(error, "bad zlib header"), std::nullopt;
  std::vector<uint8_t> out;
  BitReader r(z, 2, z.size() - 4);
  uint32_t last = 0, type = 0;
  do {
    if (!r.Bits(1, last) || !r.Bits(2, type)) return Fail(error, "truncated block header"), std::nullopt;
    if (type == 0) {
      r.AlignToByte();
      const size_t p = r.pos();
      if (p + 4 > z.size() - 4) return Fail(error, "truncated stored block"), std::nullopt;
      const size_t len = z[p] | (z[p + 1] << 8);
      const size_t nlen = z[p + 2] | (z[p + 3] << 8);
      if ((len ^ 0xFFFF) != nlen || p + 4 + len > z.size() - 4) return Fail(error, "bad stored block"), std::nullopt;
      out.insert(out.end(), z.begin() + static_cast<long>(p + 4), z.begin() + static_cast<long>(p + 4 + len));
      r.Skip(4 + len);
    } else if (type == 1) {
      while (true) {
        int sym = 0;
        if (!FixedSymbol(r, sym)) return Fail(error, "bad literal code"), std::nullopt;
        if (sym < 256) {
          out.push_back(static_cast<uint8_t>(sym));
          continue;
        }
        if (sym == 256) break;
        const int li = sym - 257;
        if (li >= 29) return Fail(error, "bad length code"), std::nullopt;
        uint32_t extra = 0, dcode = 0, dextra = 0;
        if (!r.Bits(lenExtra[static_cast<size_t>(li)], extra)) return Fail(error, "truncated length"), std::nullopt;
        const size_t length = static_cast<size_t>(lenBase[static_cast<size_t>(li)]) + extra;
        uint32_t rev = 0;
        if (!r.Bits(5, rev)) return Fail(error, "truncated distance"), std::nullopt;
        for (int i = 0; i < 5; ++i) dcode |= ((rev >> i) & 1u) << (4 - i);
        if (dcode >= 30 || !r.Bits(distExtra[dcode], dextra)) return Fail(error, "bad distance"), std::nullopt;
        const size_t dist = static_cast<size_t>(distBase[dcode]) + dextra;
        if (dist > out.size()) return Fail(error, "distance before the start"), std::nullopt;
        for (size_t i = 0; i < length; ++i) out.push_back(out[out.size() - dist]);
      }
    } else {
      return Fail(error, "block type this reader does not know"), std::nullopt;
    }
  } while (!last);
  size_t a = 1, b = 0;
  for (uint8_t byte : out) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  if (Be32(&z[z.size() - 4]) != ((b << 16) | a)) return Fail(error, "Adler-32 mismatch"), std::nullopt;
  return out;
}

std::optional<DecodedPng> DecodePng(const std::vector<uint8_t>& d, std::string* error) {
  static constexpr uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (d.size() < 8 || !std::equal(sig, sig + 8, d.begin())) return Fail(error, "no PNG signature"), std::nullopt;
  DecodedPng png;
  std::vector<uint8_t> idat;
  uint32_t w = 0, h = 0;
  size_t i = 8;
  while (i + 12 <= d.size()) {
    const uint32_t n = Be32(&d[i]);
    if (i + 12 + n > d.size()) return Fail(error, "chunk runs past the end"), std::nullopt;
    const std::string type(d.begin() + static_cast<long>(i + 4), d.begin() + static_cast<long>(i + 8));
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
      idat.insert(idat.end(), c, c + n);
    }
    i += 12 + n;
  }
  if (png.chunks.empty() || png.chunks.front() != "IHDR" || png.chunks.back() != "IEND" || i != d.size())
    return Fail(error, "chunks out of order"), std::nullopt;
  auto raw = Inflate(idat, error);
  if (!raw) return std::nullopt;
  const size_t stride = size_t{w} * 4;
  if (raw->size() != (stride + 1) * h) return Fail(error, "image data of the wrong size"), std::nullopt;
  png.image.Resize(static_cast<int>(w), static_cast<int>(h));
  std::vector<uint8_t> prev(stride, 0), cur(stride);
  for (size_t y = 0; y < h; ++y) {
    const uint8_t f = (*raw)[y * (stride + 1)];
    const uint8_t* src = &(*raw)[y * (stride + 1) + 1];
    for (size_t x = 0; x < stride; ++x) {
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
