// The PNG writer as it was before libpng (own deflate coder): kept only so the benchmark can measure
// the new encoder against it in one run.
#include "reference/ReferencePngWriter.h"

#include "platform/log/Log.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace cretacea::reference {
namespace {

// The farthest distance the tables below can express: base 24577 plus 13 extra bits (8191) is
// 32768. It is also the size of the ring of previous positions in Compress.
constexpr int kWindow = 32768;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kMaxChain = 64;
// Tied to Hash, which shifts its three bytes by 10, 5 and 0 bits; change the shifts along with
// this.
constexpr int kHashBits = 15;

constexpr std::array<uint16_t, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                               31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                               2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> kDistBase{1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                             33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                             1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> kDistExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Bits go out least significant first; Huffman codes go most significant bit first.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
  // The value must fit in count bits, because higher bits are not masked off and would spoil what
  // follows. At most 7 bits wait between calls, so the 64-bit accumulator has ample room for the
  // short codes written here.
  void Bits(uint32_t value, int count) {
    acc_ |= static_cast<uint64_t>(value) << used_;
    used_ += count;
    while (used_ >= 8) {
      out_.push_back(static_cast<uint8_t>(acc_));
      acc_ >>= 8;
      used_ -= 8;
    }
  }
  void Code(uint32_t code, int length) {
    uint32_t reversed = 0;
    // Mirrors the code, since Bits sends the lowest bit first: the 7-bit code 0000001 becomes
    // 1000000 and so leaves with its top bit first.
    for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
    Bits(reversed, length);
  }
  void Flush() {
    // Pads the last byte with zero bits. Compress needs this before the checksum, which has to
    // start on a whole byte.
    if (used_ > 0) out_.push_back(static_cast<uint8_t>(acc_));
    acc_ = 0;
    used_ = 0;
  }

 private:
  std::vector<uint8_t>& out_;
  uint64_t acc_ = 0;
  int used_ = 0;
};

// Writes a symbol with deflate's fixed code, whose length depends on the range: 65 becomes 0x71 in
// 8 bits, 144 becomes 0x190 in 9, and the end marker 256 becomes seven zero bits.
void LiteralOrLength(BitWriter& w, int symbol) {
  if (symbol < 144)
    w.Code(0x30 + symbol, 8);
  else if (symbol < 256)
    w.Code(0x190 + (symbol - 144), 9);
  else if (symbol < 280)
    w.Code(symbol - 256, 7);
  else
    w.Code(0xC0 + (symbol - 280), 8);
}

// Searches each table from the top for the largest base that fits and sends the remainder as extra
// bits. Length 20 uses base 19: symbol 269, then 1 in two bits. Distance 10 uses base 9: code 6,
// then 1 in two bits. The length must be 3 to 258 and the distance 1 to 32768, or the searches and
// extra bits no longer work.
void Match(BitWriter& w, int length, int distance) {
  size_t li = kLengthBase.size() - 1;
  while (kLengthBase[li] > length) --li;
  LiteralOrLength(w, 257 + static_cast<int>(li));
  w.Bits(static_cast<uint32_t>(length - kLengthBase[li]), kLengthExtra[li]);
  size_t di = kDistBase.size() - 1;
  while (kDistBase[di] > distance) --di;
  w.Code(static_cast<uint32_t>(di), 5);
  w.Bits(static_cast<uint32_t>(distance - kDistBase[di]), kDistExtra[di]);
}

uint32_t Hash(const uint8_t* p) {
  // Different triples can share a hash, as the mask drops the top three bits of the first byte.
  // Compress therefore compares the real bytes before it uses a candidate.
  return ((static_cast<uint32_t>(p[0]) << 10) ^ (static_cast<uint32_t>(p[1]) << 5) ^ p[2]) & ((1u << kHashBits) - 1);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 24));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

void Chunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  // Copies four characters, leaving out the literal's closing zero. The checksum covers the type
  // and the data but not the length, hence the start taken after it.
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, ReferencePngWriter::Crc32(out.data() + start, out.size() - start));
}

uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c;
  // Ties go to left, then above, then corner. Decoders use the same order, so changing it would
  // corrupt the decoded pixels.
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Each row gets the filter (none, sub, up or paeth) whose output looks smallest.
std::vector<uint8_t> FilteredRows(const PixelBuffer& image) {
  const size_t stride = image.pitch();
  const auto h = static_cast<size_t>(image.height());
  std::vector<uint8_t> out;
  out.reserve((stride + 1) * h);
  std::vector<uint8_t> candidate(stride), best(stride);
  const std::vector<uint8_t> zeros(stride, 0);
  for (size_t y = 0; y < h; ++y) {
    const uint8_t* row = image.data() + y * stride;
    const uint8_t* up = y > 0 ? image.data() + (y - 1) * stride : zeros.data();
    uint64_t bestCost = UINT64_MAX;
    uint8_t bestType = 0;
    for (uint8_t type : {0, 1, 2, 4}) {
      uint64_t cost = 0;
      for (size_t i = 0; i < stride; ++i) {
        // Predictions read the original pixels four bytes back and one row up, with zero outside
        // the image. A decoder has restored those same bytes by the time it needs them.
        const int left = i >= 4 ? row[i - 4] : 0;
        const int above = up[i];
        const int corner = i >= 4 ? up[i - 4] : 0;
        int predicted = 0;
        if (type == 1)
          predicted = left;
        else if (type == 2)
          predicted = above;
        else if (type == 4)
          predicted = Paeth(left, above, corner);
        candidate[i] = static_cast<uint8_t>(row[i] - predicted);
        // The byte counts as signed, so a small step down is cheap too: 5 predicted as 10 is
        // stored as 251, read as -5, and costs 5.
        cost += static_cast<uint64_t>(std::abs(static_cast<int8_t>(candidate[i])));
      }
      // Strictly less, so on a tie the earlier filter stays. The swap is harmless because the next
      // filter overwrites the whole of candidate.
      if (cost < bestCost) {
        bestCost = cost;
        bestType = type;
        best.swap(candidate);
      }
    }
    out.push_back(bestType);
    out.insert(out.end(), best.begin(), best.end());
  }
  return out;
}

}  // namespace

uint32_t ReferencePngWriter::Crc32(const uint8_t* data, size_t size, uint32_t previous) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Undoes the final inversion of the previous value, so a checksum can continue over several
  // pieces; the default 0 gives the usual start of all ones.
  uint32_t c = previous ^ 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uint32_t ReferencePngWriter::Adler32(const uint8_t* data, size_t size) {
  uint32_t a = 1, b = 0;
  for (size_t i = 0; i < size; ++i) {
    a = (a + data[i]) % 65521u;
    b = (b + a) % 65521u;
  }
  return (b << 16) | a;
}

std::vector<uint8_t> ReferencePngWriter::Compress(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> out{0x78, 0x01};  // deflate, 32 KiB window, no dictionary
  BitWriter w(out);
  w.Bits(1, 1);  // the last block
  w.Bits(1, 2);  // fixed codes
  // head holds the newest position for each hash and prev links each position to the one before it
  // with the same hash; -1 ends a chain.
  std::vector<int> head(1u << kHashBits, -1);
  std::vector<int> prev(kWindow, -1);
  const int n = static_cast<int>(raw.size());
  auto insert = [&](int pos) {
    // The last two positions have no three bytes to hash, so they are never entered.
    if (pos + kMinMatch > n) return;
    const uint32_t h = Hash(&raw[static_cast<size_t>(pos)]);
    prev[static_cast<size_t>(pos % kWindow)] = head[h];
    head[h] = pos;
  };
  int pos = 0;
  while (pos < n) {
    int bestLen = 0, bestDist = 0;
    if (pos + kMinMatch <= n) {
      int candidate = head[Hash(&raw[static_cast<size_t>(pos)])];
      const int limit = std::min(kMaxMatch, n - pos);
      // Walks from the newest candidate to older ones, for at most 64 steps, which bounds the time
      // on repetitive data.
      for (int chain = 0; candidate >= 0 && chain < kMaxChain && pos - candidate <= kWindow; ++chain) {
        int len = 0;
        while (len < limit && raw[static_cast<size_t>(candidate + len)] == raw[static_cast<size_t>(pos + len)]) ++len;
        // Only a longer match replaces the best one, so among equals the nearest wins. A match may
        // run past pos into itself: "aaaa" becomes one literal and a match of length 3 at distance
        // 1.
        if (len > bestLen) {
          bestLen = len;
          bestDist = pos - candidate;
          if (len == limit) break;
        }
        const int next = prev[static_cast<size_t>(candidate % kWindow)];
        if (next >= candidate) break;  // the slot was reused by a newer position
        candidate = next;
      }
    }
    if (bestLen >= kMinMatch) {
      Match(w, bestLen, bestDist);
      // Enters each position the match covers, so that later matches can also begin inside it.
      for (int i = 0; i < bestLen; ++i) insert(pos + i);
      pos += bestLen;
    } else {
      LiteralOrLength(w, raw[static_cast<size_t>(pos)]);
      insert(pos);
      ++pos;
    }
  }
  // The end marker is written even for empty input, where the loop above does not run.
  LiteralOrLength(w, 256);
  w.Flush();
  Put32(out, Adler32(raw.data(), raw.size()));
  return out;
}

std::vector<uint8_t> ReferencePngWriter::Encode(const PixelBuffer& image) {
  if (image.empty()) return {};
  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  Put32(header, static_cast<uint32_t>(image.width()));
  Put32(header, static_cast<uint32_t>(image.height()));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", Compress(FilteredRows(image)));
  Chunk(out, "IEND", {});
  return out;
}

bool ReferencePngWriter::Write(const PixelBuffer& image, const std::filesystem::path& path) {
  // Checked before encoding, since Encode returns no bytes for such an image and an empty file
  // would replace the target.
  if (image.empty()) {
    Log::Error("PngWriter: nothing to write to {}: the image has no pixels", path.string());
    return false;
  }
  const std::vector<uint8_t> bytes = Encode(image);
  std::filesystem::path temp = path;
  // The temporary file sits in the target's own folder, so the rename stays within one file
  // system.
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
    // The message is logged before the clean-up, because remove overwrites ec with its own result.
    Log::Error("PngWriter: cannot write {}: {}", path.string(), ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace cretacea::reference
