// PNG encoding without libpng, in the browser build: the image data in stored (uncompressed)
// deflate blocks. The files are larger than libpng's, their pixels the same.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/png_encodable.h"
#include "platform/png_writer.h"

namespace gyro {
namespace {

using Bytes = std::vector<unsigned char>;

// Entry n is what byte n contributes to a reflected CRC-32, worked out bit by bit so that Crc can
// take a byte a step. For n = 128 seven shifts leave 1, and the eighth step gives 0xEDB88320.
std::array<std::uint32_t, 256> CrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

// Starts from all ones and inverts the result, as PNG requires. The table is built on the first
// call and kept.
std::uint32_t Crc(const unsigned char* data, std::size_t size) {
  static const std::array<std::uint32_t, 256> table = CrcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Most significant byte first, the order of PNG integers and of the Adler-32: 0x01020304 becomes
// 01 02 03 04.
void Put32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

// The length counts the data alone, while the CRC covers type and data but not the length; typeAt
// marks where it starts.
void PutChunk(Bytes& out, const char type[4], const Bytes& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, Crc(out.data() + typeAt, out.size() - typeAt));
}

// A zlib stream of stored blocks (at most 65535 bytes each) with its Adler-32.
Bytes StoredZlib(const Bytes& raw) {
  // The zlib header: deflate with a 32K window, then a check byte that makes 0x7801 a multiple of
  // 31.
  Bytes out = {0x78, 0x01};
  std::size_t at = 0;
  // The body runs at least once, so even empty input gets its final block. 70000 bytes make blocks
  // of 65535 and 4465, the second marked last.
  do {
    const std::size_t length = std::min<std::size_t>(raw.size() - at, 65535);
    const bool last = at + length == raw.size();
    out.push_back(last ? 1 : 0);
    // Length low byte first, then its complement: 4465 is 0x1171, written 71 11 8E EE.
    out.push_back(static_cast<unsigned char>(length));
    out.push_back(static_cast<unsigned char>(length >> 8));
    out.push_back(static_cast<unsigned char>(~length));
    out.push_back(static_cast<unsigned char>(~length >> 8));
    out.insert(out.end(), raw.begin() + at, raw.begin() + at + length);
    at += length;
  } while (at < raw.size());
  std::uint32_t a = 1, b = 0;
  for (unsigned char byte : raw) {
    // Reducing at every byte keeps both sums below 65521, so neither can overflow and b fits the
    // upper half.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  Put32(out, b << 16 | a);
  return out;
}

}  // namespace

std::vector<unsigned char> EncodePng(const RgbImage& image) {
  Bytes file;
  if (!Encodable(image)) return file;
  file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  Put32(header, static_cast<std::uint32_t>(image.width));
  Put32(header, static_cast<std::uint32_t>(image.height));
  header.push_back(8);                                  // bits per channel
  header.push_back(image.channels == 4 ? 6 : 2);        // RGBA or RGB
  header.insert(header.end(), {0, 0, 0});               // deflate, adaptive filters, no interlace
  PutChunk(file, "IHDR", header);
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * image.channels;
  Bytes raw;
  raw.reserve((rowBytes + 1) * image.height);
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // no filter
    const unsigned char* row = image.At(0, y);
    raw.insert(raw.end(), row, row + rowBytes);
  }
  PutChunk(file, "IDAT", StoredZlib(raw));
  PutChunk(file, "IEND", {});
  return file;
}

bool WritePng(const RgbImage& image, const std::string& path) {
  const Bytes file = EncodePng(image);
  if (file.empty()) return false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!out) return false;
  const bool written = std::fwrite(file.data(), 1, file.size(), out.get()) == file.size();
  // Buffered bytes may fail to reach the file until it is closed, so the close counts too. It
  // stands first so that it runs even after a short write, and release keeps the deleter from
  // closing twice.
  return std::fclose(out.release()) == 0 && written;
}

}  // namespace gyro
